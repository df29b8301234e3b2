// SPDX-License-Identifier: MIT
#include "tests/support/support.h"
#include "theme/container.h"
#include "theme/diagnostics.h"
#include "theme/gim.h"
#include "theme/p3t.h"
#include "theme/reasons.h"
#include "theme/storedStreams.h"

#include <QtTest>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <optional>
#include <set>
#include <thread>
#include <utility>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Checks the theme writer against the reader and against the bytes on disk: table layout, padding,
// shared strings, failed saves and the reuse of stored image streams. The layout tests fill a
// theme, save it with build() into the scratch folder and look at the returned bytes, which are
// empty when the save failed; headerOf() gives them the table offsets. The stream tests start from
// a file made by otherWritersFile() and read it through keptStreams, which must stay alive from
// rip to build, as it holds what a save needs to write the old streams again.
byteVector build(const p3tTheme &t, const std::string &name = "build.p3t") {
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
    // The fields in order are locale, comment, name, author, url, version and genre. Only a name
    // is given here, so the record also tests texts that are not there.
    t.infotable.localized_infos.push_back({"en", "", "English", "", "", "", ""});
    t.infotable.localized_infos.push_back({"jp", "", "", "", "", "", ""});  // left out
    t.infotable.localized_infos.push_back({"fr", "c", "n", "a", "u", "v", "g"});
    t.setable.sound_effects.push_back({"se_cursor", patternPayload(300, 4), patternPayload(301, 5)});
    // A sound with only a right side must not come back as a left one.
    t.setable.sound_effects.push_back({"se_cancel", {}, patternPayload(302, 6)});
    t.setable.sound_effects.push_back({"se_decide", {}, {}});  // left out
    t.icontable.icons.push_back({patternPayload(1200, 7), "icon_user", 1200});
    t.icontable.icons.push_back({{}, "icon_tv", 0});  // left out
    // The same id as the first icon: ids are not merged, so both must come back, told apart by
    // their sizes.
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

p3tHeader headerOf(const byteVector &file) {
    // Too short a file, such as the empty one a failed build gives, yields a default header
    // instead of a read past the end.
    return file.size() < p3tHeaderSize ? p3tHeader{} : p3tHeaderFromBytes(file.data());
}

// The bytes at a stream's place in its file.
// Where a theme read for a test keeps the streams its GIMs were stored as: in memory, or
// as places in the file that a save reads again.
enum class streamsKept { inMemory, inFile };

// Keeps the streams of one read until a save. rip fills one of the two stores and leaves the other
// alone; has asks both, and build hands over the one that was filled. Use an object for one file
// only, since build can pass on a single store.
struct keptStreams {
    p3tStoredStreams memory;
    p3tStreamsInFile file;

    int rip(const std::string &path, p3tTheme &t, streamsKept where) {
        return where == streamsKept::inMemory ? p3tRip(path, t, {.streams = &memory})
                                              : p3tRip(path, t, {.streams_in_file = &file});
    }
    bool has(const p3tGIM &gim) const { return memory.of(gim) || file.of(gim); }
    int build(const std::string &path, const p3tTheme &t) const {
        // Read before the writer starts, so the streams are in memory when the save replaces the
        // file they come from.
        const p3tStoredStreams reread = file.reread(t);
        // An empty memory store means that the file store was used or that nothing was kept in
        // memory; in the latter case reread holds nothing either and the images are deflated anew.
        return writeTheme(path, t, memory.empty() ? &reread : &memory) ? p3tOk : p3tBuildFailed;
    }
};
}  // namespace

namespace {
// A file of another writer: icons whose streams `encode` made, and a sound.
byteVector otherWritersFile(const std::vector<byteVector> &images, byteVector (*encode)(const byteVector &)) {
    // The elements carry no tree links, as rawP3T leaves them p3tNone, and the reader still has to
    // find them.
    rawP3T raw;
    const std::uint32_t icon = raw.string("icon"), src = raw.string("src"), id = raw.string("id");
    const std::uint32_t size = raw.string("size"), se = raw.string("se"), left = raw.string("left");
    for (std::size_t i = 0; i < images.size(); ++i) {
        const byteVector stream = encode(images[i]);
        // The element comes first, as the id entry needs its offset as owner. Its count of 3 must
        // match the attribute calls below.
        const std::uint32_t at = raw.element(icon, 3);
        // The length is that of the deflated stream, while the size attribute holds the plain
        // image's byte count.
        raw.attribute(src, p3tFileType, raw.file(stream), std::uint32_t(stream.size()));
        raw.attribute(id, p3tIdType, raw.id("icon_" + std::to_string(i), at), 0);
        raw.attribute(size, p3tIntegerType, std::uint32_t(images[i].size()), 0);
    }
    // The sound is stored as it is, so storedStreams passes over it and lists only the images.
    const byteVector vag = toBytes(patternPayload(300, 9));
    raw.element(se, 1);
    raw.attribute(left, p3tFileType, raw.file(vag), std::uint32_t(vag.size()));
    return raw.bytes();
}
}  // namespace

