// SPDX-License-Identifier: MIT
#include "editor/session.h"

// Constructed before the cursors into it, destroyed after them.
p3tTheme theme;
globalIterators global_iterators;
std::vector<horizontalIcon> horizontal_icons(xmb_category_count);
std::int32_t selected_horizontal_icon = 1;
std::array<std::string, theme_locale_count> locales;
previewBackground background_image;

void clearIterators() { global_iterators = globalIterators{}; }

// In each macro the id is stringized for the name and pasted before `_iterator` for the member
// pointer, so a cursor and its name come from the same table row.
#define P3T_ICON_CURSOR(id, category, item) {#id, &globalIterators::id##_iterator},
#define P3T_POINTER_CURSOR(id) {#id, &globalIterators::id##_iterator},
#define P3T_SOUND_CURSOR(id, side) {#id, &globalIterators::id##_iterator},
// More rows than `icon_slot_count` fail to compile; fewer would leave null member pointers at the
// end.
const std::array<iteratorSlot<p3tIconPosition>, icon_slot_count> icon_slots = {{P3T_ICON_SLOTS(P3T_ICON_CURSOR)}};
const std::array<iteratorSlot<p3tPointerPosition>, pointer_slot_count> pointer_slots = {
    {P3T_POINTER_SLOTS(P3T_POINTER_CURSOR)}};
const std::array<iteratorSlot<p3tSoundEffectPosition>, sound_slot_count> sound_effect_slots = {
    {P3T_SOUND_SLOTS(P3T_SOUND_CURSOR)}};
#undef P3T_ICON_CURSOR
#undef P3T_POINTER_CURSOR
#undef P3T_SOUND_CURSOR

p3tIconPosition *iconIteratorFor(std::string_view id) {
    const int index = iconSlotIndex(id);
    // The index comes from the slot table and is used on `icon_slots` unchanged, so both must keep
    // the same order. The sign is tested before the cast, since -1 would become a huge index.
    return index < 0 ? nullptr : &(global_iterators.*icon_slots[std::size_t(index)].member);
}

void bindIterators(p3tTheme &bound) {
    // Results go to the session's cursors whichever theme is passed, so `bound` must outlive their
    // use.
    for (const auto &slot : icon_slots)
        global_iterators.*slot.member = bound.findIcon(std::string(slot.id));
    for (const auto &slot : pointer_slots)
        global_iterators.*slot.member = bound.findPointerIcon(std::string(slot.id));
    for (const auto &slot : sound_effect_slots)
        global_iterators.*slot.member = bound.findSoundEffect(std::string(slot.id));
}

void buildXMBLayout() {
    // Hands out the cursors' addresses, not their values, so binding them again needs no new
    // layout.
    makeXMBLayout(horizontal_icons, [](std::size_t slot) { return &(global_iterators.*icon_slots[slot].member); });
    for (std::size_t i = 0; i < theme_locale_count; ++i)
        locales[i] = std::string(theme_locales[i].code);
}

previewScene sessionScene() { return {horizontal_icons, selected_horizontal_icon, background_image}; }
