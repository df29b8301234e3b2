// SPDX-License-Identifier: MIT
#include "cli/layoutCheck.h"
#include "media/tools.h"
#include "tests/cli/fixture.h"
#include "tests/support/support.h"
#include "theme/container.h"
#include "theme/cores.h"
#include "theme/diagnostics.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Where each attribute record of the writer's file lies, found with the core's own reader.
struct recordMap {
    p3tHeader header;
    p3tStringTable strings, ids;
    p3tElementTable elements;

    // Diagnostics of the read are caught in `quiet` for as long as the constructor runs, which
    // keeps them out of the test's output.
    explicit recordMap(const std::string &path) {
        diagnosticsCapture quiet;
        p3tReadTables(path, header, strings, ids, elements, {.payloads = p3tPayloadRead::stored});
    }
    // An id attribute holds a position in the id table, not the text itself, so it is looked up in
    // `ids`. An element without such an attribute yields the empty string.
    std::string idOf(const p3tElement &e) const {
        for (const auto &a : e.attributes)
            if (a.type == p3tIdType)
                return ids.at(a.value);
        return {};
    }
    // Returns the first element with this name; an empty id accepts whichever comes first. qFatal
    // ends the test program when nothing matches, so callers get a valid reference and need no
    // check of their own.
    const p3tElement &element(const std::string &name, const std::string &id = {}) const {
        for (const auto &[offset, e] : elements)
            if (strings.at(e.name) == name && (id.empty() || idOf(e) == id))
                return e;
        qFatal("no element %s %s", name.c_str(), id.c_str());
    }
    // Offsets in the element table count from the table's own start; adding the table's offset
    // from the header gives a position in the whole file.
    std::uint32_t elementAt(const std::string &name, const std::string &id = {}) const {
        return header.element_table_offset + element(name, id).offset;
    }
    // Gives the file offset of an attribute record. The records follow the 28-byte element record
    // and take 16 bytes each, so the third attribute of an element starts at its offset + 28 + 32.
    // This needs `attributes` to be in file order.
    std::uint32_t attributeAt(const std::string &name, const std::string &id, const std::string &attribute) const {
        const p3tElement &e = element(name, id);
        std::uint32_t at = header.element_table_offset + e.offset + 28;
        for (const auto &a : e.attributes) {
            if (strings.at(a.name) == attribute)
                return at;
            at += 16;
        }
        qFatal("no attribute %s", attribute.c_str());
    }
};

// Writes the word with its highest byte first, the byte order of the format: 0x111 becomes 00 00
// 01 11. The four bytes from `at` must already exist, as the vector is not grown.
void putWord(byteVector &bytes, std::size_t at, std::uint32_t word) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = std::uint8_t(word >> (24 - 8 * i));
}

// Gives the prefix that a reported line starts with, zero-padded to eight hex digits: 24 becomes
// "0x00000018: ". The cast makes the argument match %llx whatever type std::uint64_t is.
std::string offsetText(std::uint64_t offset) {
    return QString::asprintf("0x%08llx: ", (unsigned long long)offset).toStdString();
}

}  // namespace

class TestLayoutCheck : public QObject {
    Q_OBJECT

private slots:
    void cleanOnWriterFiles_data();
    void cleanOnWriterFiles();
    void reportsPlantedFaults_data();
    void reportsPlantedFaults();
    void unreadableFiles_data();
    void unreadableFiles();

private:
    // One temporary folder serves all tests of the class and is removed with the object, so the
    // file names used in it must differ between tests and rows.
    QTemporaryDir folder_;
    QString path(const QString &name) const { return folder_.filePath(name); }
};

