// SPDX-License-Identifier: MIT
#include "editor/controllerKeys.h"

#include "preview/xmb.h"

#include <algorithm>

// Turns a key press into a menu action, applies direction keys to the preview's selection and
// picks the sound to go with it. The selection lives in the shared selected_horizontal_icon and in
// each category's selected_vertical_icon, which moveSelection changes in place. Its result is what
// soundOf expects as `moved`, so the move has to come first. Shift is not filtered out, so
// Shift+Up still counts as up.
controllerKey controllerKeyOf(int key, Qt::KeyboardModifiers modifiers) {
    // Only these set a key apart: the keypad's arrows and Enter count as the others.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return controllerKey::none;
    switch (key) {
    case Qt::Key_Left:
        return controllerKey::left;
    case Qt::Key_Right:
        return controllerKey::right;
    case Qt::Key_Up:
        return controllerKey::up;
    case Qt::Key_Down:
        return controllerKey::down;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return controllerKey::decide;
    case Qt::Key_Backspace:
        return controllerKey::cancel;
    case Qt::Key_Menu:
    case Qt::Key_Tab:
        return controllerKey::option_menu;
    case Qt::Key_PageUp:
        return controllerKey::next_background;
    case Qt::Key_PageDown:
        return controllerKey::previous_background;
    case Qt::Key_Escape:
        return controllerKey::leave;
    default:
        return controllerKey::none;
    }
}

bool moveSelection(controllerKey key) {
    const int count = int(horizontal_icons.size());
    // Also covers an empty category list: with count 0 no index passes, so the lookup below stays
    // in bounds.
    if (selected_horizontal_icon < 0 || selected_horizontal_icon >= count)
        return false;
    // Writes through the reference and compares before with after: at index 4 of 5, a step of 1
    // clamps 5 back to 4 and returns false.
    const auto step = [](std::int32_t &index, int by, int size) {
        const std::int32_t moved = std::clamp(index + by, 0, std::max(0, size - 1));
        const bool changed = moved != index;
        index = moved;
        return changed;
    };
    horizontalIcon &category = horizontal_icons[std::size_t(selected_horizontal_icon)];
    const int items = int(category.vertical_icons.size());
    switch (key) {
    case controllerKey::left:
        return step(selected_horizontal_icon, -1, count);
    case controllerKey::right:
        return step(selected_horizontal_icon, 1, count);
    case controllerKey::up:
        // Without the items check, an empty category whose stored index is not 0 would be set to 0
        // and report a move.
        return items > 0 && step(category.selected_vertical_icon, -1, items);
    case controllerKey::down:
        return items > 0 && step(category.selected_vertical_icon, 1, items);
    default:
        return false;
    }
}

// Only the direction keys look at `moved`; the background keys and leave fall to the default and
// stay silent.
std::optional<menuSound> soundOf(controllerKey key, bool moved) {
    switch (key) {
    case controllerKey::left:
    case controllerKey::right:
    case controllerKey::up:
    case controllerKey::down:
        return moved ? std::optional(menuSound::cursor) : std::nullopt;
    case controllerKey::decide:
        return menuSound::decide;
    case controllerKey::cancel:
        return menuSound::cancel;
    case controllerKey::option_menu:
        return menuSound::option_menu;
    default:
        return std::nullopt;
    }
}
