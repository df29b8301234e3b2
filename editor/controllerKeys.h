// SPDX-License-Identifier: MIT
#pragma once

#include "editor/menuSounds.h"

#include <Qt>

#include <optional>

// The keyboard as the console's controller: what each key does in the menu.
enum class controllerKey {
    none,
    left,
    right,
    up,
    down,
    decide,
    cancel,
    option_menu,
    next_background,
    previous_background,
    leave
};

// The menu's meaning of `key` pressed with `modifiers`; a key held with Control, Alt or
// Meta means nothing here, so that the window's shortcuts keep those.
controllerKey controllerKeyOf(int key, Qt::KeyboardModifiers modifiers);

// Moves the preview's selection as a direction key does: Left and Right between
// categories, Up and Down between the items of the selected one, stopping at the ends.
// True when the selection moved; any other key moves nothing.
bool moveSelection(controllerKey key);

// The sound that `key` plays once it has done its work (`moved`: it moved the selection);
// none for a key without one, or a direction key that met an end.
std::optional<menuSound> soundOf(controllerKey key, bool moved);