// Each row carries a function that fills an empty theme, not a finished theme, so the theme is
// built only when its row runs.
void TestLayoutCheck::cleanOnWriterFiles_data() {
    QTest::addColumn<themeBuilder>("build");
    QTest::newRow("fixture") << themeBuilder(fillFixtureTheme);
    QTest::newRow("empty theme") << themeBuilder([](p3tTheme &) {});
    QTest::newRow("only a preview") << themeBuilder([](p3tTheme &theme) {
        theme.infotable.info.preview = fixtureGIM(480, 270, 9);
        theme.infotable.info.previewsize = theme.infotable.info.preview.size;
    });
    QTest::newRow("shared ids and texts") << themeBuilder([](p3tTheme &theme) {
        // Equal ids get entries of their own; equal texts share one string.
        for (int i = 0; i < 2; ++i) {
            p3tIconElement icon;
            icon.id = "icon_user";
            icon.src = fixtureGIM(64, 64, 9);
            // The size is read before the icon is moved into the table, while `icon` still owns
            // its image.
            icon.size = icon.src.size;
            theme.icontable.icons.push_back(std::move(icon));
        }
        // The same text "info" is put into two elements, which makes them share a string that the
        // check must accept.
        theme.infotable.info.name = "info";
        theme.infotable.localized_infos.push_back({"en", "", "info", "", "", "", ""});
    });
}

void TestLayoutCheck::cleanOnWriterFiles() {
    QFETCH(themeBuilder, build);
    p3tTheme theme;
    build(theme);
    // The function runs once per row, so a static counter is what gives every row its own file:
    // clean0.p3t, clean1.p3t and so on.
    static int round = 0;
    const QString file = path(QString("clean%1.p3t").arg(round++));
    QCOMPARE(p3tBuild(file.toStdString(), theme), 0);
    const cliResult run = runCli({"check", file});
    // A file straight from the writer must leave the check silent on both streams with exit code
    // 0; a single finding here means that the check and the writer disagree.
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exit_code, 0);
}