class TestBuild : public QObject {
    Q_OBJECT

private slots:
    void roundTripGivesBackTheTheme();
    void savingTwiceGivesTheSameBytes();
    void everyTextIsWrittenOnce();
    void layoutsOnThreadsAgree();
    void previewOnlyThemeLayout();
    void tablesArePaddedAndPayloadsAligned();
    void incompressibleImagesAreStillStored();
    void failedSaveKeepsTheOldFile();
    void savedFileKeepsTheModeOfTheOldOne();
    void themeBeyondFourGiBFails();
    void fullThemeIsWrittenByteForByte();
    void untouchedImagesKeepTheirStoredStreams_data();
    void untouchedImagesKeepTheirStoredStreams();
    void streamsLeftInTheFileAreCheckedWhenSaved_data();
    void streamsLeftInTheFileAreCheckedWhenSaved();
    void storedStreamGoesWithAnyChange_data();
    void storedStreamGoesWithAnyChange();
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

    // Three were given; the one with a locale and no text is left out.
    QCOMPARE(back.infotable.localized_infos.size(), std::size_t(2));
    QCOMPARE(back.infotable.localized_infos.front().locale, std::string("en"));
    QCOMPARE(back.infotable.localized_infos.front().name, std::string("English"));
    const auto &fr = back.infotable.localized_infos.back();
    // Each field of this record is a letter of its own, so swapped or lost fields would change the
    // joined text.
    QCOMPARE(fr.locale + fr.comment + fr.name + fr.author + fr.url + fr.version + fr.genre, std::string("frcnauvg"));

    QCOMPARE(back.setable.sound_effects.size(), std::size_t(2));
    const auto &cursor = back.setable.sound_effects.front();
    QCOMPARE(toBytes(cursor.left), toBytes(t.setable.sound_effects.front().left));
    QCOMPARE(toBytes(cursor.right), toBytes(t.setable.sound_effects.front().right));
    // A one-sided sound keeps its side.
    const auto &cancel = back.setable.sound_effects.back();
    QCOMPARE(cancel.id, std::string("se_cancel"));
    QCOMPARE(toBytes(cancel.right), toBytes(patternPayload(302, 6)));
    QVERIFY(cancel.left.empty());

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
    // Of three pairs the empty one is gone, so back() is the pair that has only an sd picture.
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
    const byteVector first = build(t, "first.p3t");
    QVERIFY(!first.empty());
    // The two files have different names, so neither the path nor the time of saving may reach the
    // bytes.
    QCOMPARE(build(t, "second.p3t"), first);
}

namespace {
// Many records whose texts are their own, beside texts that every record shares and one
// that is also an attribute's name.
void fillLocalized(p3tTheme &t, std::size_t records) {
    for (std::size_t i = 0; i < records; ++i) {
        const std::string n = std::to_string(i);
        // Record 0 gets l0, comment 0, name, author 0, no url, 1.0 and genre 0; record 1 has the
        // genre Art, shared by all odd records.
        t.infotable.localized_infos.push_back(
            {"l" + n, "comment " + n, "name", "author " + n, "", "1.0", i % 2 ? "Art" : "genre " + n});
    }
}
}  // namespace

