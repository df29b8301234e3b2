// SPDX-License-Identifier: MIT
#include "tests/support/support.h"
#include "theme/container.h"
#include "theme/diagnostics.h"
#include "theme/gim.h"
#include "theme/p3t.h"

#include <QtTest>

#include <sys/stat.h>

namespace {
// Every call rewrites the same scratch file, so the path never tells two inputs apart. The capture
// starts after the file is written and ends right after p3tRip, so the text holds only what the
// reader printed. Both pointers may be null; a null report is handed on as it is.
int rip(const byteVector &file, p3tTheme &into, std::string *printed = nullptr, p3tRipReport *report = nullptr) {
    const std::string path = scratchPath("rip.p3t");
    writeBytes(path, file);
    diagnosticsCapture capture;
    const int status = p3tRip(path, into, {.report = report});
    const std::string out = capture.finish();
    if (printed)
        *printed = out;
    return status;
}

// One "icon" element under the given attributes, in an otherwise empty table.
struct iconFileLayout {
    // Members are initialised in declaration order, so raw has to stay first: the initialisers
    // below add their texts to it and keep the offsets that name them in elements and attributes.
    rawP3T raw;
    std::uint32_t icon = raw.string("icon");
    std::uint32_t src = raw.string("src");
    std::uint32_t id = raw.string("id");
    std::uint32_t size = raw.string("size");
};
}  // namespace

// Qt Test runs the slots in declaration order, one at a time, which lets them share the scratch
// file of rip(). A slot ending in _data fills the table for the slot of the same name.
class TestRip : public QObject {
    Q_OBJECT

private slots:
    void statuses_data();
    void statuses();
    void loadersParseTheirTables();
    void folderAndPipeAreRefused();
    void unknownAttributesAreReported_data();
    void unknownAttributesAreReported();
    void damagedPayloadLeavesAnEmptyImage();
    void payloadsOutsideTheFileAreNotRead_data();
    void payloadsOutsideTheFileAreNotRead();
    void truncatedElementTableKeepsWholeRecords();
    void recordsPastTheDeclaredTableAreReadWhole();
    void manyReferencesToOneBombStayBounded();
    void failedInflatesAreChargedToTheBudget();
    void budgetFollowsTheFileSize();
    void droppedPayloadsAreReported();
    void referencesIntoTheMiddleOfAStringReadEmpty();
    void unextractedElementsNeverReachTheModel();
    void elementsAndAttributesInAnyOrder();
    void everyStreamReadsAsZlibReadsIt();
};

// Each bad file is a copy of one good file with a single change, so the expected status can come
// only from that change.
void TestRip::statuses_data() {
    QTest::addColumn<byteVector>("file");
    QTest::addColumn<int>("status");
    rawP3T good;
    good.element(good.string("theme"), 0);
    // An id entry is four bytes followed by a text with its zero end; this one is written by hand
    // and holds "x".
    good.ids = {0, 0, 0, 0, 'x', 0};
    const byteVector whole = good.bytes();

    // The header is 16 words of 4 bytes, 64 in all, so 63 is the longest file that still lacks a
    // whole header.
    QTest::newRow("63 bytes") << byteVector(whole.begin(), whole.begin() + 63) << 3;
    QTest::newRow("empty file") << byteVector() << 3;
    byteVector magic = whole;
    magic[3] = 'X';
    QTest::newRow("P3TX") << magic << 6;
    byteVector strings = whole;
    // The word at byte 24 is the offset of the string table; two bytes of the table stay, too few
    // for "theme" and its zero end.
    strings.resize(wordAt(whole, 24) + 2);  // string table cut short
    QTest::newRow("short string table") << strings << 4;
    byteVector id_table = whole;
    // Header words are big-endian, so byte 20 is the top byte of its word and the size becomes at
    // least 0x7F000000, close to 2 GiB.
    id_table[20] = 0x7F;  // id table size far beyond the file
    QTest::newRow("short id table") << id_table << 5;
    byteVector huge = whole;
    // The word at byte 28 is the size of the string table. At 0xFFFFFFFF, adding almost any offset
    // to it in 32 bits would wrap to a small number and look valid.
    huge[28] = huge[29] = huge[30] = huge[31] = 0xFF;
    QTest::newRow("string table of 4 GiB") << huge << 4;
    QTest::newRow("good") << whole << 0;
}

