#include "tests/support/support.h"
#include "theme/container.h"
#include "theme/diagnostics.h"
#include "theme/gim.h"
#include "theme/p3t.h"

#include <QtTest>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {
Bytes build(const p3tTheme &t, const std::string &name = "build.p3t") {
    const std::string path = scratchPath(name);
    if (p3tBuild(path, t) != 0)
        return {};
    return readBytes(path);
}

// A theme with something in every element, including what the writer leaves out.
void fill(p3tTheme &t) {
    auto &info = t.infotable.info;
    info.comment = "A comment";
    info.name = "info";  // the same text as an element name: shares its string
    info.author = "Author";
    info.url = "https://example.org/";
    info.version = "1.0";
    info.mtime = "20261222";
    info.genre = "Art";
    info.preview = patternPayload(5000, 1);
    info.previewsize = 5000;
    info.authoricon = patternPayload(700, 2);
    info.authoriconsize = 700;
    info.icon = patternPayload(900, 3);
    info.iconsize = 901;  // a size field stays as held, even when it disagrees
    t.infotable.localized_infos.push_back({"en", "", "English", "", "", "", ""});
    t.infotable.localized_infos.push_back({"jp", "", "", "", "", "", ""});  // left out
    t.infotable.localized_infos.push_back({"fr", "c", "n", "a", "u", "v", "g"});
    t.setable.sound_effects.push_back({"se_cursor", patternPayload(300, 4), patternPayload(301, 5)});
    t.setable.sound_effects.push_back({"se_cancel", {}, patternPayload(302, 6)});
    t.setable.sound_effects.push_back({"se_decide", {}, {}});  // left out
    t.icontable.icons.push_back({patternPayload(1200, 7), "icon_user", 1200});
    t.icontable.icons.push_back({{}, "icon_tv", 0});  // left out
    t.icontable.icons.push_back({patternPayload(1300, 8), "icon_user", 1300});
    t.icontable.icons.push_back({patternPayload(100, 9), "", 100});
    t.pointertable.pointers.push_back({3, patternPayload(400, 10), 400, "pointer_arrow", 4});
    t.notification = patternPayload(600, 11);
    t.notification_size = 600;
    t.bgimagetable.bgimages.push_back({patternPayload(2000, 12), patternPayload(1000, 13)});
    t.bgimagetable.bgimages.push_back({{}, {}});  // left out
    t.bgimagetable.bgimages.push_back({{}, patternPayload(1100, 14)});
    t.font_selection = 2;
    t.color_selection = 5;
}

p3tHeader headerOf(const Bytes &file) {
    return file.size() < p3tHeaderSize ? p3tHeader{} : p3tHeaderFromBytes(file.data());
}
}  // namespace

class TestBuild : public QObject {
    Q_OBJECT

private slots:
    void roundTripGivesBackTheTheme();
    void savingTwiceGivesTheSameBytes();
    void previewOnlyThemeLayout();
    void tablesArePaddedAndPayloadsAligned();
    void incompressibleImagesAreStillStored();
    void failedSaveKeepsTheOldFile();
    void savedFileKeepsTheModeOfTheOldOne();
};

