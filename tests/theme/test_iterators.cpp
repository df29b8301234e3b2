/*
 * Tests the cursors in global_iterators, optional iterators that point at elements of a theme's
 * lists. bindIterators sets those that go by id from the theme it is given, and clearIterators
 * unsets them all. The slot tables pair an id with a pointer to member, which lets the tests loop
 * over cursors without naming them. The cursors are shared by the whole process while the themes
 * are local to a test, so they are cleared before each test and dereferenced only while their
 * theme is alive.
 */
#include "theme/iterators.h"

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

// Counts the cursors that hold a value, reaching most through the member pointers of the slot
// tables. The background and locale cursors have no slot and are added by name. Only has_value is
// asked, so counting never touches an element.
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

class TestIterators : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function, so no cursor from a destroyed theme is carried
    // into the next one.
    void init() { clearIterators(); }
    void slotsNameEveryCursorOnce();
    void clearUnsetsAllEightyCursors();
    void bindTakesTheFirstElementOfAnId();
    void bindLeavesAbsentIdsUnset();
};

void TestIterators::slotsNameEveryCursorOnce() {
    // The set keeps a repeated id once, within a table or across two, so 67 + 6 + 5 = 78 distinct
    // ids are needed to pass.
    std::set<std::string_view> ids;
    for (const auto &slot : icon_slots)
        ids.insert(slot.id);
    for (const auto &slot : pointer_slots)
        ids.insert(slot.id);
    for (const auto &slot : sound_effect_slots)
        ids.insert(slot.id);
    QCOMPARE(ids.size(), std::size_t(67 + 6 + 5));
    QCOMPARE(iconIteratorFor("icon_user"), &global_iterators.icon_user_iterator);
    QCOMPARE(iconIteratorFor("icon_usbaad"), &global_iterators.icon_usbaad_iterator);
    // The lookup covers icons only: a pointer's id gives null although that id has a slot in
    // another table.
    QCOMPARE(iconIteratorFor("pointer_arrow"), nullptr);
}

void TestIterators::clearUnsetsAllEightyCursors() {
    p3tTheme theme;
    fillWithEveryId(theme);
    theme.bgimagetable.bgimages.emplace_back();
    theme.infotable.localized_infos.emplace_back();
    bindIterators(theme);
    // Binding by id does not reach these two, so they are set by hand; without them the count
    // would stop at 78.
    global_iterators.bgimage_iterator = theme.bgimagetable.bgimages.begin();
    global_iterators.localized_info_iterator = theme.infotable.localized_infos.begin();
    QCOMPARE(setCursors(), 80);

    clearIterators();
    QCOMPARE(setCursors(), 0);
}

void TestIterators::bindTakesTheFirstElementOfAnId() {
    p3tTheme theme;
    // Another icon comes first so that the wanted icon_user is neither the head of the list nor
    // its last match.
    theme.icontable.icons.emplace_back().id = "icon_game";
    theme.icontable.icons.emplace_back().id = "icon_user";
    theme.icontable.icons.emplace_back().id = "icon_user";
    theme.pointertable.pointers.emplace_back().id = "pointer_pen";
    theme.pointertable.pointers.emplace_back().id = "pointer_pen";
    theme.setable.sound_effects.emplace_back().id = "se_cursor";
    theme.setable.sound_effects.emplace_back().id = "se_cursor";
    bindIterators(theme);

    QVERIFY(global_iterators.icon_user_iterator);
    // Positions are compared because both duplicates carry the same id and could not be told apart
    // by it.
    QVERIFY(*global_iterators.icon_user_iterator == std::next(theme.icontable.icons.begin()));
    QVERIFY(global_iterators.icon_game_iterator);
    QVERIFY(*global_iterators.icon_game_iterator == theme.icontable.icons.begin());
    QVERIFY(global_iterators.pointer_pen_iterator);
    QVERIFY(*global_iterators.pointer_pen_iterator == theme.pointertable.pointers.begin());
    QVERIFY(global_iterators.se_cursor_iterator);
    QVERIFY(*global_iterators.se_cursor_iterator == theme.setable.sound_effects.begin());
}

void TestIterators::bindLeavesAbsentIdsUnset() {
    // Every id cursor is set first, so one found unset later was cleared by the second bind.
    p3tTheme full;
    fillWithEveryId(full);
    bindIterators(full);

    // Binding a smaller theme must not keep cursors into the one bound before.
    p3tTheme theme;
    theme.icontable.icons.emplace_back().id = "icon_user";
    // Near misses, one by case and one by a trailing space, then an icon's id in the pointer list:
    // none of them may set a cursor.
    theme.icontable.icons.emplace_back().id = "icon_User";
    theme.icontable.icons.emplace_back().id = "icon_user ";
    theme.pointertable.pointers.emplace_back().id = "icon_game";
    theme.bgimagetable.bgimages.emplace_back();
    global_iterators.bgimage_iterator = theme.bgimagetable.bgimages.begin();
    bindIterators(theme);

    QVERIFY(global_iterators.icon_user_iterator);
    QVERIFY(!global_iterators.icon_game_iterator);
    QVERIFY(!global_iterators.pointer_arrow_iterator);
    QVERIFY(!global_iterators.se_decide_iterator);
    // The background and locale cursors are not bound by id: left as they were.
    QVERIFY(global_iterators.bgimage_iterator);
    QVERIFY(!global_iterators.localized_info_iterator);
    // One icon and the background, 1 + 1.
    QCOMPARE(setCursors(), 2);
}

QTEST_GUILESS_MAIN(TestIterators)
#include "test_iterators.moc"