void TestRip::statuses() {
    QFETCH(byteVector, file);
    QFETCH(int, status);
    p3tTheme t;
    QCOMPARE(rip(file, t), status);
    // A refused file must leave the theme as it was before the call.
    if (status != 0)
        QVERIFY(t.icontable.icons.empty() && t.infotable.info.name.empty());
}

// Calls the table loaders directly instead of through p3tRip, so that their offsets and texts can
// be checked without any elements.
void TestRip::loadersParseTheirTables() {
    p3tTheme t;
    QCOMPARE(p3tRip(scratchPath("missing.p3t"), t), 1);

    rawP3T raw;
    raw.strings = {'a', 'b', 0, 0, 'c'};  // two zero bytes in a row, then a text without end
    raw.id("xy", 0);
    // The same text is entered twice with different references; both entries must survive, since
    // the table is keyed by offset and not by text.
    raw.id("xy", 28);
    raw.magic = 0x12345678;  // the loaders do not judge the magic
    const std::string path = scratchPath("tables.p3t");
    writeBytes(path, raw.bytes());

    std::FILE *file = std::fopen(path.c_str(), "rb");
    p3tHeader header;
    // The header has to be loaded first, because both table loaders find their table through it.
    QCOMPARE(loadP3THeader(file, header), 0);
    QCOMPARE(header.magic, 0x12345678u);
    p3tStringTable texts, entries;
    QCOMPARE(loadP3TStringTable(file, header, texts), 0);
    QCOMPARE(loadP3TIdTable(file, header, entries), 0);
    std::fclose(file);
    // Keys are byte offsets: "ab" and its zero take 0 to 2, the empty text sits at 3 and "c" at 4,
    // ended by the table's size alone.
    QCOMPARE(texts, (p3tStringTable{{0, "ab"}, {3, ""}, {4, "c"}}));
    // The first entry takes 4 reference bytes, 2 letters and a zero, 7 bytes, so the second starts
    // at 7. The key is the start of the entry, not of its text.
    QCOMPARE(entries, (p3tStringTable{{0, "xy"}, {7, "xy"}}));

    rawP3T empty;
    writeBytes(path, empty.bytes());
    file = std::fopen(path.c_str(), "rb");
    QCOMPARE(loadP3THeader(file, header), 0);
    // The map still holds the three texts of the previous file; clearing it makes the check below
    // show that an empty table adds none.
    texts.clear();
    QCOMPARE(loadP3TStringTable(file, header, texts), 0);
    QVERIFY(texts.empty());
    std::fclose(file);
}

void TestRip::folderAndPipeAreRefused() {
    // A pipe that nobody writes to would keep the reader waiting for ever.
    const std::string pipe = scratchPath("pipe.p3t");
    // Creating the pipe fails if the name already exists, so this relies on a scratch name that no
    // earlier step has used.
    QCOMPARE(mkfifo(pipe.c_str(), 0600), 0);
    const std::string folder = scratchPath("folder.p3t");
    QCOMPARE(mkdir(folder.c_str(), 0700), 0);
    for (const std::string &path : {pipe, folder}) {
        p3tTheme t;
        // Both get the status of a file that is missing, 1, and not one of the statuses for
        // damaged contents.
        QCOMPARE(p3tRip(path, t), 1);
    }
}

void TestRip::unknownAttributesAreReported_data() {
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("printed");
    // The wording is compared exactly: the line for info ends in " ***", while the lines for the
    // other elements do not.
    QTest::newRow("info") << "info"
                          << "*** Unknown InfoElement attribute: colour ***\n";
    QTest::newRow("localizedinfo") << "localizedinfo"
                                   << "*** Unknown LocalizedInfoElement attribute: colour\n";
    QTest::newRow("se") << "se"
                        << "*** Unknown SEElement attribute: colour\n";
    QTest::newRow("icon") << "icon"
                          << "*** Unknown IconElement attribute: colour\n";
    QTest::newRow("pointer") << "pointer"
                             << "*** Unknown PointerElement attribute: colour\n";
    QTest::newRow("notification") << "notification"
                                  << "*** Unknown NotificationElement attribute: colour\n";
    QTest::newRow("bgimage") << "bgimage"
                             << "*** Unknown BGImageElement attribute: colour\n";
    QTest::newRow("font") << "font"
                          << "*** Unknown FontElement attribute: colour\n";
    QTest::newRow("color") << "color"
                           << "*** Unknown ColorElement attribute: colour\n";
    // An element of unknown name is skipped as a whole, so its unknown attribute prints nothing.
    QTest::newRow("unknown element") << "sparkle"
                                     << "";
}