// The string table holds each text once, at the offset where the one before it ends, however
// many records name it.
void TestBuild::everyTextIsWrittenOnce() {
    p3tTheme t;
    constexpr std::size_t records = 5000;
    fillLocalized(t, records);
    const byteVector file = build(t, "texts.p3t");
    QVERIFY(!file.empty());
    const p3tHeader h = headerOf(file);
    std::vector<std::string> written;
    // Each text ends with a zero byte, so the next begins at its length plus 1. A gap between two
    // texts would show up as an empty string, which is not among those expected.
    for (std::uint32_t at = 0; at < h.string_table_size;) {
        const auto *text = reinterpret_cast<const char *>(file.data() + h.string_table_offset + at);
        written.emplace_back(text);
        at += std::uint32_t(written.back().size()) + 1;
    }
    // Locales are missing here because they are stored as ids, not as strings; url is missing
    // because no record has one, and an empty text writes no attribute.
    std::set<std::string> expected = {
        "theme",        "infotable", "info",  "localizedinfo", "setable", "icontable", "pointertable",
        "bgimagetable", "font",      "color", "selection",     "locale",  "comment",   "name",
        "author",       "version",   "genre", "1.0",           "Art"};
    // 5000 comments, 5000 authors and 2500 genres join the 19 texts above, 12519 in all.
    for (std::size_t i = 0; i < records; ++i) {
        expected.insert("comment " + std::to_string(i));
        expected.insert("author " + std::to_string(i));
        if (i % 2 == 0)
            expected.insert("genre " + std::to_string(i));
    }
    QCOMPARE(std::set<std::string>(written.begin(), written.end()), expected);
    QCOMPARE(written.size(), expected.size());

    // Every text attribute names the text it was given.
    p3tTheme back;
    QCOMPARE(p3tRip(scratchPath("texts.p3t"), back), 0);
    QCOMPARE(back.infotable.localized_infos.size(), records);
    auto record = t.infotable.localized_infos.begin();
    for (const p3tLocalizedInfoElement &read : back.infotable.localized_infos) {
        const p3tLocalizedInfoElement &given = *record++;
        QCOMPARE(read.locale + "|" + read.comment + "|" + read.name + "|" + read.author + "|" + read.genre,
                 given.locale + "|" + given.comment + "|" + given.name + "|" + given.author + "|" + given.genre);
    }
}

// Each build has a writer of its own: layouts made side by side are those made one at a time.
void TestBuild::layoutsOnThreadsAgree() {
    p3tTheme t;
    fillLocalized(t, 2000);
    fill(t);
    p3tStringTable strings, ids;
    p3tElementTable elements;
    p3tBuildLayout(t, strings, ids, elements);
    constexpr int threads = 6;
    // Sized before the threads start, so each writes into a slot of its own and no vector grows
    // meanwhile. The theme is shared, so a layout must only read it.
    std::vector<p3tStringTable> side_strings(threads), side_ids(threads);
    std::vector<p3tElementTable> side_elements(threads);
    std::vector<std::thread> running;
    for (int i = 0; i < threads; ++i)
        running.emplace_back([&, i] { p3tBuildLayout(t, side_strings[i], side_ids[i], side_elements[i]); });
    // All must be joined before a result is looked at, and before a failing check can return, as a
    // std::thread destroyed while joinable ends the program.
    for (std::thread &thread : running)
        thread.join();
    for (int i = 0; i < threads; ++i) {
        QVERIFY(side_strings[i] == strings);
        QVERIFY(side_ids[i] == ids);
        QCOMPARE(side_elements[i].size(), elements.size());
        auto other = side_elements[i].begin();
        for (const auto &[offset, element] : elements) {
            const auto &[other_offset, other_element] = *other++;
            QCOMPARE(other_offset, offset);
            QCOMPARE(other_element.name, element.name);
            QCOMPARE(other_element.attribute_count, element.attribute_count);
        }
    }
}

