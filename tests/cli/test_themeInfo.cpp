// SPDX-License-Identifier: MIT
#include "cli/themeInfoJson.h"
#include "sound/vag.h"
#include "tests/cli/fixture.h"
#include "tests/support/support.h"
#include "theme/container.h"
#include "theme/cores.h"
#include "theme/gim.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <zlib.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs the program's `info` command on theme files written into a temporary folder and checks its
// JSON and text forms, exit codes, diagnostics and memory use. A test gets its file by writing the
// fixture theme, by reading that back, changing it in memory and building it again, or by laying
// out raw tables where the file has to be damaged. Most tests go through runCli; the summary tests
// call readThemeWithDiagnostics directly, so that a summary read can be compared with a full one.
// Slots ending in _data supply the rows for the slot of the same name. The tests share the folder
// and nothing else, so a file name used twice means the same file.
class TestThemeInfo : public QObject {
    Q_OBJECT

private slots:
    void jsonOfKnownTheme();
    void textFormHoldsTheSame();
    void controlCharactersAreEscaped();
    void idsThatAreNoUtf8StayApart();
    void readerDiagnosticsAreListed();
    void repeatedDiagnosticsAreCapped();
    void cutElementTableIsNamed();
    void summaryShowsWhatAFullReadShows();
    void summaryTellsOfSoundsAsDecodingThem_data();
    void summaryTellsOfSoundsAsDecodingThem();
    void summaryOfASharedSlotStaysInTheBudget_data();
    void summaryOfASharedSlotStaysInTheBudget();
    void unreadableFiles_data();
    void unreadableFiles();

private:
    // Lives as long as the test object, so a file written for one data row is still there for the
    // next; the budget test relies on that.
    QTemporaryDir folder_;
    QString path(const char *name) const { return folder_.filePath(name); }
};

