/*
 * Translates key presses into menu keys and works out which slot a move leads to. menuKeyOf does
 * the first step; moveMenuSlot takes its arrows and stops at the ends, while stepMenuSlot walks
 * all slots in a ring. Both read the shape of the menu from horizontal_icons and return a new slot
 * without changing the menu, so storing the selection is up to the caller.
 */
#include "preview/menuKeys.h"

#include "preview/xmb.h"

#include <algorithm>

menuKey menuKeyOf(int key, Qt::KeyboardModifiers modifiers) {
    // Qt sets the keypad modifier for keys of the number pad, which should count as plain.
    const bool plain = !(modifiers & ~Qt::KeypadModifier);
    switch (key) {
    case Qt::Key_Left:
        return plain ? menuKey::left : menuKey::none;
    case Qt::Key_Right:
        return plain ? menuKey::right : menuKey::none;
    case Qt::Key_Up:
        return plain ? menuKey::up : menuKey::none;
    case Qt::Key_Down:
        return plain ? menuKey::down : menuKey::none;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F2:
        return plain ? menuKey::open : menuKey::none;
    case Qt::Key_Delete:
        return plain ? menuKey::clear : menuKey::none;
    case Qt::Key_Menu:
        return menuKey::contextMenu;
    case Qt::Key_F10:
        return modifiers == Qt::ShiftModifier ? menuKey::contextMenu : menuKey::none;
    default:
        return menuKey::none;
    }
}

namespace {
int itemsOf(int category) { return int(horizontal_icons[std::size_t(category)].vertical_icons.size()); }
}  // namespace

menuSlot stepMenuSlot(menuSlot from, int step) {
    // Slots in menu order are numbered; each category counts itself and its items.
    int total = 0, index = 0;
    // With categories of 2 and 3 items the total is 7: category 1 itself is number 3 and its first
    // item number 4.
    for (int c = 0; c < int(horizontal_icons.size()); ++c) {
        if (c == from.category)
            index = total + from.item + 1;
        total += itemsOf(c) + 1;
    }
    if (total == 0)
        return from;
    // The remainder of a negative number is negative in C++, hence the second round: one step back
    // from 0 among 7 slots gives 6.
    index = ((index + step) % total + total) % total;
    for (int c = 0; c < int(horizontal_icons.size()); ++c) {
        // Undoes the numbering: 6 is beyond the 2 items of category 0, becomes 3 after taking off
        // its 3 slots, and is item 2 of category 1.
        if (index <= itemsOf(c))
            return {c, index - 1};
        index -= itemsOf(c) + 1;
    }
    return from;
}

menuSlot moveMenuSlot(menuSlot from, menuKey key) {
    const int categories = int(horizontal_icons.size());
    switch (key) {
    case menuKey::left:
    case menuKey::right: {
        const int c = std::clamp(from.category + (key == menuKey::right ? 1 : -1), 0, categories - 1);
        // At either end the clamp gives the same category, and the item must then stay rather than
        // jump to the remembered one.
        if (c == from.category)
            return from;
        const int remembered = horizontal_icons[std::size_t(c)].selected_vertical_icon;
        return {c, from.item < 0 ? -1 : std::clamp(remembered, 0, itemsOf(c) - 1)};
    }
    case menuKey::up:
        return {from.category, std::max(-1, from.item - 1)};
    case menuKey::down:
        // In a category without items the limit is -1, so Down stays on the category itself.
        return {from.category, std::min(itemsOf(from.category) - 1, from.item + 1)};
    default:
        return from;
    }
}