// Each row pairs the bytes of a file that has one fault planted with the start of the line that
// the check must print for it. Most rows change a copy of one good fixture file, whose records
// `map` locates; the last ones build a small file by hand.
void TestLayoutCheck::reportsPlantedFaults_data() {
    QTest::addColumn<byteVector>("bytes");
    QTest::addColumn<QString>("line");  // the start of one line that must be reported

    const std::string good_path = path("good.p3t").toStdString();
    QVERIFY(writeFixtureTheme(good_path));
    const byteVector good = readBytes(good_path);
    const recordMap map(good_path);
    const p3tHeader &h = map.header;

    {
        // Four bytes more in front of the string table, offsets moved along.
        byteVector bytes = good;
        // The four inserted zeros push everything from the string table on back by four. The
        // header words at 24, 32, 40 and 48 are raised to match, so the file still hangs together
        // and only the alignment is off. They are read from `good`, which stays untouched.
        bytes.insert(bytes.begin() + h.string_table_offset, 4, 0);
        for (std::size_t at : {24u, 32u, 40u, 48u})
            putWord(bytes, at, wordAt(good, at) + 4);
        QTest::newRow("misaligned string table")
            << bytes
            << QString::fromStdString(offsetText(24) + "string_table_offset is 0x" +
                                      QString::number(h.string_table_offset + 4, 16).toStdString() +
                                      " where the writer stores 0x" +
                                      QString::number(h.string_table_offset, 16).toStdString());
    }
    {
        byteVector bytes = good;
        // The element table starts right behind the 64-byte header, so this is the first byte of
        // the padding in front of the id table. The check below makes sure that the fixture has
        // padding here at all.
        const std::uint32_t gap = 64 + h.element_table_size;
        QVERIFY(gap < h.id_table_offset);
        // The second padding byte is set, not the first, so the finding has to name the exact byte
        // and not just the start of the gap.
        bytes[gap + 1] = 0xAA;
        QTest::newRow("padding not zero")
            << bytes
            << QString::fromStdString(offsetText(gap + 1) + "byte 0xaa between the element table and the id table");
    }
    {
        byteVector bytes = good;
        // The value of an attribute record is the word 8 bytes into it. The icon is 64x64 at 4
        // bytes a pixel, so its GIM takes 128 + 256 x 64 = 16512 bytes, and adding 16 gives the
        // 16528 of the message.
        const std::uint32_t at = map.attributeAt("icon", "icon_user", "size") + 8;
        putWord(bytes, at, wordAt(good, at) + 16);
        QTest::newRow("wrong size attribute")
            << bytes
            << QString::fromStdString(offsetText(at) +
                                      "size attribute \"size\" of icon \"icon_user\" is 16528 "
                                      "where its GIM inflates to 16512 bytes");
    }
    {
        // The two icon payloads trade places; each attribute still names its own bytes.
        byteVector bytes = good;
        const std::uint32_t user = map.attributeAt("icon", "icon_user", "src");
        const std::uint32_t game = map.attributeAt("icon", "icon_game", "src");
        // In a payload's record the word at 8 is its offset in the file table and the word at 12
        // its length. The swap counts on the fixture having the user icon's payload directly in
        // front of the game icon's.
        const std::uint32_t user_length = wordAt(good, user + 12);
        const std::uint32_t game_length = wordAt(good, game + 12);
        const std::uint32_t first = wordAt(good, user + 8);
        // The user payload will start behind the game payload and its padding. With lengths of 100
        // and 50 bytes the slots take 112 and 64, so the user payload moves from `first` to
        // `first` + 64.
        const std::uint32_t second = first + align16(game_length);
        const auto from = bytes.begin() + h.file_table_offset + first;
        // Both slots are copied out before either is written back, because the new places overlap
        // the old ones. Their sum stays the same, so the payloads behind them do not move.
        std::vector<std::uint8_t> user_bytes(from, from + align16(user_length));
        std::vector<std::uint8_t> game_bytes(from + align16(user_length),
                                             from + align16(user_length) + align16(game_length));
        std::copy(game_bytes.begin(), game_bytes.end(), from);
        std::copy(user_bytes.begin(), user_bytes.end(), from + align16(game_length));
        putWord(bytes, user + 8, second);
        putWord(bytes, game + 8, first);
        QTest::newRow("payload out of order")
            << bytes
            << QString::fromStdString(
                   offsetText(user + 8) +
                   "payload \"src\" of icon \"icon_user\" lies at "
                   "file-table offset " +
                   QString("0x%1 where the writer puts it at 0x%2").arg(second, 0, 16).arg(first, 0, 16).toStdString());
    }
    {
        byteVector bytes = good;
        const std::uint32_t at = map.attributeAt("pointer", "pointer_arrow", "src") + 8;
        // Payload offsets in a good file are multiples of 16, so adding 4 is enough to break the
        // boundary.
        putWord(bytes, at, wordAt(good, at) + 4);
        QTest::newRow("payload off its boundary")
            << bytes
            << QString::fromStdString(
                   offsetText(at) + "payload \"src\" of pointer \"pointer_arrow\" lies at file-table offset 0x" +
                   QString::number(wordAt(good, at) + 4, 16).toStdString() + ", not on a 16-byte boundary");
    }
    {
        // src and id of an icon trade records: the attribute order is no longer the writer's.
        byteVector bytes = good;
        const std::uint32_t src = map.attributeAt("icon", "icon_game", "src");
        // The records at `src` and 16 bytes further change places and the size record stays third.
        // The finding is expected at the element's offset, since the order belongs to the element
        // and not to one attribute.
        std::swap_ranges(bytes.begin() + src, bytes.begin() + src + 16, bytes.begin() + src + 16);
        QTest::newRow("attribute order") << bytes
                                         << QString::fromStdString(
                                                offsetText(map.elementAt("icon", "icon_game")) +
                                                "attributes of icon \"icon_game\" are (id, src, size) where the "
                                                "writer writes (src, id, size)");
    }
    {
        byteVector bytes = good;
        // The word 16 bytes into an element record is next_sibling. In the writer's tree setable
        // follows infotable, and links are offsets in the element table, so the expected value is
        // used without the table's own offset.
        const std::uint32_t at = map.elementAt("infotable") + 16;
        putWord(bytes, at, p3tNone);
        QTest::newRow("tree link") << bytes
                                   << QString::fromStdString(
                                          offsetText(at) +
                                          "next_sibling of infotable is none where the writer puts 0x" +
                                          QString::number(map.element("setable").offset, 16).toStdString());
    }
    {
        byteVector bytes = good;
        // The expected 0x124 is the element offset of localizedinfo "en" in the fixture; a change
        // to the elements or attributes in front of it moves that number.
        const std::uint32_t at = h.id_table_offset;  // the first entry's owner word
        putWord(bytes, at, 0);
        QTest::newRow("owner word")
            << bytes
            << QString::fromStdString(
                   offsetText(at) +
                   "owner word of id \"en\" is 0x0 where its element localizedinfo \"en\" is at 0x124");
    }
    {
        byteVector bytes = good;
        putWord(bytes, 4, 0x111);
        QTest::newRow("format version") << bytes
                                        << QString::fromStdString(
                                               offsetText(4) + "format_version is 0x111 where the writer stores 0x110");
    }
    {
        byteVector bytes = good;
        // The header keeps the old lengths, so the finding must point at the first byte past the
        // end that they give, which is the size of the good file.
        bytes.resize(bytes.size() + 16, 0);
        QTest::newRow("bytes after the file table")
            << bytes
            << QString::fromStdString(offsetText(good.size()) + "the file is " + std::to_string(good.size() + 16) +
                                      " bytes long where the header gives " + std::to_string(good.size()));
    }

    // Hand-made files for the streams themselves and for the element tree.
    const byteVector gim = toBytes(fixtureGIM(64, 64, 9));
    // Builds a theme with a single icon around any stream. `size` is passed on its own because it
    // has to be the length after inflating, while the src attribute carries the length of the
    // stream as stored.
    auto iconFile = [&](const byteVector &stream, std::uint32_t size, std::uint32_t *src_at) {
        rawP3T raw;
        const std::uint32_t theme_name = raw.string("theme");
        const std::uint32_t icon = raw.string("icon");
        const std::uint32_t src = raw.string("src");
        const std::uint32_t size_name = raw.string("size");
        raw.element(theme_name, 0);
        raw.element(icon, 2);
        *src_at = std::uint32_t(64 + raw.elements.size());
        raw.attribute(src, p3tFileType, raw.file(stream), std::uint32_t(stream.size()));
        raw.attribute(size_name, p3tIntegerType, size, 0);
        return raw.bytes();
    };
    std::uint32_t src_at = 0;
    byteVector trailing = zlibCompress(gim);
    // The length is taken before the two bytes are added, so it marks where they begin. The
    // payload is the only file, hence at 0 in the file table, and the finding falls at the table's
    // offset plus this length.
    const std::size_t stream_length = trailing.size();
    trailing.push_back(0x11);
    trailing.push_back(0x22);
    byteVector bytes = iconFile(trailing, std::uint32_t(gim.size()), &src_at);
    const std::uint32_t file_table = wordAt(bytes, 48);
    QTest::newRow("bytes after the zlib stream")
        << bytes
        << QString::fromStdString(offsetText(file_table + stream_length) +
                                  "GIM payload \"src\" of icon has 2 bytes after the end of its zlib stream");

    byteVector cut = gim;
    // One row of 64 pixels takes 256 bytes, which leaves 16512 - 256 = 16256. The size attribute
    // is set to the shortened length too, so it agrees with the stream and only the image's own
    // header contradicts it.
    cut.resize(gim.size() - 256);  // one row short of what its header says
    bytes = iconFile(zlibCompress(cut), std::uint32_t(cut.size()), &src_at);
    QTest::newRow("GIM shorter than its rows")
        << bytes
        << QString::fromStdString(offsetText(wordAt(bytes, 48)) +
                                  "GIM payload \"src\" of icon inflates to 16256 bytes "
                                  "where a 64x64 image takes 128 + 256 x 64 = 16512");

    byteVector damaged = zlibCompress(gim);
    // The low four bits of a zlib stream's first byte name the method, and deflate is 8. A zero
    // there makes zlib refuse the stream before any data.
    damaged[0] = 0x00;
    bytes = iconFile(damaged, std::uint32_t(gim.size()), &src_at);
    QTest::newRow("not a zlib stream") << bytes
                                       << QString::fromStdString(
                                              offsetText(wordAt(bytes, 48)) +
                                              "GIM payload \"src\" of icon is not a complete zlib stream");

    // The lone theme element ends at 64 + 28 = 92, and this is where the finding about the missing
    // infotable has to point.
    rawP3T bare;
    bare.element(bare.string("theme"), 0);
    bytes = bare.bytes();
    QTest::newRow("missing element")
        << bytes
        << QString::fromStdString(offsetText(64 + 28) + "element \"infotable\" is missing; the writer puts one here");
}