void TestRip::unknownAttributesAreReported() {
    QFETCH(QString, element);
    QFETCH(QString, printed);
    rawP3T raw;
    const std::uint32_t name = raw.string(element.toStdString());
    const std::uint32_t colour = raw.string("colour");
    const std::uint32_t id = raw.string("id");
    const bool icon = element == "icon";
    // The count has to match the attributes that follow, and only the icon row adds a second one.
    raw.element(name, icon ? 2 : 1);
    raw.attribute(colour, p3tIntegerType, 5, 0);
    if (icon)  // the icon is still added with its other attributes
        raw.attribute(id, p3tIdType, raw.id("icon_user", 0), 0);
    p3tTheme t;
    std::string out;
    QCOMPARE(rip(raw.bytes(), t, &out), 0);
    QCOMPARE(QString::fromStdString(out), printed);
    // The id comes after the unknown attribute, so finding it in the model shows that reading went
    // on past the one that was reported.
    if (icon) {
        QCOMPARE(t.icontable.icons.size(), std::size_t(1));
        QCOMPARE(t.icontable.icons.front().id, std::string("icon_user"));
    }
}

void TestRip::damagedPayloadLeavesAnEmptyImage() {
    iconFileLayout f;
    byteVector stream = zlibCompress(toBytes(patternPayload(1000, 1)));
    // Flipping the first byte spoils the zlib header, so inflating fails at once with
    // Z_DATA_ERROR, the -3 in the expected text.
    stream[0] ^= 0xFF;
    f.raw.element(f.icon, 3);
    f.raw.attribute(f.src, p3tFileType, f.raw.file(stream), std::uint32_t(stream.size()));
    f.raw.attribute(f.id, p3tIdType, f.raw.id("icon_user", 0), 0);
    f.raw.attribute(f.size, p3tIntegerType, 1000, 0);
    p3tTheme t;
    std::string out;
    QCOMPARE(rip(f.raw.bytes(), t, &out), 0);
    QCOMPARE(QString::fromStdString(out),
             QString("*** Uncompress failure: =-3\n*** Element=icon AttributeName=src Type=6\n\n"));
    QCOMPARE(t.icontable.icons.size(), std::size_t(1));
    const p3tIconElement &icon = t.icontable.icons.front();
    QVERIFY(icon.src.empty());
    QCOMPARE(icon.src.size, 0u);
    // The loss is confined to the image: the id and the size, which come after the payload, are
    // still read. The size of 1000 is the attribute's value, independent of the empty image's own
    // size of 0.
    QCOMPARE(icon.id, std::string("icon_user"));
    QCOMPARE(icon.size, 1000u);
}

void TestRip::payloadsOutsideTheFileAreNotRead_data() {
    QTest::addColumn<QString>("element");
    QTest::addColumn<std::uint32_t>("value");
    QTest::addColumn<std::uint32_t>("length");
    // The start lies inside the file and only the end is beyond it, so checking the offset alone
    // would not be enough.
    QTest::newRow("image past the end") << "icon" << 16u << 4096u;
    // Added in 32 bits to a payload area that starts at byte 16 or later, this length wraps to a
    // small end that would seem to lie in the file.
    QTest::newRow("image of 0xFFFFFFF0 bytes") << "icon" << 0u << 0xFFFFFFF0u;
    // Here offset and length wrap between themselves: 0xFFFFFFF0 + 64 is 0x30 in 32 bits.
    QTest::newRow("image at 0xFFFFFFF0") << "icon" << 0xFFFFFFF0u << 64u;
    QTest::newRow("sound past the end") << "se" << 0u << 100000u;
    QTest::newRow("background of 0xFFFFFFF0 bytes") << "bgimage" << 0u << 0xFFFFFFF0u;
}

void TestRip::payloadsOutsideTheFileAreNotRead() {
    QFETCH(QString, element);
    QFETCH(std::uint32_t, value);
    QFETCH(std::uint32_t, length);
    rawP3T raw;
    const std::string name = element.toStdString();
    const std::string attribute = name == "se" ? "left" : name == "bgimage" ? "hd" : "src";
    const std::uint32_t e = raw.string(name);
    const std::uint32_t a = raw.string(attribute);
    // A sound stream is present at the start of the payload area, so a refusal is due to the range
    // and not to missing or damaged data.
    raw.file(zlibCompress(byteVector(64, 1)));
    raw.element(e, 1);
    raw.attribute(a, p3tFileType, value, length);
    p3tTheme t;
    std::string out;
    QCOMPARE(rip(raw.bytes(), t, &out), 0);
    // No "Uncompress failure" line is expected: the range is refused before anything is inflated.
    QCOMPARE(QString::fromStdString(out),
             QString("*** Element=%1 AttributeName=%2 Type=6\n\n").arg(element).arg(QString::fromStdString(attribute)));
    if (name == "icon")
        QVERIFY(t.icontable.icons.front().src.empty());
    if (name == "se")
        QVERIFY(t.setable.sound_effects.front().left.empty());
    if (name == "bgimage")
        QVERIFY(t.bgimagetable.bgimages.front().hd.empty());
}