void TestBuild::previewOnlyThemeLayout() {
    p3tTheme t;
    t.infotable.info.preview = patternPayload(128 + 1920 * 4, 1);
    t.infotable.info.previewsize = t.infotable.info.preview.size;
    const byteVector file = build(t);
    QVERIFY(!file.empty());
    const p3tHeader h = headerOf(file);
    QCOMPARE(h.magic, p3tMagic);
    QCOMPARE(h.format_version, 0x110u);
    QCOMPARE(h.element_table_offset, 64u);
    // Nine elements of 28 bytes and four attributes of 16: 252 + 64 = 316.
    QCOMPARE(h.element_table_size, 316u);
    // 64 + 316 = 380, rounded up to 384. The id table is empty, so the strings start at the same
    // offset.
    QCOMPARE(h.id_table_offset, 384u);
    QCOMPARE(h.id_table_size, 0u);
    QCOMPARE(h.string_table_offset, 384u);
    QCOMPARE(h.string_table_size, 106u);
    // 384 + 106 = 490, rounded up to 496; the two empty spare tables point there too.
    QCOMPARE(h.file_table_offset, 496u);
    QCOMPARE(h.spare_table1_offset, 496u);
    QCOMPARE(h.spare_table1_size, 0u);
    QCOMPARE(h.spare_table2_offset, 496u);
    QCOMPARE(h.spare_table2_size, 0u);
    QCOMPARE(h.reserved0 + h.reserved1, 0u);
    QCOMPARE(file.size(), std::size_t(h.file_table_offset + h.file_table_size));

    const char *names[] = {"theme",     "infotable",    "info",         "previewsize", "preview",   "setable",
                           "icontable", "pointertable", "bgimagetable", "font",        "selection", "color"};
    // Each offset is the one before plus the text's length and its zero byte: theme takes 6 and
    // infotable 10, so info is at 16. Texts stand in the order of their first use, so selection
    // comes right after font and before color.
    const std::uint32_t offsets[] = {0, 6, 16, 21, 33, 41, 49, 59, 72, 85, 90, 100};
    for (int i = 0; i < 12; ++i)
        QCOMPARE(std::string(reinterpret_cast<const char *>(&file[384 + offsets[i]])), std::string(names[i]));

    // Element words: name, attribute count, parent, previous, next, first child, last child.
    auto element = [&](std::uint32_t at, int word) { return wordAt(file, 64 + at + 4 * word); };
    const std::uint32_t none = p3tNone;
    struct expectedElement {
        std::uint32_t at, name, count, parent, prev, next, first, last;
    };
    // An element's offset is the one before plus 28, and 16 more for each attribute: info at 56
    // has two, so setable is at 56 + 28 + 32 = 116. The root names infotable at 28 and color at
    // 272 as its first and last child.
    const expectedElement expected[] = {
        {0, 0, 0, none, none, none, 28, 272},    {28, 6, 0, 0, none, 116, 56, 56},
        {56, 16, 2, 28, none, none, none, none}, {116, 41, 0, 0, 28, 144, none, none},
        {144, 49, 0, 0, 116, 172, none, none},   {172, 59, 0, 0, 144, 200, none, none},
        {200, 72, 0, 0, 172, 228, none, none},   {228, 85, 1, 0, 200, 272, none, none},
        {272, 100, 1, 0, 228, none, none, none},
    };
    for (const expectedElement &e : expected) {
        const std::uint32_t words[] = {e.name, e.count, e.parent, e.prev, e.next, e.first, e.last};
        // Word w of an element is at byte 64 + its offset + 4 x w: the root's first child, word 5,
        // is at 84.
        for (int w = 0; w < 7; ++w)
            QVERIFY2(element(e.at, w) == words[w], qPrintable(QString("element %1 word %2").arg(e.at).arg(w)));
    }
    // "previewsize" at 84 and "preview" at 100; both "selection" share string 90.
    QCOMPARE(wordAt(file, 64 + 84), 21u);
    // An attribute's four words are name, type, value and length. For a number the value is the
    // number itself and the length is 0; for a payload they are its offset in the file table and
    // its stored length.
    QCOMPARE(wordAt(file, 64 + 84 + 4), 1u);
    QCOMPARE(wordAt(file, 64 + 84 + 8), t.infotable.info.previewsize);
    QCOMPARE(wordAt(file, 64 + 84 + 12), 0u);
    QCOMPARE(wordAt(file, 64 + 100), 33u);
    QCOMPARE(wordAt(file, 64 + 100 + 4), 6u);
    QCOMPARE(wordAt(file, 64 + 100 + 8), 0u);
    // 256 and 300 are the attributes of font at 228 and color at 272, each 28 bytes on.
    QCOMPARE(wordAt(file, 64 + 256), 90u);
    QCOMPARE(wordAt(file, 64 + 300), 90u);

    const std::uint32_t stored = wordAt(file, 64 + 100 + 12);
    // 0x78 0xDA is how a zlib stream made at level 9 begins.
    QCOMPARE(file[496], std::uint8_t(0x78));
    QCOMPARE(file[497], std::uint8_t(0xDA));
    QCOMPARE(h.file_table_size, align16(stored));
    std::unique_ptr<std::uint8_t[]> plain;
    QCOMPARE(uncompressGIMBuffer(&file[496], stored, plain), int(t.infotable.info.preview.size));
}

