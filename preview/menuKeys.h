#pragma once

#include <Qt>

// The keys of the menu as a controller's buttons, in one place for every view that lets
// the keyboard walk the menu: Left and Right the category, Up and Down the item.
enum class menuKey { none, left, right, up, down, open, clear, contextMenu };
menuKey menuKeyOf(int key, Qt::KeyboardModifiers modifiers);

// A slot of the menu: `item` of `category`, or the category itself when `item` is -1.
struct menuSlot {
    int category = 0;
    int item = -1;
    bool operator==(const menuSlot &) const = default;
};

// The slot `step` slots after `from` (before it when negative) in menu order: each
// category, then its items, the last item of the last category followed by the first
// category again.
menuSlot stepMenuSlot(menuSlot from, int step);

// Where the menu's selection goes from `from` for an arrow: the next or previous
// category (on the item that category remembers, or on the category itself when `from`
// is one), or the item below or above, Up from the first item reaching the category
// itself; it stops at the ends as the console does. Other keys leave it.
menuSlot moveMenuSlot(menuSlot from, menuKey key);