// Builds the file by hand from the parts of rawP3T, because the element table has to come last for
// the end of the file to cut it.
void TestRip::truncatedElementTableKeepsWholeRecords() {
    iconFileLayout f;
    const std::uint32_t font = f.raw.string("font");
    const std::uint32_t selection = f.raw.string("selection");
    f.raw.element(font, 1);
    f.raw.attribute(selection, p3tIntegerType, 7, 0);
    for (int i = 0; i < 3; ++i) {
        f.raw.element(f.icon, 1);
        f.raw.attribute(f.size, p3tIntegerType, std::uint32_t(i), 0);
    }
    // A header that claims far more elements than the file holds, cut inside the last icon.
    byteVector file;
    // The third word, at byte 8, is the element table's offset and the fourth, at byte 12, its
    // size: 0x00FFFFFF is the 16777215 of the expected message. The offsets left at 0 are patched
    // below.
    for (std::uint32_t word :
         {p3tMagic, p3tFormatVersion, 64u, 0x00FFFFFFu, 0u, 0u, 0u, 0u, 0u, 0u, 0u, 0u, 0u, 0u, 0u, 0u})
        appendBE32(file, word);
    byteVector tables = f.raw.bytes();
    // Strings right after the header, elements after them.
    const std::uint32_t string_at = 64;
    const std::uint32_t element_at = align16(string_at + std::uint32_t(f.raw.strings.size()));
    // Only the low byte of each big-endian word is set, so these offsets and sizes must stay below
    // 256; a longer string table would be truncated by the casts.
    file[24] = 0, file[25] = 0, file[26] = 0, file[27] = std::uint8_t(string_at);
    file[28] = 0, file[29] = 0, file[30] = 0, file[31] = std::uint8_t(f.raw.strings.size());
    file[8] = 0, file[9] = 0, file[10] = 0, file[11] = std::uint8_t(element_at);
    file.insert(file.end(), f.raw.strings.begin(), f.raw.strings.end());
    file.resize(element_at, 0);
    // The table is 4 * 44 = 176 bytes. Without the last 20, the third icon keeps 24 of its 28
    // leading bytes and none of its 16-byte attribute.
    file.insert(file.end(), f.raw.elements.begin(), f.raw.elements.end() - 20);
    p3tTheme t;
    std::string out;
    p3tRipReport report;
    QCOMPARE(rip(file, t, &out, &report), 0);
    QCOMPARE(t.font_selection, 7u);
    QCOMPARE(t.icontable.icons.size(), std::size_t(2));
    // The icons carry their index as size, so 1 at the back means that the second icon was the
    // last one kept.
    QCOMPARE(t.icontable.icons.back().size, 1u);
    // The third icon's record starts 28 + 16 + 2 * (28 + 16) bytes into the table.
    const std::uint64_t cut = element_at + 132;
    // The cut is given as an offset in the file, not in the table, and points to the start of the
    // incomplete record rather than to the end of the file.
    QCOMPARE(report.element_table_cut_at, std::optional<std::uint64_t>(cut));
    QCOMPARE(
        QString::fromStdString(out),
        QString("*** Element table cut short at file offset 0x%1: 132 of its 16777215 bytes read\n").arg(cut, 0, 16));

    // A whole table is not reported.
    p3tTheme whole;
    // The report is reset so that the cut recorded by the first read cannot be mistaken for one of
    // the second.
    report = {};
    QCOMPARE(rip(f.raw.bytes(), whole, &out, &report), 0);
    QVERIFY(!report.element_table_cut_at);
    QVERIFY(out.empty());
}