void TestBuild::tablesArePaddedAndPayloadsAligned() {
    p3tTheme t;
    fill(t);
    const byteVector file = build(t);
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
    QCOMPARE(
        p3tReadTables(scratchPath("build.p3t"), header, texts, entries, table, {.payloads = p3tPayloadRead::stored}),
        0);
    std::uint32_t next_payload = 0;
    int id_count = 0;
    for (const auto &[offset, element] : table) {
        for (const auto &attribute : element.attributes) {
            if (attribute.type == p3tFileType) {
                // The first payload must be at 0 and each later one right where the padding of the
                // one before ends, so a gap or a payload stored out of order fails.
                QCOMPARE(attribute.value, next_payload);
                QVERIFY(zeroBetween(h.file_table_offset + attribute.value + attribute.length,
                                    h.file_table_offset + align16(attribute.value + attribute.length)));
                next_payload = align16(attribute.value + attribute.length);
            }
            if (attribute.type == p3tIdType) {
                ++id_count;
                // An id entry begins with the offset of the element it belongs to.
                QCOMPARE(wordAt(file, h.id_table_offset + attribute.value), offset);
            }
            if (attribute.type == p3tIntegerType || attribute.type == p3tIdType)
                QCOMPARE(attribute.length, 0u);
        }
    }
    // The last payload's padded end is the end of the file table, so nothing follows it.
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
        // The top byte of each step looks random, so deflate finds next to nothing to shorten and
        // the stream can come out longer than the image.
        noise.bytes()[i] = std::uint8_t(state >> 24);
    }
    const byteVector original = toBytes(noise);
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
    const byteVector old = {'o', 'l', 'd'};
    writeBytes(path, old);
    // A folder that does not exist, and a file standing where a folder should be.
    const auto reasonOf = [](const p3tStatus &status) {
        return status ? QString() : QString::fromStdString(reasonText(status.error().reason));
    };
    QCOMPARE(reasonOf(writeTheme(scratchPath("no-such-folder/theme.p3t"), t)), QString("No such file or directory"));
    QCOMPARE(reasonOf(writeTheme(path + "/theme.p3t", t)), QString("Not a directory"));
    QCOMPARE(readBytes(path), old);
    // Writes that fail half way (the file-size limit stands in for a full disk): the old
    // file stays whole and no temporary file is left behind.
    rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // Only the soft limit is lowered, as an ordinary process cannot raise a hard limit again.
    small.rlim_cur = 2000;
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const p3tStatus status = writeTheme(path, t);
    // Put back before the checks, since a failing QCOMPARE returns at once and would leave the
    // limit on for the rest of the run.
    setrlimit(RLIMIT_FSIZE, &saved);
    QCOMPARE(reasonOf(status), QString("File too large"));
    QCOMPARE(readBytes(path), old);
    // Searches the whole scratch folder, so a file left by an earlier test in this run would fail
    // here too.
    QCOMPARE(
        QDir(QFileInfo(QString::fromStdString(path)).path()).entryList({".p3t-*"}, QDir::Files | QDir::Hidden).size(),
        0);
    // A save given up from another thread leaves the same: the old file and nothing beside it.
    const std::atomic<bool> cancelled{true};
    QCOMPARE(reasonOf(writeTheme(path, t, nullptr, &cancelled)), QString("the save was cancelled"));
    QCOMPARE(readBytes(path), old);
    QCOMPARE(
        QDir(QFileInfo(QString::fromStdString(path)).path()).entryList({".p3t-*"}, QDir::Files | QDir::Hidden).size(),
        0);
    // With the flag false the same call goes through, which shows that the flag, and not the
    // call's other arguments, stopped the save.
    const std::atomic<bool> going_on{false};
    QVERIFY(writeTheme(path, t, nullptr, &going_on));
    QVERIFY(readBytes(path) != old);
}

void TestBuild::savedFileKeepsTheModeOfTheOldOne() {
    p3tTheme t;
    fill(t);
    const std::string path = scratchPath("mode.p3t");
    writeBytes(path, {'x'});
    // chmod is not cut by the umask as a mode given at creation is, so the file starts with
    // exactly 0640.
    chmod(path.c_str(), 0640);
    QCOMPARE(p3tBuild(path, t), 0);
    struct stat info;
    QCOMPARE(stat(path.c_str(), &info), 0);
    QCOMPARE(int(info.st_mode & 0777), 0640);
}

void TestBuild::themeBeyondFourGiBFails() {
    // The file's offsets are 32-bit words: two backgrounds of 2.2 GB each cannot be
    // addressed. The build says so before it writes or even touches their bytes, so the
    // memory is only reserved, never used.
    constexpr std::uint32_t half = 2200u * 1000u * 1000u;
    p3tTheme t;
    p3tBGImageElement pair;
    try {
        // Each size, 2200000000, still fits in 32 bits; their sum, 4400000000, is above
        // 4294967296.
        pair.hd = p3tBuffer::allocate(half);
        pair.sd = p3tBuffer::allocate(half);
    } catch (const std::bad_alloc &) {
        // Running short of address space says nothing about the writer, so the test is skipped,
        // not failed.
        QSKIP("this machine cannot reserve 4.4 GB of address space");
    }
    t.bgimagetable.bgimages.push_back(std::move(pair));
    const std::string path = scratchPath("four-gib.p3t");
    const byteVector old = {'o', 'l', 'd'};
    writeBytes(path, old);
    const p3tStatus built = writeTheme(path, t);
    QVERIFY(!built);
    QCOMPARE(built.error().kind, p3tErrorKind::tooLarge);
    QCOMPARE(QString::fromStdString(reasonText(built.error().reason)),
             QString("the theme needs more than 4 GiB, more than a theme file can address"));
    QCOMPARE(readBytes(path), old);
}

