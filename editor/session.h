// SPDX-License-Identifier: MIT
#pragma once

#include "preview/render.h"
#include "preview/xmb.h"
#include "theme/locales.h"
#include "theme/p3t.h"
#include "theme/slots.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The editor's named cursors into `theme`: one per icon, pointer and sound effect of the
// slot table, each named after the element id it binds, plus the shown background pair
// and the locale record being edited. An unset cursor means the theme has no such element.
struct globalIterators {
#define P3T_ICON_CURSOR(id, category, item) p3tIconPosition id##_iterator;
#define P3T_POINTER_CURSOR(id) p3tPointerPosition id##_iterator;
#define P3T_SOUND_CURSOR(id, side) p3tSoundEffectPosition id##_iterator;
    p3tBGImagePosition bgimage_iterator;
    P3T_ICON_SLOTS(P3T_ICON_CURSOR)
    P3T_POINTER_SLOTS(P3T_POINTER_CURSOR)
    p3tLocalizedInfoPosition localized_info_iterator;
    P3T_SOUND_SLOTS(P3T_SOUND_CURSOR)
#undef P3T_ICON_CURSOR
#undef P3T_POINTER_CURSOR
#undef P3T_SOUND_CURSOR
};

// The editing session: the one theme being edited, the cursors into it, the menu layout
// with its selection, the locale codes and the background picture shown. Code that only
// reads or writes a theme it is handed takes a p3tTheme& and never needs these.
extern p3tTheme theme;
extern globalIterators global_iterators;
extern std::vector<horizontalIcon> horizontal_icons;
extern std::int32_t selected_horizontal_icon;
extern std::array<std::string, theme_locale_count> locales;
extern previewBackground background_image;

// Unsets all 80 cursors; called before the theme is emptied.
void clearIterators();

template <class Position>
struct iteratorSlot {
    std::string_view id;
    Position globalIterators::*member;
};

// The cursors in member order, for binding a cursor by its element id: the same order as
// the slot tables.
extern const std::array<iteratorSlot<p3tIconPosition>, icon_slot_count> icon_slots;
extern const std::array<iteratorSlot<p3tPointerPosition>, pointer_slot_count> pointer_slots;
extern const std::array<iteratorSlot<p3tSoundEffectPosition>, sound_slot_count> sound_effect_slots;

// The address of the icon cursor named `id` (the element id), or null for an unknown id.
p3tIconPosition *iconIteratorFor(std::string_view id);

// Binds every icon, pointer and sound-effect cursor to the first element of `bound` with
// its id, or unsets it; the background and locale cursors are left alone.
void bindIterators(p3tTheme &bound);

// Fills `horizontal_icons` with the fixed menu tied to the icon cursors (resetting each
// category's selected item to 0) and `locales` with the sixteen locale codes. The view's
// creation runs it.
void buildXMBLayout();

// The session as the preview draws it.
previewScene sessionScene();