// Expected values come from two sources: header offsets and sizes are read from the written file,
// while texts and image sizes are the fixture's known contents.
void TestThemeInfo::jsonOfKnownTheme() {
    const QString file = path("fixture.p3t");
    QVERIFY(writeFixtureTheme(file.toStdString()));
    const byteVector bytes = readBytes(file.toStdString());

    const cliResult run = runCli({"info", file, "--json"});
    QCOMPARE(run.exit_code, 0);
    QCOMPARE(run.err, QByteArray());
    QJsonParseError error;
    const QJsonObject doc = QJsonDocument::fromJson(run.out, &error).object();
    // A failed parse gives an empty object rather than a crash, so the error can be checked after
    // object() was taken; it is checked before any value is.
    QCOMPARE(error.error, QJsonParseError::NoError);

    const QJsonObject header = doc["header"].toObject();
    QCOMPARE(header.size(), 16);
    // The magic is written as a number: 0x50, 0x33, 0x54, 0x46 are the letters P3TF.
    QCOMPARE(header["magic"].toInteger(), qint64(0x50335446));
    // Pairs a JSON name with the byte offset of its word in the file header, so a value reported
    // under the wrong name fails even if it is a real header value.
    for (const auto &[name, at] : {std::pair{"element_table_size", 12},
                                   {"id_table_offset", 16},
                                   {"string_table_size", 28},
                                   {"file_table_offset", 48},
                                   {"file_table_size", 52}})
        QCOMPARE(header[name].toInteger(), qint64(wordAt(bytes, at)));

    const QJsonObject info = doc["info"].toObject();
    QCOMPARE(info["author"].toString(), QStringLiteral("Zoë Tester"));
    QCOMPARE(info["mtime"].toString(), QStringLiteral("2024-05-06T07:08:09"));
    // 480 pixels of 4 bytes make rows of 1920 bytes; 270 rows and the 128-byte header give 518528,
    // the number that the text form prints too.
    QCOMPARE(info["previewsize"].toInteger(), 128 + 1920 * 270);
    const QJsonObject preview = info["preview"].toObject();
    QCOMPARE(preview["bytes"].toInteger(), 128 + 1920 * 270);
    QCOMPARE(preview["width"].toInt(), 480);
    QCOMPARE(preview["height"].toInt(), 270);
    QCOMPARE(info["authoricon"].toObject()["width"].toInt(), 64);

    const QJsonArray locales = doc["localizedinfo"].toArray();
    QCOMPARE(locales.size(), 2);
    QCOMPARE(locales[1].toObject()["locale"].toString(), QStringLiteral("fr"));
    QCOMPARE(locales[1].toObject()["comment"].toString(), QStringLiteral("Un thème"));

    // A sound with only its right channel keeps its side.
    const QJsonArray sounds = doc["se"].toArray();
    QCOMPARE(sounds.size(), 2);
    QCOMPARE(sounds[0].toObject()["right"].toObject()["bytes"].toInt(), 1200);
    QCOMPARE(sounds[1].toObject()["id"].toString(), QStringLiteral("se_cancel"));
    QCOMPARE(sounds[1].toObject()["right"].toObject()["bytes"].toInt(), 700);
    QVERIFY(sounds[1].toObject()["left"].isNull());

    const QJsonArray icons = doc["icon"].toArray();
    QCOMPARE(icons.size(), 2);
    QCOMPARE(icons[0].toObject()["id"].toString(), QStringLiteral("icon_user"));
    const QJsonObject game = icons[1].toObject();
    QCOMPARE(game["id"].toString(), QStringLiteral("icon_game"));
    // A row of 30 pixels takes 120 bytes but is padded to 128, so the image is 128 + 128 * 30 =
    // 3968 bytes, while the width reported below stays 30.
    QCOMPARE(game["size"].toInt(), 128 + 128 * 30);
    QCOMPARE(game["src"].toObject()["width"].toInt(), 30);
    QCOMPARE(game["src"].toObject()["height"].toInt(), 30);

    const QJsonObject pointer = doc["pointer"].toArray()[0].toObject();
    QCOMPARE(pointer["id"].toString(), QStringLiteral("pointer_arrow"));
    QCOMPARE(pointer["base_x"].toInt(), 3);
    QCOMPARE(pointer["base_y"].toInt(), 5);
    QCOMPARE(doc["notification"].toObject()["src"].toObject()["width"].toInt(), 60);

    const QJsonArray backgrounds = doc["bgimage"].toArray();
    QCOMPARE(backgrounds.size(), 2);
    // The backgrounds differ on purpose: the first has an hd picture, the second has none and must
    // say so with null.
    QCOMPARE(backgrounds[0].toObject()["hd"].toObject()["bytes"].toInt(), 5000);
    QVERIFY(backgrounds[1].toObject()["hd"].isNull());
    QCOMPARE(doc["font"].toObject()["selection"].toInt(), 2);
    QCOMPARE(doc["color"].toObject()["selection"].toInt(), 7);
    QCOMPARE(doc["diagnostics"].toArray().size(), 0);
}

// The output is split into lines and compared line by line, so indentation and anything trailing
// count, but the order of the lines does not.
void TestThemeInfo::textFormHoldsTheSame() {
    const QString file = path("text.p3t");
    QVERIFY(writeFixtureTheme(file.toStdString()));
    const cliResult run = runCli({"info", file});
    QCOMPARE(run.exit_code, 0);
    const QString out = QString::fromUtf8(run.out);
    // The 32x32 pointer is 128 + 32 * 4 * 32 = 4224 bytes. Backgrounds are counted from 1 here, so
    // "bgimage 2" is entry 1 of the JSON array.
    for (const char *line :
         {"  author      \"Zoë Tester\"", "  preview     518528 bytes, 480x270 (previewsize 518528)",
          "se \"se_cancel\": left none, right 700 bytes (no VAG sound)",
          "pointer \"pointer_arrow\": 4224 bytes, 32x32, hot spot (3, 5) (size 4224)",
          "bgimage 2: hd none, sd 800 bytes", "font selection 2", "color selection 7", "diagnostics: 0"})
        QVERIFY2(out.split('\n').contains(QString::fromUtf8(line)), line);
}

