// SPDX-License-Identifier: MIT
#include "preview/xmb.h"

#include <QtTest>

#include <array>
#include <set>

namespace {
// Cursors of the test's own, one per icon slot, in the slot table's order.
std::array<p3tIconPosition, icon_slot_count> cursors;

// Each slot gets the address of the cursor at the same index, so a pointer found in the layout
// tells which slot it came from. The pointers lead into the file-level array, not into the vector,
// and stay valid when the result is copied.
std::vector<horizontalIcon> layoutOnCursors() {
    std::vector<horizontalIcon> layout;
    makeXMBLayout(layout, [](std::size_t slot) { return &cursors[slot]; });
    return layout;
}

// Gives the address an entry with this id should hold, looked up apart from makeXMBLayout so that
// the two can be compared. Null for an id without a slot.
const p3tIconPosition *cursorOf(const std::string &id) {
    const int slot = iconSlotIndex(id);
    return slot < 0 ? nullptr : &cursors[std::size_t(slot)];
}
}  // namespace

// Checks the menu layout by comparing cursor addresses, which needs no theme; only the last test
// goes through xmbBinding and real icon elements.
class TestXMB : public QObject {
    Q_OBJECT

private slots:
    void menuTiesEveryEntryToItsOwnCursor() {
        const std::vector<horizontalIcon> layout = layoutOnCursors();
        QCOMPARE(layout.size(), std::size_t(10));
        // The counts add up to 57 items; with the 10 categories that makes the 67 entries expected
        // below.
        const int item_counts[10] = {2, 17, 2, 2, 2, 5, 6, 9, 3, 9};
        std::set<const p3tIconPosition *> seen;
        int entries = 0;
        for (int c = 0; c < 10; ++c) {
            const horizontalIcon &category = layout[c];
            QCOMPARE(category.vertical_icons.size(), std::size_t(item_counts[c]));
            QCOMPARE(xmbItemCount(c), item_counts[c]);
            QCOMPARE(category.icon_iterator, cursorOf(category.id));
            seen.insert(category.icon_iterator);
            ++entries;
            for (const verticalIcon &item : category.vertical_icons) {
                // Without this check, a null cursor would equal the null that cursorOf gives for
                // an unknown id, and the comparison would pass.
                QVERIFY(item.icon_iterator);
                QCOMPARE(item.icon_iterator, cursorOf(item.id));
                seen.insert(item.icon_iterator);
                ++entries;
            }
        }
        QCOMPARE(entries, 67);
        // The set drops repeated addresses, so 67 here along with 67 entries means that no two
        // entries share a cursor.
        QCOMPARE(seen.size(), std::size_t(67));
        QCOMPARE(layout[0].id, std::string("icon_user"));
        QCOMPARE(layout[1].id, std::string("icon_setting"));
        QCOMPARE(layout[1].vertical_icons[0].id, std::string("icon_update"));
        QCOMPARE(layout[1].vertical_icons[16].id, std::string("icon_setting_item"));
        // Menu order, not the cursors' order.
        QCOMPARE(layout[5].vertical_icons[2].id, std::string("icon_trophy"));
        QCOMPARE(layout[6].vertical_icons[3].id, std::string("icon_inet_search"));
        QCOMPARE(layout[6].vertical_icons[4].id, std::string("icon_download"));
        QCOMPARE(layout[9].vertical_icons[8].id, std::string("icon_usbaad"));
        for (const horizontalIcon &category : layout)
            QCOMPARE(category.selected_vertical_icon, 0);
    }

    void copiesShareCursorsButNotSelection() {
        const std::vector<horizontalIcon> layout = layoutOnCursors();
        horizontalIcon copy = layout[7];
        copy.selected_vertical_icon = 4;
        copy.vertical_icons[0].id = "changed";
        QCOMPARE(layout[7].selected_vertical_icon, 0);
        QCOMPARE(layout[7].vertical_icons[0].id, std::string("icon_blocklist"));
        QCOMPARE(copy.icon_iterator, layout[7].icon_iterator);
        QCOMPARE(copy.vertical_icons[1].icon_iterator, layout[7].vertical_icons[1].icon_iterator);
    }

    void rebuildingResetsTheItemSelection() {
        std::vector<horizontalIcon> layout = layoutOnCursors();
        layout[3].selected_vertical_icon = 1;
        // The vector passed in is already full: a build that appended would leave 20 categories,
        // and one that kept old entries would leave the selection at 1.
        makeXMBLayout(layout, [](std::size_t slot) { return &cursors[slot]; });
        QCOMPARE(layout[3].selected_vertical_icon, 0);
        QCOMPARE(layout.size(), std::size_t(10));
    }

    // A binding of its own follows the theme it was made on: the first icon of each id,
    // nothing for an id the theme lacks.
    void bindingFindsTheThemesIcons() {
        p3tTheme theme;
        theme.icontable.icons.emplace_back().id = "icon_tv";
        theme.icontable.icons.emplace_back().id = "icon_trophy";
        theme.icontable.icons.emplace_back().id = "icon_tv";
        const xmbBinding binding(theme);
        // The three dereferences go through the pointer to the cursor, the optional and the list
        // position, down to the icon itself. Comparing addresses tells the first "icon_tv" from
        // the second, which equal ids could not.
        QCOMPARE(&***binding.layout[8].icon_iterator, &theme.icontable.icons.front());
        QCOMPARE(&***binding.layout[5].vertical_icons[2].icon_iterator, &*std::next(theme.icontable.icons.begin()));
        // One dereference only: the cursor exists even for a missing icon, and it is the optional
        // inside that is empty.
        QVERIFY(!binding.layout[0].icon_iterator->has_value());
        QVERIFY(!binding.layout[5].vertical_icons[3].icon_iterator->has_value());
    }
};

QTEST_APPLESS_MAIN(TestXMB)
#include "test_xmb.moc"