// Every element kind and every attribute, written as the writer has always written them:
// a change of attribute order, of a tree link, of the string table's order or of the
// padding shows here as the first byte that differs. The fixture is the file itself;
// P3T_WRITE_FIXTURES=1 writes it anew after a deliberate change of the layout.
void TestBuild::fullThemeIsWrittenByteForByte() {
    p3tTheme t;
    fill(t);
    // A second pointer gives the pointers a previous and a next link to check.
    t.pointertable.pointers.push_back({12, patternPayload(450, 15), 450, "pointer_hand", 13});
    const byteVector written = build(t, "full-theme.p3t");
    QVERIFY(!written.empty());
    const std::string fixture = P3T_THEME_DATA "/full-theme.p3t";
    if (qEnvironmentVariableIsSet("P3T_WRITE_FIXTURES"))
        QVERIFY(writeBytes(fixture, written));
    // Read after a possible rewrite, so a run with the variable set compares the file with itself
    // and passes.
    const byteVector expected = readBytes(fixture);
    QVERIFY2(!expected.empty(), "the fixture full-theme.p3t is missing");
    // This form of mismatch stops at the end of the shorter range, so a file that is merely cut
    // off or longer differs at that point.
    const auto differs = std::mismatch(written.begin(), written.end(), expected.begin(), expected.end());
    if (differs.first != written.end() || differs.second != expected.end()) {
        const auto at = std::size_t(differs.first - written.begin());
        const p3tHeader h = headerOf(expected);
        // The tables lie in this order, so the first offset above the byte names its part. The
        // offsets come from the fixture's header, not from the new file's.
        const char *part = at < p3tHeaderSize           ? "header"
                           : at < h.id_table_offset     ? "element table"
                           : at < h.string_table_offset ? "id table"
                           : at < h.file_table_offset   ? "string table"
                                                        : "file table";
        QFAIL(qPrintable(QString("the file differs from the fixture first at byte 0x%1 (%2); %3 bytes "
                                 "written, %4 expected")
                             .arg(at, 0, 16)
                             .arg(part)
                             .arg(written.size())
                             .arg(expected.size())));
    }
}

QTEST_APPLESS_MAIN(TestBuild)
#include "test_build.moc"

using streamEncoder = byteVector (*)(const byteVector &);
Q_DECLARE_METATYPE(streamEncoder)
Q_DECLARE_METATYPE(streamsKept)

void TestBuild::untouchedImagesKeepTheirStoredStreams_data() {
    QTest::addColumn<streamEncoder>("encode");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<streamsKept>("where");
    // Each encoding is tried with both ways of keeping streams, two sets of four rows.
    for (const auto &[name_of_where, where] :
         {std::pair("in memory", streamsKept::inMemory), std::pair("in the file", streamsKept::inFile)}) {
        const auto row = [name_of_where = name_of_where](const char *name) -> QTestData & {
            return QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(name, name_of_where)));
        };
        row("level 1") << streamEncoder([](const byteVector &b) { return zlibCompress(b, 1); }) << true << where;
        row("level 6") << streamEncoder([](const byteVector &b) { return zlibCompress(b, 6); }) << true << where;
        row("stored blocks") << streamEncoder([](const byteVector &b) { return zlibCompress(b, 0); }) << true << where;
        // Bytes after the end of the stream are no part of it: the writer makes its own.
        row("trailing bytes") << streamEncoder([](const byteVector &b) {
            // The stored length counts the three extra bytes, so the payload is longer than the
            // stream in it and kept is false.
            byteVector stream = zlibCompress(b, 1);
            stream.insert(stream.end(), {1, 2, 3});
            return stream;
        }) << false << where;
    }
}