// An id that holds an escape sequence and a newline would clear the terminal and forge a
// line of its own; the text form writes them as escapes, the JSON form keeps the bytes.
void TestThemeInfo::controlCharactersAreEscaped() {
    // The fixture is read into memory and built again under another name, so the file differs from
    // a good theme in the two changed strings alone.
    const QString fixture = path("plain.p3t");
    QVERIFY(writeFixtureTheme(fixture.toStdString()));
    p3tTheme theme;
    QCOMPARE(p3tRip(fixture.toStdString(), theme), 0);
    const std::string id = "icon\x1b[2J\nicon \"forged\": 1 bytes";
    theme.icontable.icons.front().id = id;
    // Mixes the cases: a tab, U+009B as valid UTF-8 (a control character that terminals may take
    // for the start of an escape sequence), 0xff, which no UTF-8 text contains, a backslash, and a
    // letter outside ASCII that must stay readable.
    theme.infotable.info.name = "tab\there\xc2\x9b\xff back\\slash Zo\xc3\xab";
    const QString file = path("escapes.p3t");
    QCOMPARE(p3tBuild(file.toStdString(), theme), 0);

    const cliResult run = runCli({"info", file});
    QCOMPARE(run.exit_code, 0);
    // Looks for the raw bytes, since the escaped spellings are allowed to appear.
    QVERIFY(!run.out.contains('\x1b') && !run.out.contains("\xc2\x9b"));
    const QList<QByteArray> lines = run.out.split('\n');
    QVERIFY2(std::any_of(lines.begin(), lines.end(),
                         [](const QByteArray &line) {
                             // The quotes inside the id are left as they are; what matters is that
                             // the id stays on one line. The size after it is not part of this
                             // check.
                             return line.startsWith(R"(icon "icon\x1b[2J\nicon "forged": 1 bytes": )");
                         }),
             run.out.constData());
    // This is the line a raw newline would produce: the rest of the id, its closing quote and then
    // the icon's true size.
    QVERIFY(!lines.contains("icon \"forged\": 1 bytes\": 4224 bytes, 32x32 (size 4224)"));
    // The backslash itself is doubled, which keeps a literal \x9b in a name distinguishable from
    // an escaped byte.
    QVERIFY(lines.contains(R"(  name        "tab\there\xc2\x9b\xff back\\slash Zoë")"));

    const cliResult json = runCli({"info", "--json", file});
    const QJsonObject doc = QJsonDocument::fromJson(json.out).object();
    // Parsing undoes the JSON escapes, so the id must come back exactly as it was set, control
    // characters included.
    QCOMPARE(doc["icon"].toArray()[0].toObject()["id"].toString().toStdString(), id);
}

// Two ids that differ only in bytes that are no UTF-8 once both read as "\ufffd".
void TestThemeInfo::idsThatAreNoUtf8StayApart() {
    const QString fixture = path("plain-ids.p3t");
    QVERIFY(writeFixtureTheme(fixture.toStdString()));
    p3tTheme theme;
    QCOMPARE(p3tRip(fixture.toStdString(), theme), 0);
    // Guards the std::next below, which needs a second icon to point at.
    QVERIFY(theme.icontable.icons.size() >= 2);
    theme.icontable.icons.front().id = "\xff";
    std::next(theme.icontable.icons.begin())->id = "\xfe";
    const QString file = path("ids.p3t");
    QCOMPARE(p3tBuild(file.toStdString(), theme), 0);
    const cliResult json = runCli({"info", "--json", file});
    QCOMPARE(json.exit_code, 0);
    QVERIFY2(json.out.contains(R"("id": "\udcff")") && json.out.contains(R"("id": "\udcfe")"), json.out.constData());
    const cliResult text = runCli({"info", file});
    QVERIFY(text.out.contains(R"(icon "\xff": )") && text.out.contains(R"(icon "\xfe": )"));
}

void TestThemeInfo::readerDiagnosticsAreListed() {
    // An icon with an unknown attribute and a payload that is not a zlib stream.
    rawP3T raw;
    // string() returns the number by which element() and attribute() refer to a name, so the names
    // are entered first.
    const std::uint32_t theme_name = raw.string("theme");
    const std::uint32_t icon = raw.string("icon");
    const std::uint32_t colour = raw.string("colour");
    const std::uint32_t src = raw.string("src");
    // The second argument is the count of attributes that follow. It must match the attribute()
    // calls made before the next element: none here, two for the icon.
    raw.element(theme_name, 0);
    raw.element(icon, 2);
    raw.attribute(colour, p3tIntegerType, 1, 0);
    // A zlib stream has 8 in the low four bits of its first byte; 0x55 has 5 there, so inflating
    // fails at once.
    const byteVector junk(40, 0x55);
    // Offset and length are true, so the payload lies wholly within the file and its content is
    // the one thing wrong with it.
    raw.attribute(src, p3tFileType, raw.file(junk), std::uint32_t(junk.size()));
    const QString file = path("diagnostics.p3t");
    QVERIFY(writeBytes(file.toStdString(), raw.bytes()));

    const cliResult run = runCli({"info", "--json", file});
    // Damage inside a theme is reported in the output but does not make the command fail.
    QCOMPARE(run.exit_code, 0);
    QJsonParseError error;
    const QJsonObject doc = QJsonDocument::fromJson(run.out, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);  // nothing printed by the reader leaks in
    QStringList lines;
    for (const QJsonValue &line : doc["diagnostics"].toArray())
        lines << line.toString();
    QVERIFY2(lines.contains("*** Element=icon AttributeName=src Type=6"), qPrintable(lines.join('|')));
    QVERIFY2(lines.contains("*** Unknown IconElement attribute: colour"), qPrintable(lines.join('|')));
    // The icon stays in the list although its image could not be read.
    QVERIFY(doc["icon"].toArray()[0].toObject()["src"].isNull());

    const cliResult text = runCli({"info", file});
    // The newlines on both sides pin a whole line, indented by two spaces.
    QVERIFY(text.out.contains("\n  *** Unknown IconElement attribute: colour\n"));
}

// Thirty icons with the same unknown attribute give thirty lines of one kind: twenty are
// shown, the rest counted, in both forms.
void TestThemeInfo::repeatedDiagnosticsAreCapped() {
    rawP3T raw;
    const std::uint32_t theme_name = raw.string("theme");
    const std::uint32_t icon = raw.string("icon");
    raw.element(theme_name, 0);
    for (int i = 0; i < 30; ++i) {
        raw.element(icon, 1);
        // The names run from colour0 to colour29, so no two lines are equal; they must be taken as
        // one kind although their numbers differ.
        raw.attribute(raw.string("colour" + std::to_string(i)), p3tIntegerType, 1, 0);
    }
    const QString file = path("repeated.p3t");
    QVERIFY(writeBytes(file.toStdString(), raw.bytes()));
    const cliResult run = runCli({"info", file});
    QCOMPARE(run.exit_code, 0);
    // Counts the common beginning of the lines, so whichever twenty were printed would match; the
    // next check says which.
    QCOMPARE(run.out.count("*** Unknown IconElement attribute: colour"), 20);
    // colour19 is the twentieth line and the count of the other 30 - 20 = 10 follows directly, so
    // it is the first lines that are kept.
    QVERIFY(run.out.contains("\n  *** Unknown IconElement attribute: colour19\n  ... and 10 more like this\n"));
    // The total counts what was found, not what is shown.
    QVERIFY(run.out.contains("diagnostics: 30\n"));
    const QJsonArray lines = QJsonDocument::fromJson(runCli({"info", "--json", file}).out)["diagnostics"].toArray();
    // Twenty lines and the one that counts the rest.
    QCOMPARE(lines.size(), 21);
    QCOMPARE(lines.last().toString(), QStringLiteral("... and 10 more like this"));
}

void TestThemeInfo::cutElementTableIsNamed() {
    // The file ends inside the second element, which the header says is there.
    rawP3T raw;
    // An element with one attribute takes 44 bytes, so the two built here make a table of 88.
    const std::uint32_t font = raw.string("font"), selection = raw.string("selection");
    raw.element(font, 1);
    raw.attribute(selection, p3tIntegerType, 4, 0);
    raw.element(font, 1);
    raw.attribute(selection, p3tIntegerType, 5, 0);
    byteVector bytes = raw.bytes();
    // Move the element table behind the others, then cut the file inside its second record.
    const std::uint32_t table_at = std::uint32_t(align16(std::uint32_t(bytes.size())));
    const byteVector elements = raw.elements;
    // Fills the gap up to the aligned offset with zero bytes; table_at is not below the current
    // size, so nothing is cut off here.
    bytes.resize(table_at, 0);
    // Keeps the first element whole (44 bytes) and 20 bytes of the second, with nothing after
    // them.
    bytes.insert(bytes.end(), elements.begin(), elements.begin() + 44 + 20);
    // Bytes 8 to 11 of the header hold the offset of the element table, high byte first: 0x120 is
    // written as 00 00 01 20. The size in the next word is left at 88, which is what makes the
    // table too short for its header.
    for (int i = 0; i < 4; ++i)
        bytes[8 + i] = std::uint8_t(table_at >> (24 - 8 * i));
    const QString file = path("cut.p3t");
    QVERIFY(writeBytes(file.toStdString(), bytes));
    // The message gives the end of the last whole element, not of the file: 44 bytes were used
    // although 64 are there.
    const QByteArray line = QString("*** Element table cut short at file offset 0x%1: 44 of its 88 bytes read")
                                .arg(table_at + 44, 0, 16)
                                .toUtf8();

    const cliResult info = runCli({"info", file});
    QCOMPARE(info.exit_code, 0);
    QVERIFY2(info.out.contains("\n  " + line + "\n"), info.out.constData());
    // The first element's value is kept; the 5 of the cut one must not replace it.
    QVERIFY(info.out.contains("font selection 4"));
    const cliResult exported = runCli({"export", file, path("cut")});
    QCOMPARE(exported.exit_code, 0);
    // export has no diagnostics list of its own in its output, so the same line goes to standard
    // error as a warning. Comparing the whole of it shows that nothing else was printed.
    QCOMPARE(exported.err, "p3t: " + file.toUtf8() + ": warning: " + line + "\n");
}

// `info` reads without keeping images or backgrounds; what it shows must not tell.
void TestThemeInfo::summaryShowsWhatAFullReadShows() {
    // Reads two files both ways: the fixture for the ordinary case, and a damaged one to show that
    // the diagnostics agree as well.
    const std::string fixture = path("summary.p3t").toStdString();
    QVERIFY(writeFixtureTheme(fixture));
    rawP3T raw;  // a damaged stream, a payload past the end and an unknown attribute
    const std::uint32_t icon = raw.string("icon"), src = raw.string("src"), colour = raw.string("colour");
    raw.element(icon, 2);
    raw.attribute(colour, p3tIntegerType, 1, 0);
    const byteVector junk(40, 0x55);
    raw.attribute(src, p3tFileType, raw.file(junk), std::uint32_t(junk.size()));
    raw.element(raw.string("bgimage"), 1);
    // Names 1 MiB from offset 0, far more than this small file holds.
    raw.attribute(raw.string("hd"), p3tFileType, 0, 1u << 20);
    const std::string damaged = path("summary-damaged.p3t").toStdString();
    QVERIFY(writeBytes(damaged, raw.bytes()));
    for (const std::string &file : {fixture, damaged}) {
        p3tReadResult full, summary;
        // Without a third argument the read is a full one, which serves as the reference.
        QCOMPARE(readThemeWithDiagnostics(file, full), 0);
        QCOMPARE(readThemeWithDiagnostics(file, summary, themeReading::summary), 0);
        QCOMPARE(QString::fromStdString(themeInfoText(summary)), QString::fromStdString(themeInfoText(full)));
        QCOMPARE(themeInfoJson(summary), themeInfoJson(full));
        // Each image is held as its header alone, never in room of its own size.
        const std::vector<const p3tGIM *> full_gims = themeGIMs(full.theme);
        const std::vector<const p3tGIM *> summary_gims = themeGIMs(summary.theme);
        QCOMPARE(summary_gims.size(), full_gims.size());
        // Without images the loop below would check nothing, so the fixture must have some; the
        // damaged file need not.
        QVERIFY(file != fixture || !full_gims.empty());
        for (std::size_t i = 0; i < full_gims.size(); ++i) {
            QVERIFY(summary_gims[i]->size <= gimHeaderSize);
            // A summary's image no longer tells its length by its size, so imageLength has to
            // supply what the full read found.
            QCOMPARE(summary.imageLength(*summary_gims[i]), full_gims[i]->size);
        }
    }
}

namespace {

// A VAG of `frames` frames of a falling ramp, encoded as the program writes sounds, so that
// its frames differ; each of `changes` then sets a byte of it.
byteVector vagOf(std::size_t frames, const std::vector<std::pair<std::size_t, std::uint8_t>> &changes = {}) {
    // Two of the requested frames are not made from samples. The count is unsigned, so without the
    // test a request for 1 frame would wrap to a huge number.
    std::vector<std::int16_t> samples(frames > 2 ? (frames - 2) * vagSamplesPerFrame : 0);
    // Steps by 8 from -16000 to 3999 * 8 - 16000 = 15992 and then starts over, which stays within
    // 16 bits.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = std::int16_t(int(i % 4000) * 8 - 16000);
    byteVector bytes = encodeVAG(samples, 22050, "ramp");
    // Changes are made after encoding and in order, so a later one wins at the same position;
    // positions past the end are ignored.
    for (const auto &[at, value] : changes)
        if (at < bytes.size())
            bytes[at] = value;
    return bytes;
}

// The byte that holds frame `index`'s filter and shift, and the one of its flags.
constexpr std::size_t frameHead(std::size_t index) { return vagHeaderSize + index * vagFrameSize; }
constexpr std::size_t frameFlags(std::size_t index) { return frameHead(index) + 1; }

}  // namespace

// `info` reads a summary's sounds from the file a piece at a time; what it says of each must
// be what decoding the whole sound says, on both sides of a piece's end too.
void TestThemeInfo::summaryTellsOfSoundsAsDecodingThem_data() {
    // The rows are built around pieces of 4096 frames: 9000 frames need three, and frame 4096 is
    // the first of the second piece.
    QTest::addColumn<byteVector>("sound");
    // Frames 4090 to 4129 lie on both sides of frame 4096. 0x5d means filter 5 and shift 13, each
    // too high to be valid.
    std::vector<std::pair<std::size_t, std::uint8_t>> bad_filters;
    for (std::size_t frame = 4090; frame < 4130; ++frame)
        bad_filters.emplace_back(frameHead(frame), 0x5d);
    const byteVector clean = vagOf(9000);
    QTest::newRow("clean, in three pieces") << clean;
    QTest::newRow("bad filters and shifts across a piece's end") << vagOf(9000, [&] {
        auto changes = bad_filters;
        // One more bad shift, 14 with filter 0, well inside the first piece, so that what is found
        // there has to be carried over to the later ones.
        changes.emplace_back(frameHead(30), 0x0e);
        return changes;
    }());
    // The sound ends in the second piece, so the frames after 4200, and the whole third piece,
    // must not count.
    QTest::newRow("last frame in the second piece") << vagOf(9000, {{frameFlags(4200), vagFlagLast}});
    QTest::newRow("end marker at a piece's start") << vagOf(9000, {{frameFlags(4096), vagFlagEndMarker}});
    // Stops before frame 5000, so the bytes end between two frames and without a frame marked as
    // last.
    byteVector cut(clean.begin(), clean.begin() + std::ptrdiff_t(frameHead(5000)));
    QTest::newRow("cut without a last frame") << cut;
    // Appends 7 zero bytes, fewer than a frame needs.
    cut.resize(cut.size() + 7);
    QTest::newRow("cut inside a frame") << cut;
    byteVector longer = clean;
    // Byte 12 is the high byte of the data size, so the claim becomes about 2 GiB.
    longer[12] = 0x7f;  // the header claims far more data than follows
    QTest::newRow("data size beyond the bytes") << longer;
    // Bytes 16 to 19 hold the sample rate.
    QTest::newRow("rate 0") << vagOf(40, {{16, 0}, {17, 0}, {18, 0}, {19, 0}});
    QTest::newRow("header alone") << byteVector(clean.begin(), clean.begin() + vagHeaderSize);
    QTest::newRow("shorter than the header") << byteVector(clean.begin(), clean.begin() + 40);
    QTest::newRow("no magic") << vagOf(40, {{0, 'X'}});
}

// Puts the row's sound into a theme as a left channel, then reads the file both ways and compares
// what is said of it.
void TestThemeInfo::summaryTellsOfSoundsAsDecodingThem() {
    QFETCH(byteVector, sound);
    p3tTheme theme;
    p3tSoundEffectElement effect;
    effect.id = "se_cursor";
    effect.left = p3tBuffer::copyOf(sound.data(), sound.size());
    // The right channel is a good sound in all rows, so a fault in the left one that spilled over
    // to its neighbour would show.
    const byteVector clean = vagOf(100);
    effect.right = p3tBuffer::copyOf(clean.data(), clean.size());
    theme.setable.sound_effects.push_back(std::move(effect));
    const std::string file = path("sounds.p3t").toStdString();
    QCOMPARE(p3tBuild(file, theme), p3tOk);

    p3tReadResult full, summary;
    QCOMPARE(readThemeWithDiagnostics(file, full), 0);
    QCOMPARE(readThemeWithDiagnostics(file, summary, themeReading::summary), 0);
    const QString text = QString::fromStdString(themeInfoText(summary));
    QCOMPARE(text, QString::fromStdString(themeInfoText(full)));
    QCOMPARE(themeInfoJson(summary), themeInfoJson(full));
    // Equal texts alone would not prove that the sound is mentioned, so its line is looked for
    // with the exact byte count.
    QVERIFY2(text.contains("se \"se_cursor\": left " + QString::number(sound.size()) + " bytes"), qPrintable(text));
    // The summary held the sounds as they lie in the file, not their bytes.
    QCOMPARE(summary.sounds_in_file.offsets.size(), std::size_t(2));
}

namespace {

// A zlib stream of a GIM header for `width` x `height` and zero rows, or of as many zero
// bytes alone, made in pieces so that the image is never held.
byteVector zeroGIMStream(std::uint32_t width, std::uint32_t height, bool header) {
    // A tiny image lends its header; the size fields are then overwritten, high byte first: 4096
    // becomes 10 00 and 16383 becomes 3f ff.
    const p3tBuffer small = gimPayload(4, 1, 0);
    byteVector head(small.bytes(), small.bytes() + gimHeaderSize);
    head[gimWidthOffset] = std::uint8_t(width >> 8), head[gimWidthOffset + 1] = std::uint8_t(width);
    head[gimHeightOffset] = std::uint8_t(height >> 8), head[gimHeightOffset + 1] = std::uint8_t(height);
    // Zeroed fields make zlib use its own memory functions, and deflateInit reads them, so this
    // must come first.
    z_stream stream{};
    deflateInit(&stream, 9);
    const byteVector zeros(1 << 20, 0);
    byteVector out;
    std::uint8_t chunk[1 << 16];
    // Feeds one piece and collects the output. A chunk filled to its end may mean that more is
    // waiting, so deflate is called again until it leaves room; by then the input is used up.
    const auto put = [&](const byteVector &piece, std::size_t count, int flush) {
        // zlib declares its input pointer without const, although deflate only reads from it.
        stream.next_in = const_cast<Bytef *>(piece.data());
        stream.avail_in = uInt(count);
        do {
            stream.next_out = chunk;
            stream.avail_out = sizeof chunk;
            deflate(&stream, flush);
            out.insert(out.end(), chunk, chunk + (sizeof chunk - stream.avail_out));
        } while (stream.avail_out == 0);
    };
    if (header)
        put(head, head.size(), Z_NO_FLUSH);
    // The header counts toward the total when it was written, so both kinds of stream inflate to
    // the same length.
    for (std::uint64_t left = gimLength(width, height) - (header ? gimHeaderSize : 0); left > 0;) {
        const std::size_t piece = std::size_t(std::min<std::uint64_t>(left, zeros.size()));
        left -= piece;
        // left is already reduced, so it is 0 for the last piece alone and the stream is finished
        // exactly once.
        put(zeros, piece, left ? Z_NO_FLUSH : Z_FINISH);
    }
    deflateEnd(&stream);
    return out;
}

}  // namespace

// The summary that `info` reads keeps its bound however many threads inflate at once:
// 64 icons naming one slot of 256 MiB never cost a slot a thread, nor a slot at all when
// the stream is no GIM and only zlib's inflate takes it.
void TestThemeInfo::summaryOfASharedSlotStaysInTheBudget_data() {
    // Two payloads, each read with 1 and with 15 threads, so that memory growing with the thread
    // count shows up.
    QTest::addColumn<unsigned>("threads");
    QTest::addColumn<bool>("header");
    QTest::newRow("GIM, 1 thread") << 1u << true;
    QTest::newRow("GIM, 15 threads") << 15u << true;
    QTest::newRow("zero bytes, 1 thread") << 1u << false;
    QTest::newRow("zero bytes, 15 threads") << 15u << false;
}

void TestThemeInfo::summaryOfASharedSlotStaysInTheBudget() {
    QFETCH(unsigned, threads);
    QFETCH(bool, header);
    // The name depends on the payload alone, so the rows with 1 and 15 threads share a file and
    // the large stream is compressed once for both.
    const std::string file = path(header ? "shared-gim.p3t" : "shared-zeros.p3t").toStdString();
    // 4096 pixels of 4 bytes in 16383 rows are 268,419,072 bytes, just under 256 MiB.
    const std::uint32_t width = 4096, height = 16383;
    if (!QFile::exists(QString::fromStdString(file))) {
        rawP3T raw;
        const std::uint32_t icon = raw.string("icon"), src = raw.string("src");
        const byteVector stream = zeroGIMStream(width, height, header);
        // The stream is stored once; the 64 icons below repeat its offset and length.
        const std::uint32_t slot = raw.file(stream);
        for (int i = 0; i < 64; ++i) {
            raw.element(icon, 1);
            raw.attribute(src, p3tFileType, slot, std::uint32_t(stream.size()));
        }
        QVERIFY(writeBytes(file, raw.bytes()));
    }
    const std::uint64_t size = readBytes(file).size();
    const std::uint64_t budget = p3tReadBudget(size);
    // Makes the test meaningful: one image is more than half the budget, so holding two at once
    // would exceed it.
    QVERIFY(gimLength(width, height) > budget / 2);

    // The peak of a process never goes down, so measured here it could stem from an earlier test.
    // A child gives a figure of its own.
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // Set in the child, which leaves the core count of the test process alone.
        p3tSetUsableCores(threads);
        p3tReadResult result;
        // The order matters: front() must not be reached when the read failed or left no icons.
        const bool read = readThemeWithDiagnostics(file, result, themeReading::summary) == 0 &&
                          !result.theme.icontable.icons.empty() &&
                          result.imageLength(result.theme.icontable.icons.front().src) == gimLength(width, height);
        // Ends at once, without running the exit handlers or writing out the buffers inherited
        // from the test process. The outcome travels as the exit code because a test macro would
        // report in the wrong process.
        _exit(read ? 0 : 1);
    }
    int status = 0;
    rusage usage{};
    QCOMPARE(wait4(child, &status, 0, &usage), child);
    // A child killed by a signal has no exit code, so this is checked before the code is read.
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    // Linux gives the peak in KiB.
    const auto peak = std::uint64_t(usage.ru_maxrss) * 1024;
    QVERIFY2(peak < budget, qPrintable(QString("%1 MiB against a budget of %2 MiB").arg(peak >> 20).arg(budget >> 20)));
}