void TestBuild::roundTripGivesBackTheTheme() {
    p3tTheme t;
    fill(t);
    const std::string path = scratchPath("round.p3t");
    QCOMPARE(p3tBuild(path, t), 0);
    p3tTheme back;
    diagnosticsCapture quiet;
    QCOMPARE(p3tRip(path, back), 0);
    QCOMPARE(QString::fromStdString(quiet.finish()), QString());

    const auto &a = t.infotable.info, &b = back.infotable.info;
    QCOMPARE(b.comment, a.comment);
    QCOMPARE(b.name, a.name);
    QCOMPARE(b.author, a.author);
    QCOMPARE(b.url, a.url);
    QCOMPARE(b.version, a.version);
    QCOMPARE(b.mtime, a.mtime);
    QCOMPARE(b.genre, a.genre);
    QCOMPARE(b.previewsize, 5000u);
    QCOMPARE(b.authoriconsize, 700u);
    QCOMPARE(b.iconsize, 901u);
    QCOMPARE(toBytes(b.preview), toBytes(a.preview));
    QCOMPARE(toBytes(b.authoricon), toBytes(a.authoricon));
    QCOMPARE(toBytes(b.icon), toBytes(a.icon));

    QCOMPARE(back.infotable.localized_infos.size(), std::size_t(2));
    QCOMPARE(back.infotable.localized_infos.front().locale, std::string("en"));
    QCOMPARE(back.infotable.localized_infos.front().name, std::string("English"));
    const auto &fr = back.infotable.localized_infos.back();
    QCOMPARE(fr.locale + fr.comment + fr.name + fr.author + fr.url + fr.version + fr.genre,
             std::string("frcnauvg"));

    QCOMPARE(back.setable.sound_effects.size(), std::size_t(2));
    const auto &cursor = back.setable.sound_effects.front();
    QCOMPARE(toBytes(cursor.left), toBytes(t.setable.sound_effects.front().left));
    QCOMPARE(toBytes(cursor.right), toBytes(t.setable.sound_effects.front().right));
    // A right-only sound comes back as its left side.
    const auto &cancel = back.setable.sound_effects.back();
    QCOMPARE(cancel.id, std::string("se_cancel"));
    QCOMPARE(toBytes(cancel.left), toBytes(patternPayload(302, 6)));
    QVERIFY(cancel.right.empty());

    QCOMPARE(back.icontable.icons.size(), std::size_t(3));
    auto icon = back.icontable.icons.begin();
    QCOMPARE(icon->id, std::string("icon_user"));
    QCOMPARE(icon->size, 1200u);
    QCOMPARE(toBytes(icon->src), toBytes(patternPayload(1200, 7)));
    ++icon;
    QCOMPARE(icon->size, 1300u);
    ++icon;
    QVERIFY(icon->id.empty());

    const auto &pointer = back.pointertable.pointers.front();
    QCOMPARE(pointer.id, std::string("pointer_arrow"));
    QCOMPARE(pointer.base_x, 3u);
    QCOMPARE(pointer.base_y, 4u);
    QCOMPARE(pointer.size, 400u);
    QCOMPARE(toBytes(pointer.src), toBytes(patternPayload(400, 10)));
    QCOMPARE(toBytes(back.notification), toBytes(t.notification));
    QCOMPARE(back.notification_size, 600u);

    QCOMPARE(back.bgimagetable.bgimages.size(), std::size_t(2));
    QCOMPARE(toBytes(back.bgimagetable.bgimages.front().hd), toBytes(patternPayload(2000, 12)));
    QVERIFY(back.bgimagetable.bgimages.back().hd.empty());
    QCOMPARE(toBytes(back.bgimagetable.bgimages.back().sd), toBytes(patternPayload(1100, 14)));
    QCOMPARE(back.font_selection, 2u);
    QCOMPARE(back.color_selection, 5u);

    // The theme read back writes the same file again.
    QCOMPARE(build(back, "again.p3t"), readBytes(path));
}

void TestBuild::savingTwiceGivesTheSameBytes() {
    p3tTheme t;
    fill(t);
    const Bytes first = build(t, "first.p3t");
    QVERIFY(!first.empty());
    QCOMPARE(build(t, "second.p3t"), first);
}

