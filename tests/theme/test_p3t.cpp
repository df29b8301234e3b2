// SPDX-License-Identifier: MIT
#include "tests/support/support.h"
#include "theme/p3t.h"
#include "theme/sha256.h"
#include "theme/textFormat.h"

#include <QtTest>

// Exercises the theme container, its string table, the SHA-256 function and the UTF-8 check
// without an application object. The container cases fill the lists of a fresh p3tTheme by hand; a
// lookup gives an optional that holds an iterator, hence the double dereference to reach an entry.
// The digest and UTF-8 cases are driven by tables: Qt runs the slot ending in _data first, then
// the test slot once for each row, which fetches its columns by name.
class TestP3t : public QObject {
    Q_OBJECT

private slots:
    void utf8SequencesAreJudgedByTheirCodePoint_data();
    void utf8SequencesAreJudgedByTheirCodePoint();
    void sha256GivesTheKnownDigests_data();
    void sha256GivesTheKnownDigests();
    void lookupsFindTheFirstExactMatch();
    void lookupsInEmptyListsFindNothing();
    void positionsSurviveOtherEdits();
    void clearReleasesEverything();
    void stringTableActsAsAnOrderedMap();
};

void TestP3t::lookupsFindTheFirstExactMatch() {
    p3tTheme t;
    // Two entries share an id and differ in size, so a found size of 10 proves that the first one
    // wins.
    t.icontable.icons.push_back({patternPayload(10, 1), "icon_user", 10});
    t.icontable.icons.push_back({patternPayload(20, 2), "icon_user", 20});
    t.icontable.icons.push_back({{}, "icon_tv", 0});

    const auto found = t.findIcon("icon_user");
    QVERIFY(found.has_value());
    QCOMPARE((*found)->size, 10u);
    // Near misses: another case, a prefix and a trailing space must all fail to match.
    QVERIFY(!t.findIcon("ICON_USER").has_value());
    QVERIFY(!t.findIcon("icon_use").has_value());
    QVERIFY(!t.findIcon("icon_user ").has_value());

    // "jp" stands first and has a name, so a lookup that merely returned the front entry would
    // fail both checks on "en".
    t.infotable.localized_infos.push_back({"jp", "c", "n", "", "", "", ""});
    t.infotable.localized_infos.push_back({"en", "", "", "", "", "", ""});
    const auto en = t.findLocalizedInfo("en");
    QVERIFY(en.has_value());
    QCOMPARE((*en)->locale, std::string("en"));
    QVERIFY((*en)->name.empty());

    t.setable.sound_effects.push_back({"se_cancel", {}, {}});
    QVERIFY(t.findSoundEffect("se_cancel").has_value());
    t.pointertable.pointers.push_back({1, {}, 0, "pointer_arrow", 2});
    QCOMPARE((*t.findPointerIcon("pointer_arrow"))->base_y, 2u);
}

void TestP3t::lookupsInEmptyListsFindNothing() {
    p3tTheme t;
    QVERIFY(!t.findIcon("icon_user").has_value());
    QVERIFY(!t.findSoundEffect("se_cancel").has_value());
    QVERIFY(!t.findPointerIcon("pointer_arrow").has_value());
    QVERIFY(!t.findLocalizedInfo("en").has_value());
    // None is not the end of the list: an unset position never compares equal to one.
    p3tIconPosition none = t.findIcon("x");
    // A position made from end() does hold a value, so it differs from an empty one. Code that
    // compared a lookup with end() would take a miss for a hit; has_value() is the test to use.
    QVERIFY(none != p3tIconPosition(t.icontable.icons.end()));
}

void TestP3t::positionsSurviveOtherEdits() {
    p3tTheme t;
    t.icontable.icons.push_back({patternPayload(8, 1), "icon_a", 8});
    t.icontable.icons.push_back({patternPayload(8, 2), "icon_b", 8});
    // This iterator is kept across an append and the removal of an earlier entry. A container that
    // moves its elements, such as a vector, would invalidate it.
    const auto b = t.findIcon("icon_b");
    // The address is kept too, so that a payload copied elsewhere by the edits is noticed even
    // when its contents are equal.
    const std::uint8_t *bytes = (*b)->src.bytes();
    t.icontable.icons.push_back({patternPayload(8, 3), "icon_c", 8});
    t.icontable.icons.erase(*t.findIcon("icon_a"));
    QCOMPARE((*b)->id, std::string("icon_b"));
    QCOMPARE((*b)->src.bytes(), bytes);
    QCOMPARE(toBytes((*b)->src), toBytes(patternPayload(8, 2)));
}