// A table whose declared size ends inside its last record: that record starts inside the
// table, so it is read whole from the bytes that follow, as far as the file holds them.
void TestRip::recordsPastTheDeclaredTableAreReadWhole() {
    // Each record has two attributes, 28 + 2 * 16 = 60 bytes, so the three records take 180 bytes
    // while the header will declare 140.
    iconFileLayout f;
    for (int i = 0; i < 3; ++i) {
        f.raw.element(f.icon, 2);
        f.raw.attribute(f.size, p3tIntegerType, std::uint32_t(i), 0);
        f.raw.attribute(f.size, p3tIntegerType, std::uint32_t(10 + i), 0);
    }
    byteVector file;
    for (std::uint32_t word : {p3tMagic, p3tFormatVersion, 64u, 0u, 0u, 0u, 0u, 0u, 0u, 0u, 0u, 0u, 0u, 0u, 0u, 0u})
        appendBE32(file, word);
    const std::uint32_t string_at = 64;
    const std::uint32_t element_at = align16(string_at + std::uint32_t(f.raw.strings.size()));
    // The third record starts at 2 * 60 bytes; the declared table ends 20 bytes into it.
    const std::uint32_t declared = 2 * 60 + 20;
    file[24] = 0, file[25] = 0, file[26] = 0, file[27] = std::uint8_t(string_at);
    file[28] = 0, file[29] = 0, file[30] = 0, file[31] = std::uint8_t(f.raw.strings.size());
    file[8] = 0, file[9] = 0, file[10] = 0, file[11] = std::uint8_t(element_at);
    file[12] = 0, file[13] = 0, file[14] = 0, file[15] = std::uint8_t(declared);
    file.insert(file.end(), f.raw.strings.begin(), f.raw.strings.end());
    file.resize(element_at, 0);
    // The elements are written last, so shortening the file later takes bytes from the third
    // record and nothing else.
    file.insert(file.end(), f.raw.elements.begin(), f.raw.elements.end());
    p3tTheme t;
    std::string out;
    p3tRipReport report;
    QCOMPARE(rip(file, t, &out, &report), 0);
    QCOMPARE(t.icontable.icons.size(), std::size_t(3));
    // The second size attribute replaces the first, so the last icon reads 10 + 2 = 12. That value
    // lies beyond byte 140, so it proves the read went past the declared end.
    QCOMPARE(t.icontable.icons.back().size, 12u);
    QVERIFY(!report.element_table_cut_at);
    QVERIFY(out.empty());

    // Without the last record's bytes in the file, it is cut where it starts.
    file.resize(file.size() - 8);
    // With 8 bytes gone, 52 of the last record's 60 are left. The icon is dropped whole, not kept
    // with the attribute that is still complete, and the cut is reported at its start, 120 bytes
    // into the table.
    p3tTheme cut;
    report = {};
    QCOMPARE(rip(file, cut, &out, &report), 0);
    QCOMPARE(cut.icontable.icons.size(), std::size_t(2));
    QCOMPARE(report.element_table_cut_at, std::optional<std::uint64_t>(element_at + 120));
}

void TestRip::manyReferencesToOneBombStayBounded() {
    // One stream that inflates to 64 MiB, named by 40 icons: the reader stops holding more
    // once its budget for one file is spent, and reports the rest as unreadable.
    byteVector zeros(64u << 20, 0);
    const byteVector bomb = zlibCompress(zeros);
    // Releases the 64 MiB source before the read, which needs a lot of memory itself.
    zeros = byteVector();
    iconFileLayout f;
    // The stream is stored once and every icon refers to the same offset, so a small file asks for
    // 40 * 64 MiB = 2560 MiB.
    const std::uint32_t at = f.raw.file(bomb);
    for (int i = 0; i < 40; ++i) {
        f.raw.element(f.icon, 1);
        f.raw.attribute(f.src, p3tFileType, at, std::uint32_t(bomb.size()));
    }
    p3tTheme t;
    std::string out;
    QCOMPARE(rip(f.raw.bytes(), t, &out), 0);
    QCOMPARE(t.icontable.icons.size(), std::size_t(40));
    std::uint64_t held = 0;
    for (const auto &icon : t.icontable.icons)
        held += icon.src.size;
    // At 64 MiB each, this bound admits at most 16 of the 40 images.
    QVERIFY(held <= (1ull << 30));
    QVERIFY(t.icontable.icons.front().src.size == (64u << 20));
    // The budget is spent in file order: the first icon gets its image, the last finds nothing
    // left. The icon itself still exists, as the count above shows.
    QVERIFY(t.icontable.icons.back().src.empty());
    QVERIFY(out.find("*** Element=icon AttributeName=src Type=6\n\n") != std::string::npos);
}