void TestLayoutCheck::reportsPlantedFaults() {
    QFETCH(byteVector, bytes);
    QFETCH(QString, line);
    // The file takes its name from the row, so rows do not overwrite each other in the shared
    // folder.
    const QString file = path(QString(QTest::currentDataTag()).replace(' ', '_') + ".p3t");
    QVERIFY(writeBytes(file.toStdString(), bytes));
    const cliResult run = runCli({"check", file});
    // Exit code 1 means that there are findings, and they go to standard output; standard error
    // stays empty because the file itself could be read.
    QCOMPARE(run.exit_code, 1);
    QCOMPARE(run.err, QByteArray());
    const QStringList lines = QString::fromUtf8(run.out).split('\n', Qt::SkipEmptyParts);
    // One fault may bring further findings with it, so only one line has to start with the wanted
    // text. On a mismatch the whole output is printed.
    QVERIFY2(std::any_of(lines.begin(), lines.end(), [&](const QString &l) { return l.startsWith(line); }),
             qPrintable("wanted: " + line + "\ngot:\n" + lines.join('\n')));

    // The parts of the check run on threads: on one core it finds the same, in the same order.
    const auto findings = [&](unsigned cores) {
        // The core limit is set for the whole process, so it is put back to 0 before returning;
        // otherwise it would reach into the next run.
        p3tSetUsableCores(cores);
        std::vector<layoutFinding> found;
        const int status = checkLayout(file.toStdString(), found);
        p3tSetUsableCores(0);
        // The status goes in as the first entry and is compared along with the findings. This is
        // why the list must be longer than one entry: a single one would mean that nothing was
        // found.
        QStringList text{QString::number(status)};
        for (const layoutFinding &f : found)
            text << QString::number(f.offset) + " " + QString::fromStdString(f.message);
        return text;
    };
    const QStringList on_one = findings(1);
    QVERIFY(on_one.size() > 1);
    QCOMPARE(findings(8), on_one);
}