void TestP3t::clearReleasesEverything() {
    p3tTheme t;
    // A reference into the theme, so the checks after clear() read the live members and not a
    // copy.
    auto &info = t.infotable.info;
    info.comment = "c";
    info.name = "n";
    info.previewsize = 4;
    info.preview = patternPayload(4, 1);
    info.authoricon = patternPayload(4, 2);
    info.authoriconsize = 4;
    info.icon = patternPayload(4, 3);
    info.iconsize = 4;
    info.mtime = "m";
    t.infotable.localized_infos.push_back({"en", "c", "", "", "", "", ""});
    t.setable.sound_effects.push_back({"se_cursor", patternPayload(3, 4), patternPayload(3, 5)});
    t.setable.sound_effects.push_back({"se_cancel", patternPayload(3, 6), {}});
    t.icontable.icons.push_back({patternPayload(5, 7), "icon_user", 5});
    t.pointertable.pointers.push_back({1, patternPayload(5, 8), 5, "pointer_arrow", 1});
    t.notification = patternPayload(9, 9);
    t.notification_size = 9;
    t.bgimagetable.bgimages.push_back({patternPayload(6, 10), patternPayload(6, 11)});
    t.font_selection = 3;
    t.color_selection = 4;

    // The second round clears a theme that is already empty, which must work and leave the same
    // state.
    for (int round = 0; round < 2; ++round) {
        t.clear();
        QVERIFY(info.comment.empty() && info.name.empty() && info.mtime.empty());
        // One sum covers three sizes: each was 4, so any left over would give 4, 8 or 12.
        QCOMPARE(info.previewsize + info.authoriconsize + info.iconsize, 0u);
        QVERIFY(info.preview.empty() && info.authoricon.empty() && info.icon.empty());
        // The payload carries a size of its own, apart from previewsize, and it must drop to zero
        // as well.
        QCOMPARE(info.preview.size, 0u);
        QVERIFY(t.infotable.localized_infos.empty());
        QVERIFY(t.setable.sound_effects.empty());
        QVERIFY(t.icontable.icons.empty());
        QVERIFY(t.pointertable.pointers.empty());
        QVERIFY(t.notification.empty());
        QCOMPARE(t.notification_size, 0u);
        QVERIFY(t.bgimagetable.bgimages.empty());
        QCOMPARE(t.font_selection, 0u);
        QCOMPARE(t.color_selection, 0u);
    }
}

void TestP3t::stringTableActsAsAnOrderedMap() {
    p3tStringTable table;
    // The second member of the result tells whether the text was inserted. Offsets go in as 7, 0,
    // 3, out of order on purpose for the sorting check below.
    QVERIFY(table.emplace(7, "b").second);
    QVERIFY(table.emplace(0, "").second);  // an empty text, stored without a text of its own
    QVERIFY(table.emplace(3, "a").second);
    QVERIFY(!table.emplace(3, "again").second);  // the first text under an offset stays
    const std::string &kept = table.at(3);
    for (std::uint32_t offset = 100; offset < 200; ++offset)
        table.emplace(offset, "x");  // more texts do not move the ones there are
    // Comparing addresses shows that the reference taken before the hundred insertions still names
    // the stored text.
    QCOMPARE(&table.at(3), &kept);
    // Three first texts and the hundred from the loop; the refused "again" adds nothing.
    QCOMPARE(table.size(), std::size_t(103));
    std::vector<std::uint32_t> order;
    for (const auto &[offset, text] : table)
        order.push_back(offset);
    QVERIFY(std::is_sorted(order.begin(), order.end()));
    QCOMPARE(table.find(0)->second, std::string());
    QVERIFY(table.find(5) == table.end());
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, table.at(5));
    // Offset 0 exists, so its text is replaced; offset 5 was just shown to be absent, so the
    // subscript inserts it.
    table[0] = "filled";
    table[5] = "new";
    QCOMPARE(table.at(0), std::string("filled"));
    // Equality ignores the order of insertion. The extra parentheses keep the preprocessor from
    // splitting the macro's arguments at the commas inside the braces.
    QCOMPARE((p3tStringTable{{0, "filled"}, {3, "a"}}) == (p3tStringTable{{3, "a"}, {0, "filled"}}), true);
    // Offset 0 has the same text on both sides, so the comparison must also notice the entries
    // that only one table has.
    QVERIFY(!(table == p3tStringTable{{0, "filled"}}));
    table.clear();
    QVERIFY(table.empty());
}