void TestBuild::previewOnlyThemeLayout() {
    p3tTheme t;
    t.infotable.info.preview = patternPayload(128 + 1920 * 4, 1);
    t.infotable.info.previewsize = t.infotable.info.preview.size;
    const Bytes file = build(t);
    QVERIFY(!file.empty());
    const p3tHeader h = headerOf(file);
    QCOMPARE(h.magic, p3tMagic);
    QCOMPARE(h.format_version, 0x110u);
    QCOMPARE(h.element_table_offset, 64u);
    QCOMPARE(h.element_table_size, 316u);
    QCOMPARE(h.id_table_offset, 384u);
    QCOMPARE(h.id_table_size, 0u);
    QCOMPARE(h.string_table_offset, 384u);
    QCOMPARE(h.string_table_size, 106u);
    QCOMPARE(h.file_table_offset, 496u);
    QCOMPARE(h.spare_table1_offset, 496u);
    QCOMPARE(h.spare_table1_size, 0u);
    QCOMPARE(h.spare_table2_offset, 496u);
    QCOMPARE(h.spare_table2_size, 0u);
    QCOMPARE(h.reserved0 + h.reserved1, 0u);
    QCOMPARE(file.size(), std::size_t(h.file_table_offset + h.file_table_size));

    const char *names[] = {"theme", "infotable", "info", "previewsize", "preview", "setable",
                           "icontable", "pointertable", "bgimagetable", "font", "selection", "color"};
    const std::uint32_t offsets[] = {0, 6, 16, 21, 33, 41, 49, 59, 72, 85, 90, 100};
    for (int i = 0; i < 12; ++i)
        QCOMPARE(std::string(reinterpret_cast<const char *>(&file[384 + offsets[i]])), std::string(names[i]));

    // Element words: name, attribute count, parent, previous, next, first child, last child.
    auto element = [&](std::uint32_t at, int word) { return wordAt(file, 64 + at + 4 * word); };
    const std::uint32_t none = p3tNone;
    struct Expected { std::uint32_t at, name, count, parent, prev, next, first, last; };
    const Expected expected[] = {
        {0, 0, 0, none, none, none, 28, 272},        {28, 6, 0, 0, none, 116, 56, 56},
        {56, 16, 2, 28, none, none, none, none},      {116, 41, 0, 0, 28, 144, none, none},
        {144, 49, 0, 0, 116, 172, none, none},        {172, 59, 0, 0, 144, 200, none, none},
        {200, 72, 0, 0, 172, 228, none, none},        {228, 85, 1, 0, 200, 272, none, none},
        {272, 100, 1, 0, 228, none, none, none},
    };
    for (const Expected &e : expected) {
        const std::uint32_t words[] = {e.name, e.count, e.parent, e.prev, e.next, e.first, e.last};
        for (int w = 0; w < 7; ++w)
            QVERIFY2(element(e.at, w) == words[w], qPrintable(QString("element %1 word %2").arg(e.at).arg(w)));
    }
    // "previewsize" at 84 and "preview" at 100; both "selection" share string 90.
    QCOMPARE(wordAt(file, 64 + 84), 21u);
    QCOMPARE(wordAt(file, 64 + 84 + 4), 1u);
    QCOMPARE(wordAt(file, 64 + 84 + 8), t.infotable.info.previewsize);
    QCOMPARE(wordAt(file, 64 + 84 + 12), 0u);
    QCOMPARE(wordAt(file, 64 + 100), 33u);
    QCOMPARE(wordAt(file, 64 + 100 + 4), 6u);
    QCOMPARE(wordAt(file, 64 + 100 + 8), 0u);
    QCOMPARE(wordAt(file, 64 + 256), 90u);
    QCOMPARE(wordAt(file, 64 + 300), 90u);

    const std::uint32_t stored = wordAt(file, 64 + 100 + 12);
    QCOMPARE(file[496], std::uint8_t(0x78));
    QCOMPARE(file[497], std::uint8_t(0xDA));
    QCOMPARE(h.file_table_size, align16(stored));
    std::unique_ptr<std::uint8_t[]> plain;
    QCOMPARE(uncompressGIMBuffer(&file[496], stored, plain), int(t.infotable.info.preview.size));
}