void TestRip::failedInflatesAreChargedToTheBudget() {
    // One stream that inflates to 16 MiB and only then fails (its checksum is wrong), named
    // by 20 icons: the failed attempts use up the budget as successful ones would, so the
    // reader stops trying long before the twentieth.
    const std::uint32_t inflated = 16u << 20;
    byteVector broken = zlibCompress(byteVector(inflated, 0));
    // The last byte belongs to the Adler-32 checksum, which zlib checks at the end, so each
    // attempt does the full 16 MiB of work before it fails.
    broken.back() ^= 0xFF;
    iconFileLayout f;
    const std::uint32_t at = f.raw.file(broken);
    for (int i = 0; i < 20; ++i) {
        f.raw.element(f.icon, 1);
        f.raw.attribute(f.src, p3tFileType, at, std::uint32_t(broken.size()));
    }
    const byteVector file = f.raw.bytes();
    p3tTheme t;
    std::string out;
    p3tRipReport report;
    QCOMPARE(rip(file, t, &out, &report), 0);
    // Every icon counts as dropped, whether its stream was tried and failed or was not tried any
    // more.
    QCOMPARE(report.dropped.size(), std::size_t(20));
    const QString printed = QString::fromStdString(out);
    const qsizetype attempts = printed.count("*** Uncompress failure");
    // One attempt costs 16 MiB, so the fixed 64 MiB of the budget alone pays for four. The added 1
    // leaves room for an attempt that begins with only part of its cost left.
    const std::uint64_t allowed = p3tReadBudget(file.size()) / inflated + 1;
    QVERIFY2(attempts >= 1 && std::uint64_t(attempts) <= allowed, qPrintable(QString("%1 attempts").arg(attempts)));
    QVERIFY(attempts < 20);
    // The element line appears for all 20, while the failure line appears only for streams that
    // were really tried.
    QCOMPARE(printed.count("*** Element=icon AttributeName=src Type=6\n\n"), 20);
}

void TestRip::budgetFollowsTheFileSize() {
    QCOMPARE(p3tReadBudget(0), 64ull << 20);
    // The budget is 64 MiB plus 1033 bytes for each byte of the file: 1000 * 1033 = 1033000.
    QCOMPARE(p3tReadBudget(1000), (64ull << 20) + 1033000);
    // The formula would give 64 + 1033 = 1097 MiB for a file of 1 MiB, so the ceiling takes over.
    QCOMPARE(p3tReadBudget(1ull << 20), p3tReadCeiling);
    // Multiplying this size by 1033 overflows 64 bits; the result must still be the ceiling and
    // not a wrapped, smaller number.
    QCOMPARE(p3tReadBudget(~0ull), p3tReadCeiling);
}

void TestRip::droppedPayloadsAreReported() {
    rawP3T raw;
    const std::uint32_t icon = raw.string("icon"), se = raw.string("se"), info = raw.string("info");
    const std::uint32_t src = raw.string("src"), id = raw.string("id"), left = raw.string("left"),
                        preview = raw.string("preview");
    byteVector damaged = zlibCompress(byteVector(4096, 3));
    damaged[0] ^= 0xFF;
    const std::uint32_t bad = raw.file(damaged);
    const std::uint32_t good = raw.file(zlibCompress(byteVector(4096, 3)));
    // raw.file returns only the offset, so the length is taken from compressing the same bytes
    // again.
    const std::uint32_t good_length = std::uint32_t(zlibCompress(byteVector(4096, 3)).size());
    raw.element(info, 1);
    raw.attribute(preview, p3tFileType, bad, std::uint32_t(damaged.size()));
    raw.element(icon, 2);  // the id comes after the payload it names
    raw.attribute(src, p3tFileType, bad, std::uint32_t(damaged.size()));
    // The second argument is the offset of the owning element in the table: the info record before
    // it takes 28 bytes and one attribute of 16, which gives 44.
    raw.attribute(id, p3tIdType, raw.id("icon_user", 28 + 16), 0);
    raw.element(icon, 2);
    raw.attribute(src, p3tFileType, good, good_length);
    // One icon record of 28 + 2 * 16 = 60 bytes further on, at 104; the sound element below
    // follows at 164.
    raw.attribute(id, p3tIdType, raw.id("icon_game", 28 + 16 + 28 + 32), 0);
    raw.element(se, 2);
    raw.attribute(left, p3tFileType, 0, 1u << 30);  // far past the end of the file
    raw.attribute(id, p3tIdType, raw.id("se_cursor", 28 + 16 + 2 * (28 + 32)), 0);
    p3tTheme t;
    p3tRipReport report;
    QCOMPARE(rip(raw.bytes(), t, nullptr, &report), 0);
    // Three of the four payloads are lost; the good icon between them must not be listed.
    QCOMPARE(report.dropped.size(), std::size_t(3));
    auto is = [&](std::size_t i, const char *element, const char *which, const char *attribute) {
        return report.dropped[i].element == element && report.dropped[i].id == which &&
               report.dropped[i].attribute == attribute;
    };
    // The info element has no id, so its entry has an empty one. Entries follow file order, and an
    // id read after the payload still reaches its entry.
    QVERIFY(is(0, "info", "", "preview"));
    QVERIFY(is(1, "icon", "icon_user", "src"));
    QVERIFY(is(2, "se", "se_cursor", "left"));
    QCOMPARE(t.icontable.icons.back().src.size, 4096u);
    QVERIFY(!report.element_table_cut_at);
}