// No bytes means that no file is written at all.
void TestThemeInfo::unreadableFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << QByteArray() << "cannot be opened for reading: no such file";
    // One byte short of a header; a file of 64 bytes would get as far as the check of the magic.
    QTest::newRow("short") << QByteArray(63, 'P') << "is shorter than the 64-byte header of a theme";
    rawP3T raw;
    raw.magic = 0x50335458;  // "P3TX"
    const byteVector wrong = raw.bytes();
    QTest::newRow("wrong magic") << QByteArray(reinterpret_cast<const char *>(wrong.data()), qsizetype(wrong.size()))
                                 << "is not a theme file (it does not begin with \"P3TF\")";
}

void TestThemeInfo::unreadableFiles() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    // The row's name becomes the file name, so the rows do not disturb one another and "missing"
    // names a file that nothing wrote.
    const QString file = path(QTest::currentDataTag()) + ".p3t";
    if (!bytes.isEmpty())
        QVERIFY(writeBytes(file.toStdString(), byteVector(bytes.begin(), bytes.end())));
    for (const QStringList &arguments : {QStringList{"info", file}, QStringList{"info", "--json", file}}) {
        const cliResult run = runCli(arguments);
        QCOMPARE(run.exit_code, 2);
        // Whatever reads the output, as JSON or as text, gets nothing rather than half a result;
        // the reason goes to standard error.
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(QString::fromUtf8(run.err), "p3t: " + file + ": " + message + "\n");
    }
}

// No window is needed, so the tests also run where there is no display.
QTEST_GUILESS_MAIN(TestThemeInfo)
#include "test_themeInfo.moc"