void TestBuild::untouchedImagesKeepTheirStoredStreams() {
    QFETCH(streamEncoder, encode);
    QFETCH(bool, kept);
    QFETCH(streamsKept, where);
    // Three different shapes: 30 is no multiple of 4, so that GIM's rows are padded.
    const std::vector<byteVector> images = {toBytes(gimPayload(64, 64, 1)), toBytes(gimPayload(30, 17, 2)),
                                            toBytes(gimPayload(128, 32, 3))};
    const std::string path = scratchPath("other.p3t");
    QVERIFY(writeBytes(path, otherWritersFile(images, encode)));
    const std::vector<byteVector> original = storedStreams(path);
    QCOMPARE(original.size(), images.size());

    p3tTheme t;
    keptStreams streams;
    QCOMPARE(streams.rip(path, t, where), 0);
    QCOMPARE(streams.has(t.icontable.icons.front().src), kept);
    const std::string saved = scratchPath("other-saved.p3t");
    QCOMPARE(streams.build(saved, t), 0);
    // Kept streams must come out byte for byte as the other writer made them, the rest as
    // zlibCompress makes them at its default level 9.
    std::vector<byteVector> expected;
    for (std::size_t i = 0; i < images.size(); ++i)
        expected.push_back(kept ? original[i] : zlibCompress(images[i]));
    QCOMPARE(storedStreams(saved), expected);
    // Without its streams, the theme is deflated anew.
    QCOMPARE(p3tBuild(saved, t), 0);
    QCOMPARE(storedStreams(saved),
             std::vector<byteVector>({zlibCompress(images[0]), zlibCompress(images[1]), zlibCompress(images[2])}));

    // A changed image, and only that one, is deflated again at level 9.
    p3tGIM &changed = std::next(t.icontable.icons.begin())->src;
    byteVector bytes = toBytes(changed);
    // Byte 200 lies behind the 128-byte header, in the pixels, so the image stays a GIM of the
    // same size.
    bytes[200] ^= 0x5A;
    // The change is made by putting in a new buffer, so the handle no longer holds the bytes that
    // were read.
    changed = p3tBuffer::copyOf(bytes.data(), bytes.size());
    expected[1] = zlibCompress(bytes);
    QCOMPARE(streams.build(saved, t), 0);
    QCOMPARE(storedStreams(saved), expected);
    QCOMPARE(expected[1][0], std::uint8_t(0x78));
    QCOMPARE(expected[1][1], std::uint8_t(0xDA));

    p3tTheme back;
    QCOMPARE(p3tRip(saved, back), 0);
    std::size_t i = 0;
    // i++ moves on before images[i - 1] is read, so that index is the current icon's: for the
    // third icon, 2 is compared with 1, i becomes 3 and images[2] is read.
    for (const p3tIconElement &icon : back.icontable.icons)
        QCOMPARE(toBytes(icon.src), i++ == 1 ? bytes : images[i - 1]);
}

// A file that changes after it was read, its streams left in it: a save writes each stream
// the file still holds as it was read, deflates the others anew, and the file saved over
// itself is still the one its streams are read from.
void TestBuild::streamsLeftInTheFileAreCheckedWhenSaved_data() {
    QTest::addColumn<int>("change");
    QTest::newRow("saved over itself") << 0;
    QTest::newRow("one stream overwritten in place") << 1;
    QTest::newRow("cut short") << 2;
    QTest::newRow("forged with its length and CRC-32") << 3;
}

void TestBuild::streamsLeftInTheFileAreCheckedWhenSaved() {
    QFETCH(int, change);
    const std::vector<byteVector> images = {toBytes(gimPayload(64, 64, 4)), toBytes(gimPayload(48, 20, 5))};
    const std::string path = scratchPath("left.p3t");
    // Level 1 streams differ from the level 9 ones the writer makes, so the comparison shows which
    // of the two was written.
    const byteVector file = otherWritersFile(images, [](const byteVector &b) { return zlibCompress(b, 1); });
    QVERIFY(writeBytes(path, file));
    const std::vector<byteVector> original = storedStreams(path);
    p3tTheme t;
    keptStreams streams;
    QCOMPARE(streams.rip(path, t, streamsKept::inFile), 0);

    std::vector<byteVector> expected = original;
    if (change == 0) {
        // This first save replaces the file the streams are in; the save to another path below
        // then shows that they can still be found.
        QCOMPARE(streams.build(path, t), 0);
        QCOMPARE(storedStreams(path), expected);
    } else {
        // Changed in place, as a tool that writes over a file does.
        const p3tStreamPlace *place = streams.file.of(t.icontable.icons.back().src);
        QVERIFY(place);
        std::FILE *out = std::fopen(path.c_str(), "r+b");
        QVERIFY(out);
        if (change == 1) {
            // The middle byte of the stream; XOR with 0x5A always changes it, as 0x5A is not 0.
            const std::uint64_t at = place->offset + place->count / 2;
            QCOMPARE(std::fseek(out, long(at), SEEK_SET), 0);
            QCOMPARE(std::fputc(0x5A ^ file[at], out), 0x5A ^ file[at]);
        } else if (change == 3) {
            // The forged stream keeps its length, its first two bytes and its last four. The bytes
            // between are overwritten, and keepCrc32 then sets the four before the last four so
            // that the CRC-32 is the old one: a check of length and CRC-32 alone would take it for
            // the stream that was read.
            byteVector forged(file.begin() + std::ptrdiff_t(place->offset),
                              file.begin() + std::ptrdiff_t(place->offset + place->count));
            const std::uint32_t crc = crc32Of(forged);
            std::fill(forged.begin() + 2, forged.end() - 8, std::uint8_t(0x33));
            keepCrc32(forged, forged.size() - 8, crc);
            QCOMPARE(crc32Of(forged), crc);
            QCOMPARE(std::fseek(out, long(place->offset), SEEK_SET), 0);
            QCOMPARE(std::fwrite(forged.data(), 1, forged.size(), out), forged.size());
        } else {
            // Only 4 bytes of the last icon's stream stay. The first icon's stream lies before it
            // and is still whole.
            QCOMPARE(ftruncate(fileno(out), off_t(place->offset + 4)), 0);
        }
        expected.back() = zlibCompress(images.back());
        // Closing writes out what the C stream still buffers, which has to be in the file before
        // the save reads it.
        std::fclose(out);
    }
    const std::string saved = scratchPath("left-saved.p3t");
    QCOMPARE(streams.build(saved, t), 0);
    QCOMPARE(storedStreams(saved), expected);
    // The theme holds the inflated images, so damage to the file must not change a pixel.
    p3tTheme back;
    QCOMPARE(p3tRip(saved, back), 0);
    std::size_t i = 0;
    for (const p3tIconElement &icon : back.icontable.icons)
        QCOMPARE(toBytes(icon.src), images[i++]);
}

