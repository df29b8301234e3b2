// SPDX-License-Identifier: MIT
#include "editor/menuKeys.h"

#include "preview/xmb.h"

#include <algorithm>

// Turns key presses into menu actions and applies the directional ones to the session's selection.
// A press is first mapped to a menuKey, moveSelection then steps the selected category or that
// category's selected item in the shared horizontal_icons, and soundOf picks the sound from the
// key and from whether the selection moved. A direction that is stopped at an end therefore stays
// silent, while decide, cancel and the option menu sound without any move.
menuKey menuKeyOf(int key, Qt::KeyboardModifiers modifiers) {
    // Only these set a key apart: the keypad's arrows and Enter count as the others.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return menuKey::none;
    switch (key) {
    case Qt::Key_Left:
        return menuKey::left;
    case Qt::Key_Right:
        return menuKey::right;
    case Qt::Key_Up:
        return menuKey::up;
    case Qt::Key_Down:
        return menuKey::down;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return menuKey::decide;
    case Qt::Key_Backspace:
        return menuKey::cancel;
    case Qt::Key_Menu:
    case Qt::Key_Tab:
        return menuKey::option_menu;
    case Qt::Key_PageUp:
        return menuKey::next_background;
    case Qt::Key_PageDown:
        return menuKey::previous_background;
    case Qt::Key_Escape:
        return menuKey::leave;
    default:
        return menuKey::none;
    }
}

bool moveSelection(menuKey key) {
    const int count = int(horizontal_icons.size());
    // An index outside the list would make the lookup below read beyond the vector.
    if (selected_horizontal_icon < 0 || selected_horizontal_icon >= count)
        return false;
    // Stops at the ends instead of wrapping round: with size 5, index 4 and by 1, the 5 is clamped
    // back to 4 and the result is false. The inner max keeps the upper bound from falling below
    // the lower one, which std::clamp does not allow.
    const auto step = [](std::int32_t &index, int by, int size) {
        const std::int32_t moved = std::clamp(index + by, 0, std::max(0, size - 1));
        const bool changed = moved != index;
        index = moved;
        return changed;
    };
    horizontalIcon &category = horizontal_icons[std::size_t(selected_horizontal_icon)];
    const int items = int(category.vertical_icons.size());
    switch (key) {
    case menuKey::left:
        return step(selected_horizontal_icon, -1, count);
    case menuKey::right:
        return step(selected_horizontal_icon, 1, count);
    case menuKey::up:
        return items > 0 && step(category.selected_vertical_icon, -1, items);
    case menuKey::down:
        return items > 0 && step(category.selected_vertical_icon, 1, items);
    default:
        return false;
    }
}

std::optional<menuSound> soundOf(menuKey key, bool moved) {
    switch (key) {
    case menuKey::left:
    case menuKey::right:
    case menuKey::up:
    case menuKey::down:
        return moved ? std::optional(menuSound::cursor) : std::nullopt;
    case menuKey::decide:
        return menuSound::decide;
    case menuKey::cancel:
        return menuSound::cancel;
    case menuKey::option_menu:
        return menuSound::option_menu;
    default:
        return std::nullopt;
    }
}