// The published digests, and lengths on each side of the block and of the padding's edge.
void TestP3t::sha256GivesTheKnownDigests_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("digest");
    QTest::newRow("empty") << QByteArray()
                           << QByteArray("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    QTest::newRow("abc") << QByteArray("abc")
                         << QByteArray("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // These 56 bytes leave no room in a 64-byte block for the padding byte and the 8-byte length:
    // 56 + 1 + 8 = 65, so a second block is needed.
    QTest::newRow("two blocks") << QByteArray("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")
                                << QByteArray("248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    // The longest input that still fits one block: 55 + 1 + 8 = 64.
    QTest::newRow("55 bytes") << QByteArray(55, 'a')
                              << QByteArray("9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318");
    // The input fills its block exactly, so the padding takes a block of its own.
    QTest::newRow("64 bytes") << QByteArray(64, 'a')
                              << QByteArray("ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb");
    QTest::newRow("a million") << QByteArray(1000000, 'a')
                               << QByteArray("cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

void TestP3t::sha256GivesTheKnownDigests() {
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, digest);
    const sha256Digest got =
        sha256(reinterpret_cast<const std::uint8_t *>(input.constData()), std::size_t(input.size()));
    // toHex() writes lower-case digits, so the digests in the table must be lower case too.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(got.data()), int(got.size())).toHex(), digest);
}

// The one judge of UTF-8: each form that is not the shortest, each surrogate and each point
// past U+10FFFF is refused, as a cut or stray byte is.
void TestP3t::utf8SequencesAreJudgedByTheirCodePoint_data() {
    QTest::addColumn<QByteArray>("bytes");
    // A length of 0 marks a refused sequence; the code column is then not compared.
    QTest::addColumn<int>("length");
    QTest::addColumn<uint>("code");
    QTest::newRow("ASCII") << QByteArray("A") << 1 << 0x41u;
    // The payload bits are 0x03 and 0x29: 0x03 << 6 | 0x29 = 0xe9.
    QTest::newRow("two bytes") << QByteArray("\xc3\xa9") << 2 << 0xe9u;
    QTest::newRow("three bytes") << QByteArray("\xe2\x80\xae") << 3 << 0x202eu;
    QTest::newRow("four bytes") << QByteArray("\xf4\x8f\xbf\xbf") << 4 << 0x10ffffu;
    QTest::newRow("overlong two") << QByteArray("\xc0\x80") << 0 << 0u;
    // Decodes to 0x7ff, the last point that fits two bytes; the four-byte row below decodes to
    // 0xffff, the last that fits three.
    QTest::newRow("overlong three") << QByteArray("\xe0\x9f\xbf") << 0 << 0u;
    QTest::newRow("overlong four") << QByteArray("\xf0\x8f\xbf\xbf") << 0 << 0u;
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << 0 << 0u;
    // Would be 0x110000, one past the highest point accepted in the "four bytes" row.
    QTest::newRow("past U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << 0 << 0u;
    QTest::newRow("cut short") << QByteArray("\xe2\x80") << 0 << 0u;
    QTest::newRow("stray continuation") << QByteArray("\x80") << 0 << 0u;
    // The literal is split because a hex escape takes every hex digit that follows, and "A" is
    // one.
    QTest::newRow("lead without continuation") << QByteArray(
                                                      "\xc3"
                                                      "A")
                                               << 0 << 0u;
}

void TestP3t::utf8SequencesAreJudgedByTheirCodePoint() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, length);
    QFETCH(uint, code);
    const std::string_view text(bytes.constData(), std::size_t(bytes.size()));
    std::uint32_t got = 0;
    QCOMPARE(int(utf8Sequence(text, 0, &got)), length);
    if (length)
        QCOMPARE(uint(got), code);
    // Each row holds at most one sequence, so the text as a whole is valid just when that sequence
    // covers all its bytes; a refused row gives 0 against a size above 0.
    QCOMPARE(isUtf8(text), length == bytes.size());
}

QTEST_APPLESS_MAIN(TestP3t)
#include "test_p3t.moc"
