// SPDX-License-Identifier: MIT
#include "editor/session.h"

#include <QtTest>

#include <iterator>
#include <set>

namespace {

// A theme that holds an element for every cursor that binds by id.
void fillWithEveryId(p3tTheme &theme) {
    for (const auto &slot : icon_slots)
        theme.icontable.icons.emplace_back().id = slot.id;
    for (const auto &slot : pointer_slots)
        theme.pointertable.pointers.emplace_back().id = slot.id;
    for (const auto &slot : sound_effect_slots)
        theme.setable.sound_effects.emplace_back().id = slot.id;
}

// Each slot's member is a pointer to a member of global_iterators, so the tables reach every
// cursor bound by id, and a set one adds 1. The background and locale cursors stand in no table
// and are added by name.
int setCursors() {
    int set = 0;
    for (const auto &slot : icon_slots)
        set += (global_iterators.*slot.member).has_value();
    for (const auto &slot : pointer_slots)
        set += (global_iterators.*slot.member).has_value();
    for (const auto &slot : sound_effect_slots)
        set += (global_iterators.*slot.member).has_value();
    set += global_iterators.bgimage_iterator.has_value();
    set += global_iterators.localized_info_iterator.has_value();
    return set;
}

}  // namespace

class TestSession : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function. The cursors are global while the themes are locals of the
    // tests, so without this a test would start with cursors into a theme that is already
    // destroyed.
    void init() { clearIterators(); }
    void slotsNameEveryCursorOnce();
    void clearUnsetsAllEightyCursors();
    void bindTakesTheFirstElementOfAnId();
    void bindLeavesAbsentIdsUnset();
    void layoutIsTiedToTheSessionsCursors();
};

void TestSession::slotsNameEveryCursorOnce() {
    std::set<std::string_view> ids;
    for (const auto &slot : icon_slots)
        ids.insert(slot.id);
    for (const auto &slot : pointer_slots)
        ids.insert(slot.id);
    for (const auto &slot : sound_effect_slots)
        ids.insert(slot.id);
    // The set drops repeats, so an id written twice in place of another would leave fewer than 78.
    QCOMPARE(ids.size(), std::size_t(67 + 6 + 5));
    QCOMPARE(iconIteratorFor("icon_user"), &global_iterators.icon_user_iterator);
    QCOMPARE(iconIteratorFor("icon_usbaad"), &global_iterators.icon_usbaad_iterator);
    // The lookup covers icon ids only: a pointer's id gives null, although the id exists in
    // another table.
    QCOMPARE(iconIteratorFor("pointer_arrow"), nullptr);
}

void TestSession::clearUnsetsAllEightyCursors() {
    p3tTheme local;
    fillWithEveryId(local);
    local.bgimagetable.bgimages.emplace_back();
    local.infotable.localized_infos.emplace_back();
    bindIterators(local);
    // These two cursors are set by hand, since bindIterators() matches ids and neither element is
    // found that way.
    global_iterators.bgimage_iterator = local.bgimagetable.bgimages.begin();
    global_iterators.localized_info_iterator = local.infotable.localized_infos.begin();
    // 67 icons, 6 pointers and 5 sound effects bound by id, plus the two set by hand, make 80.
    QCOMPARE(setCursors(), 80);

    clearIterators();
    QCOMPARE(setCursors(), 0);
}

void TestSession::bindTakesTheFirstElementOfAnId() {
    p3tTheme local;
    // A different icon comes first, so the first "icon_user" is at index 1 and its repeat at index
    // 2. Binding the front element or the last match would both fail the check for
    // std::next(begin()).
    local.icontable.icons.emplace_back().id = "icon_game";
    local.icontable.icons.emplace_back().id = "icon_user";
    local.icontable.icons.emplace_back().id = "icon_user";
    local.pointertable.pointers.emplace_back().id = "pointer_pen";
    local.pointertable.pointers.emplace_back().id = "pointer_pen";
    local.setable.sound_effects.emplace_back().id = "se_cursor";
    local.setable.sound_effects.emplace_back().id = "se_cursor";
    bindIterators(local);

    QVERIFY(global_iterators.icon_user_iterator);
    QVERIFY(*global_iterators.icon_user_iterator == std::next(local.icontable.icons.begin()));
    QVERIFY(global_iterators.icon_game_iterator);
    QVERIFY(*global_iterators.icon_game_iterator == local.icontable.icons.begin());
    QVERIFY(global_iterators.pointer_pen_iterator);
    QVERIFY(*global_iterators.pointer_pen_iterator == local.pointertable.pointers.begin());
    QVERIFY(global_iterators.se_cursor_iterator);
    QVERIFY(*global_iterators.se_cursor_iterator == local.setable.sound_effects.begin());
}