// A change to a GIM read with its stream; it returns the handle that holds the GIM's
// bytes afterwards when they moved to another.
using gimChange = p3tGIM *(*)(p3tTheme &t, p3tGIM &gim);
Q_DECLARE_METATYPE(gimChange)

void TestBuild::storedStreamGoesWithAnyChange_data() {
    QTest::addColumn<gimChange>("change");
    QTest::addColumn<streamsKept>("where");
    const std::pair<const char *, gimChange> changes[] = {
        {"released",
         [](p3tTheme &, p3tGIM &gim) -> p3tGIM * {
             gim.release();
             return nullptr;
         }},
        {"replaced by another image",
         [](p3tTheme &, p3tGIM &gim) -> p3tGIM * {
             gim = gimPayload(32, 32, 8);
             return nullptr;
         }},
        // Its bytes let go, another picture of the same size in their place.
        {"released, then replaced by one of its size",
         [](p3tTheme &, p3tGIM &gim) -> p3tGIM * {
             gim.release();
             // 32 x 32 again makes 4224 bytes, so the allocator may hand out the address just
             // freed. A stream found by address and size alone would then be written for the wrong
             // picture.
             gim = gimPayload(32, 32, 9);
             return nullptr;
         }},
        {"moved to another handle",
         [](p3tTheme &t, p3tGIM &gim) -> p3tGIM * {
             t.notification = std::move(gim);
             return &t.notification;
         }},
    };
    for (const auto &[name, change] : changes) {
        QTest::newRow(qPrintable(QStringLiteral("%1, in memory").arg(name))) << change << streamsKept::inMemory;
        QTest::newRow(qPrintable(QStringLiteral("%1, in the file").arg(name))) << change << streamsKept::inFile;
    }
}

void TestBuild::storedStreamGoesWithAnyChange() {
    QFETCH(gimChange, change);
    QFETCH(streamsKept, where);
    const byteVector image = toBytes(gimPayload(32, 32, 7));
    const std::string path = scratchPath("change.p3t");
    QVERIFY(writeBytes(path, otherWritersFile({image}, [](const byteVector &b) { return zlibCompress(b, 1); })));
    p3tTheme t;
    keptStreams streams;
    QCOMPARE(streams.rip(path, t, where), 0);
    // A reference to the slot in the theme, so that it still names the icon's handle after the
    // change.
    p3tGIM &gim = t.icontable.icons.front().src;
    QVERIFY(streams.has(gim));
    const p3tGIM *moved = change(t, gim);
    // Whatever the change, the slot no longer holds the bytes that the stream stands for.
    QVERIFY(!streams.has(gim));
    if (moved) {
        // The stream goes along with the bytes it stands for.
        QVERIFY(streams.has(*moved));
        const std::string saved = scratchPath("change-saved.p3t");
        QCOMPARE(streams.build(saved, t), 0);
        // One stream is expected, the notification's, at level 1 as it was read; the icon's slot
        // has given its bytes away.
        QCOMPARE(storedStreams(saved), std::vector<byteVector>{zlibCompress(image, 1)});
    }
}