void TestRip::referencesIntoTheMiddleOfAStringReadEmpty() {
    rawP3T raw;
    const std::uint32_t info = raw.string("info");
    const std::uint32_t authoricon = raw.string("authoricon");
    const std::uint32_t name = raw.string("name");
    raw.element(info, 2);
    // Texts are looked up by the offset at which they start, and 6 falls inside "authoricon",
    // after "author". No text starts there, so the name stays empty although readable bytes lie at
    // that place.
    raw.attribute(name, p3tStringType, authoricon + 6, 4);  // "icon", the tail of "authoricon"
    raw.attribute(name + 2, p3tStringType, info, 4);        // an attribute name mid-string
    p3tTheme t;
    std::string out;
    QCOMPARE(rip(raw.bytes(), t, &out), 0);
    QVERIFY(t.infotable.info.name.empty());
    // The attribute name is empty too, which leaves the two spaces after the colon. The first
    // attribute prints nothing: its own name is valid and only its value was not found.
    QCOMPARE(QString::fromStdString(out), QString("*** Unknown InfoElement attribute:  ***\n"));
}

// "theme" and "setable" are names the format uses, yet like the unknown "sparkle" they must add
// nothing to the model, even when they carry a src attribute.
void TestRip::unextractedElementsNeverReachTheModel() {
    rawP3T raw;
    const std::uint32_t src = raw.string("src");
    const std::uint32_t payload = raw.file(zlibCompress(byteVector(256, 9)));
    for (const char *name : {"theme", "setable", "sparkle"}) {
        raw.element(raw.string(name), 1);
        raw.attribute(src, p3tFileType, payload, 0);
    }
    p3tTheme t;
    std::string out;
    QCOMPARE(rip(raw.bytes(), t, &out), 0);
    QVERIFY(t.setable.sound_effects.empty() && t.icontable.icons.empty() && t.notification.empty());
}

void TestRip::elementsAndAttributesInAnyOrder() {
    rawP3T raw;
    const std::uint32_t se = raw.string("se"), bg = raw.string("bgimage"), pointer = raw.string("pointer"),
                        info = raw.string("info");
    const std::uint32_t id = raw.string("id"), src = raw.string("src"), left = raw.string("left"),
                        right = raw.string("right"), hd = raw.string("hd"), name = raw.string("name"),
                        size = raw.string("size");
    const byteVector vag = toBytes(patternPayload(300, 1));
    const byteVector vag2 = toBytes(patternPayload(200, 2));
    const byteVector jpeg = toBytes(patternPayload(500, 3));
    // "src" after "right" replaces the left side and empties the right one.
    raw.element(se, 4);
    raw.attribute(id, p3tIdType, raw.id("se_cursor", 0), 0);
    // Each side first gets the 200 bytes of vag2, so the checks can tell whether the later src
    // really replaced the left and emptied the right.
    raw.attribute(right, p3tFileType, raw.file(vag2), 200);
    raw.attribute(left, p3tFileType, raw.file(vag2), 200);
    raw.attribute(src, p3tFileType, raw.file(vag), 300);
    raw.element(bg, 1);
    // Sounds and backgrounds are stored as they are, not as zlib streams, so the length here
    // equals the size of the image.
    raw.attribute(hd, p3tFileType, raw.file(jpeg), 500);
    raw.element(pointer, 2);
    raw.attribute(size, p3tIntegerType, 3, 0);
    raw.attribute(id, p3tIdType, raw.id("pointer_arrow", 0), 0);
    raw.element(info, 2);
    raw.attribute(name, p3tStringType, raw.string("first"), 5);
    // When an attribute occurs twice in an element, the later value wins.
    raw.attribute(name, p3tStringType, raw.string("second"), 6);
    p3tTheme t;
    QCOMPARE(rip(raw.bytes(), t), 0);
    const auto &effect = t.setable.sound_effects.front();
    QCOMPARE(effect.id, std::string("se_cursor"));
    QCOMPARE(toBytes(effect.left), vag);
    QVERIFY(effect.right.empty());
    QCOMPARE(toBytes(t.bgimagetable.bgimages.front().hd), jpeg);
    QVERIFY(t.bgimagetable.bgimages.front().sd.empty());
    const auto &p = t.pointertable.pointers.front();
    // The pointer names no base attributes, so both stay at zero; its size was given before its id
    // and is kept.
    QCOMPARE(p.base_x + p.base_y, 0u);
    QCOMPARE(p.size, 3u);
    QCOMPARE(t.infotable.info.name, std::string("second"));
    QCOMPARE(t.font_selection + t.color_selection, 0u);
}