void TestSession::bindLeavesAbsentIdsUnset() {
    p3tTheme full;
    fillWithEveryId(full);
    // Sets all 78 cursors bound by id, so that one left over from this theme would show up after
    // the second bind.
    bindIterators(full);

    // Binding a smaller theme must not keep cursors into the one bound before.
    p3tTheme smaller;
    // One exact id and three near misses: another letter case, a trailing space, and an icon's id
    // among the pointers. The last must not set icon_game_iterator, as each table is matched only
    // against its own kind of element.
    smaller.icontable.icons.emplace_back().id = "icon_user";
    smaller.icontable.icons.emplace_back().id = "icon_User";
    smaller.icontable.icons.emplace_back().id = "icon_user ";
    smaller.pointertable.pointers.emplace_back().id = "icon_game";
    smaller.bgimagetable.bgimages.emplace_back();
    // Set before the bind, so that the check below shows bindIterators() leaving it alone.
    global_iterators.bgimage_iterator = smaller.bgimagetable.bgimages.begin();
    bindIterators(smaller);

    QVERIFY(global_iterators.icon_user_iterator);
    QVERIFY(!global_iterators.icon_game_iterator);
    QVERIFY(!global_iterators.pointer_arrow_iterator);
    QVERIFY(!global_iterators.se_decide_iterator);
    // The background and locale cursors are not bound by id: left as they were.
    QVERIFY(global_iterators.bgimage_iterator);
    QVERIFY(!global_iterators.localized_info_iterator);
    // What remains is icon_user and the background; the other 77 cursors bound by id were unset.
    QCOMPARE(setCursors(), 2);
}

// The view's creation lays the menu out on these cursors, starting on "icon_setting", and
// lists the locales in the selector's order.
void TestSession::layoutIsTiedToTheSessionsCursors() {
    buildXMBLayout();
    QCOMPARE(horizontal_icons.size(), std::size_t(10));
    int entries = 0;
    for (const horizontalIcon &category : horizontal_icons) {
        // Both sides are addresses of cursors, not of theme elements. They can be compared while
        // init() has left every cursor unset, and a later bind reaches the layout without building
        // it again.
        QCOMPARE(category.icon_iterator, iconIteratorFor(category.id));
        ++entries;
        for (const verticalIcon &item : category.vertical_icons) {
            QCOMPARE(item.icon_iterator, iconIteratorFor(item.id));
            ++entries;
        }
    }
    // Categories count as entries too: 10 of them and 57 items give 67, one for each icon slot.
    QCOMPARE(entries, 67);
    // The loop checks ids against the lookup but not their positions; this pins one, the third
    // item of the sixth category.
    QCOMPARE(horizontal_icons[5].vertical_icons[2].icon_iterator, &global_iterators.icon_trophy_iterator);
    QCOMPARE(selected_horizontal_icon, 1);
    const char *expected[16] = {"en", "jp", "fr",   "es",   "de", "it", "nl", "pt",
                                "ru", "ko", "zh_t", "zh_s", "fi", "sv", "da", "no"};
    for (int i = 0; i < 16; ++i)
        QCOMPARE(locales[i], std::string(expected[i]));

    // The session's scene is what the view draws and hit-tests.
    const previewScene scene = sessionScene();
    // Equal addresses show that the scene refers to the session's own layout and holds no copy, so
    // a change to the menu is seen through it.
    QCOMPARE(&scene.layout, &horizontal_icons);
    QCOMPARE(scene.selected_category, 1);
    QCOMPARE(&scene.background, &background_image);
}

// Runs with a QCoreApplication only, so a test in this class must not create widgets or pixmaps.
QTEST_GUILESS_MAIN(TestSession)
#include "test_session.moc"
