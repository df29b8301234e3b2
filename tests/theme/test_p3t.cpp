// SPDX-License-Identifier: MIT
#include "tests/support/support.h"
#include "theme/p3t.h"

#include <QtTest>

// Tests the theme as it is held in memory: lookups by id or locale, positions into its lists, the
// reset through clear, and the string table keyed by offset. A lookup returns an optional
// iterator, so an absent element is an empty optional and not the end of a list. Positions stay
// valid while other elements are added or erased, which code that holds them across edits relies
// on. Each test builds its own objects and shares nothing with the others.
class TestP3t : public QObject {
    Q_OBJECT

private slots:
    void lookupsFindTheFirstExactMatch();
    void lookupsInEmptyListsFindNothing();
    void positionsSurviveOtherEdits();
    void clearReleasesEverything();
    void stringTableActsAsAnOrderedMap();
};

void TestP3t::lookupsFindTheFirstExactMatch() {
    p3tTheme t;
    // The two icons share an id and differ in size, so a size of 10 tells that the first was
    // found.
    t.icontable.icons.push_back({patternPayload(10, 1), "icon_user", 10});
    t.icontable.icons.push_back({patternPayload(20, 2), "icon_user", 20});
    t.icontable.icons.push_back({{}, "icon_tv", 0});

    const auto found = t.findIcon("icon_user");
    QVERIFY(found.has_value());
    QCOMPARE((*found)->size, 10u);
    // The comparison is exact: other case, a shorter prefix and a trailing space all miss.
    QVERIFY(!t.findIcon("ICON_USER").has_value());
    QVERIFY(!t.findIcon("icon_use").has_value());
    QVERIFY(!t.findIcon("icon_user ").has_value());

    t.infotable.localized_infos.push_back({"jp", "c", "n", "", "", "", ""});
    t.infotable.localized_infos.push_back({"en", "", "", "", "", "", ""});
    const auto en = t.findLocalizedInfo("en");
    QVERIFY(en.has_value());
    QCOMPARE((*en)->locale, std::string("en"));
    // The entry before it has a name, so an empty one confirms that the fields belong to the entry
    // found.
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
    QVERIFY(none != p3tIconPosition(t.icontable.icons.end()));
}

void TestP3t::positionsSurviveOtherEdits() {
    p3tTheme t;
    t.icontable.icons.push_back({patternPayload(8, 1), "icon_a", 8});
    t.icontable.icons.push_back({patternPayload(8, 2), "icon_b", 8});
    const auto b = t.findIcon("icon_b");
    // Kept from before the edits, to show that neither the element nor its payload is moved or
    // copied by them.
    const std::uint8_t *bytes = (*b)->src.bytes();
    t.icontable.icons.push_back({patternPayload(8, 3), "icon_c", 8});
    // Erasing an element in front would shift the rest of a vector and invalidate the position
    // held; here it must go on naming icon_b.
    t.icontable.icons.erase(*t.findIcon("icon_a"));
    QCOMPARE((*b)->id, std::string("icon_b"));
    QCOMPARE((*b)->src.bytes(), bytes);
    // The same size and seed produce the same pattern again, so the contents are checked as well
    // as the address.
    QCOMPARE(toBytes((*b)->src), toBytes(patternPayload(8, 2)));
}

void TestP3t::clearReleasesEverything() {
    p3tTheme t;
    // A reference, so the checks after clear read the theme's own record and not a copy.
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

    // The second round clears a theme that is already empty and must end in the same state.
    for (int round = 0; round < 2; ++round) {
        t.clear();
        QVERIFY(info.comment.empty() && info.name.empty() && info.mtime.empty());
        // The sum was 4 + 4 + 4 = 12 before the first clear. These fields are separate from the
        // size a buffer keeps itself, which is checked below.
        QCOMPARE(info.previewsize + info.authoriconsize + info.iconsize, 0u);
        QVERIFY(info.preview.empty() && info.authoricon.empty() && info.icon.empty());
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
    QVERIFY(table.emplace(7, "b").second);
    QVERIFY(table.emplace(0, "").second);  // an empty text, stored without a text of its own
    QVERIFY(table.emplace(3, "a").second);
    QVERIFY(!table.emplace(3, "again").second);  // the first text under an offset stays
    // This reference is held across a hundred insertions and compared by address afterwards.
    const std::string &kept = table.at(3);
    for (std::uint32_t offset = 100; offset < 200; ++offset)
        table.emplace(offset, "x");  // more texts do not move the ones there are
    QCOMPARE(&table.at(3), &kept);
    // 3 + 100: the refused second text for offset 3 does not count.
    QCOMPARE(table.size(), std::size_t(103));
    std::vector<std::uint32_t> order;
    for (const auto &[offset, text] : table)
        order.push_back(offset);
    // The offsets went in as 7, 0, 3, so ascending order comes from the table and not from the
    // insertions.
    QVERIFY(std::is_sorted(order.begin(), order.end()));
    // A stored empty text is found, while an offset never stored, such as 5, gives end() from find
    // and an exception from at.
    QCOMPARE(table.find(0)->second, std::string());
    QVERIFY(table.find(5) == table.end());
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, table.at(5));
    // The index operator must give an entry that was stored empty a text that can be written, and
    // must add an entry where there is none, as for 5.
    table[0] = "filled";
    table[5] = "new";
    QCOMPARE(table.at(0), std::string("filled"));
    // Equality goes by content, whatever the order of insertion. The parentheses keep the commas
    // in the braces from splitting the macro's arguments.
    QCOMPARE((p3tStringTable{{0, "filled"}, {3, "a"}}) == (p3tStringTable{{3, "a"}, {0, "filled"}}), true);
    QVERIFY(!(table == p3tStringTable{{0, "filled"}}));
    table.clear();
    QVERIFY(table.empty());
}

QTEST_APPLESS_MAIN(TestP3t)
#include "test_p3t.moc"