// Streams are inflated side by side, but each image, each diagnostic line and their order
// are what reading them one after the other with zlib gives.
void TestRip::everyStreamReadsAsZlibReadsIt() {
    std::vector<byteVector> streams;
    for (std::uint32_t i = 0; i < 24; ++i) {
        // The dimensions grow with i, so the images differ in size and a result stored under the
        // wrong icon would show.
        const byteVector image = toBytes(gimPayload(16 + 8 * i, 9 + i, i));
        // The levels run from 0, stored blocks, to 9. With 24 streams, each value of i % 8 occurs
        // three times, and 0 and 7 leave the stream whole.
        byteVector stream = zlibCompress(image, int(i % 10));
        switch (i % 8) {
        case 1:
            stream[stream.size() - 1] ^= 1;
            break;  // checksum
        case 2:
            stream.resize(stream.size() / 2);
            break;  // cut short
        case 3:
            // The stream itself is valid, but it ends 64 bytes before the size that the image's
            // header promises.
            stream = zlibCompress(byteVector(image.begin(), image.end() - 64));
            break;  // header claims more
        case 4:
            // The reverse case: 32 bytes too many inflate, more than the header promises.
            stream = zlibCompress([&] {
                byteVector b = image;
                b.resize(b.size() + 32, 7);
                return b;
            }());
            break;  // header claims less
        case 5:
            stream.insert(stream.end(), {9, 9});
            break;  // bytes after the stream
        case 6:
            stream = zlibCompress(toBytes(patternPayload(3000, i)));
            break;  // no GIM header
        default:
            break;
        }
        streams.push_back(stream);
    }
    iconFileLayout f;
    std::string expected_lines;
    std::vector<byteVector> expected;
    for (std::size_t i = 0; i < streams.size(); ++i) {
        f.raw.element(f.icon, 2);
        f.raw.attribute(f.src, p3tFileType, f.raw.file(streams[i]), std::uint32_t(streams[i].size()));
        f.raw.attribute(f.id, p3tIdType, f.raw.id("icon_" + std::to_string(i), 0), 0);
        std::unique_ptr<std::uint8_t[]> plain;
        diagnosticsCapture capture;
        // The reference result comes from inflating this stream alone on the test's own thread,
        // with its printed lines captured one stream at a time to fix their order.
        const int count = uncompressGIMBuffer(streams[i].data(), std::uint32_t(streams[i].size()), plain);
        expected_lines += capture.finish();
        // The reader adds this line after a failed stream; uncompressGIMBuffer does not know the
        // element, so the test adds it here.
        if (count < 0)
            expected_lines += "*** Element=icon AttributeName=src Type=6\n\n";
        // Both a failure and a count of 0 stand for an empty image, but only the failure has a
        // line in the text.
        expected.push_back(count > 0 ? byteVector(plain.get(), plain.get() + count) : byteVector());
    }
    p3tTheme t;
    std::string out;
    QCOMPARE(rip(f.raw.bytes(), t, &out), 0);
    // The lines must come in the order of the icons, whichever stream finishes first.
    QCOMPARE(QString::fromStdString(out), QString::fromStdString(expected_lines));
    std::vector<byteVector> images;
    for (const p3tIconElement &icon : t.icontable.icons)
        images.push_back(toBytes(icon.src));
    QCOMPARE(images, expected);
    // Guards the comparison of the texts: if no damaged stream had printed anything, two empty
    // strings would match and prove nothing.
    QVERIFY(!expected_lines.empty());
}

QTEST_APPLESS_MAIN(TestRip)
#include "test_rip.moc"