void TestBuild::tablesArePaddedAndPayloadsAligned() {
    p3tTheme t;
    fill(t);
    const Bytes file = build(t);
    const p3tHeader h = headerOf(file);
    for (std::uint32_t at : {h.id_table_offset, h.string_table_offset, h.file_table_offset})
        QCOMPARE(at % 16, 0u);
    auto zeroBetween = [&](std::uint32_t from, std::uint32_t to) {
        for (std::uint32_t i = from; i < to; ++i)
            if (file[i] != 0)
                return false;
        return true;
    };
    QVERIFY(zeroBetween(64 + h.element_table_size, h.id_table_offset));
    QVERIFY(zeroBetween(h.id_table_offset + h.id_table_size, h.string_table_offset));
    QVERIFY(zeroBetween(h.string_table_offset + h.string_table_size, h.file_table_offset));

    // Walk the element table: payloads in attribute order, each at a multiple of 16 right
    // after the previous one, zero padded; ids own entries of their own with owner words.
    p3tHeader header;
    p3tStringTable texts, entries;
    p3tElementTable table;
    QCOMPARE(p3tReadTables(scratchPath("build.p3t"), header, texts, entries, table, false), 0);
    std::uint32_t next_payload = 0;
    int id_count = 0;
    for (const auto &[offset, element] : table) {
        for (const auto &attribute : element.attributes) {
            if (attribute.type == p3tFileType) {
                QCOMPARE(attribute.value, next_payload);
                QVERIFY(zeroBetween(h.file_table_offset + attribute.value + attribute.length,
                                    h.file_table_offset + align16(attribute.value + attribute.length)));
                next_payload = align16(attribute.value + attribute.length);
            }
            if (attribute.type == p3tIdType) {
                ++id_count;
                QCOMPARE(wordAt(file, h.id_table_offset + attribute.value), offset);
            }
            if (attribute.type == p3tIntegerType || attribute.type == p3tIdType)
                QCOMPARE(attribute.length, 0u);
        }
    }
    QCOMPARE(next_payload, h.file_table_size);
    // en, fr, two sounds, three icons of which one has no id, one pointer.
    QCOMPARE(id_count, 2 + 2 + 2 + 1);
    QCOMPARE(entries.size(), std::size_t(7));
}

void TestBuild::incompressibleImagesAreStillStored() {
    p3tTheme t;
    p3tBuffer noise = p3tBuffer::allocate(5000);
    std::uint32_t state = 1;
    for (std::uint32_t i = 0; i < 5000; ++i) {
        state = state * 1664525u + 1013904223u;
        noise.bytes()[i] = std::uint8_t(state >> 24);
    }
    const Bytes original = toBytes(noise);
    t.icontable.icons.push_back({std::move(noise), "icon_user", 5000});
    const std::string path = scratchPath("noise.p3t");
    QCOMPARE(p3tBuild(path, t), 0);
    p3tTheme back;
    QCOMPARE(p3tRip(path, back), 0);
    QCOMPARE(toBytes(back.icontable.icons.front().src), original);
}

void TestBuild::failedSaveKeepsTheOldFile() {
    p3tTheme t;
    fill(t);
    const std::string path = scratchPath("kept.p3t");
    const Bytes old = {'o', 'l', 'd'};
    writeBytes(path, old);
    // A folder that does not exist, and a file standing where a folder should be.
    QCOMPARE(p3tBuild(scratchPath("no-such-folder/theme.p3t"), t), 1);
    QCOMPARE(p3tBuild(path + "/theme.p3t", t), 1);
    QCOMPARE(readBytes(path), old);
    // Writes that fail half way (the file-size limit stands in for a full disk): the old
    // file stays whole and no temporary file is left behind.
    rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 2000;
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const int status = p3tBuild(path, t);
    setrlimit(RLIMIT_FSIZE, &saved);
    QCOMPARE(status, 1);
    QCOMPARE(readBytes(path), old);
    QCOMPARE(QDir(QFileInfo(QString::fromStdString(path)).path()).entryList({"kept.p3t.*"}, QDir::Files).size(), 0);
}

void TestBuild::savedFileKeepsTheModeOfTheOldOne() {
    p3tTheme t;
    fill(t);
    const std::string path = scratchPath("mode.p3t");
    writeBytes(path, {'x'});
    chmod(path.c_str(), 0640);
    QCOMPARE(p3tBuild(path, t), 0);
    struct stat info;
    QCOMPARE(stat(path.c_str(), &info), 0);
    QCOMPARE(int(info.st_mode & 0777), 0640);
}

QTEST_APPLESS_MAIN(TestBuild)
#include "test_build.moc"