// `bytes` is a file's content, except that "folder" and "pipe" ask for one of those and an empty
// array for no file at all.
void TestLayoutCheck::unreadableFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << QByteArray() << "cannot be opened for reading: no such file";
    QTest::newRow("folder") << QByteArray("folder") << "is a folder, not a theme file";
    QTest::newRow("pipe") << QByteArray("pipe") << "cannot be opened for reading: it is not a plain file";
    QTest::newRow("short") << QByteArray(10, 0) << "is shorter than the 64-byte header of a theme";
    // Exactly 64 bytes make a complete header, so the read gets past the length check of the row
    // above and fails only at the string table.
    QByteArray cut(64, 0);
    cut.replace(0, 4, "P3TF");
    // Byte 27 is the lowest byte of the header word at 24, so this word reads 100 in a file that
    // ends at 64.
    cut[27] = 100;  // a string table of 100 bytes that is not there
    QTest::newRow("string table cut short") << cut << "its string table is cut short";
}

void TestLayoutCheck::unreadableFiles() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const QString file = path(QString(QTest::currentDataTag()).replace(' ', '_') + ".p3t");
    if (bytes == "folder")
        QVERIFY(QDir().mkdir(file));
    else if (bytes == "pipe")  // with no writer: reading it would wait for ever
        QCOMPARE(mkfifo(file.toLocal8Bit().constData(), 0600), 0);
    else if (!bytes.isEmpty())
        QVERIFY(writeBytes(file.toStdString(), byteVector(bytes.begin(), bytes.end())));
    const cliResult run = runCli({"check", file});
    // Exit code 2 sets a file that cannot be read apart from one that was read and has findings,
    // which gives 1.
    QCOMPARE(run.exit_code, 2);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(QString::fromUtf8(run.err), "p3t: " + file + ": " + message + "\n");
}

QTEST_GUILESS_MAIN(TestLayoutCheck)
#include "test_layoutCheck.moc"
