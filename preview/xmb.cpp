// SPDX-License-Identifier: MIT
#include "preview/xmb.h"

void makeXMBLayout(std::vector<horizontalIcon> &layout, const std::function<p3tIconPosition *(std::size_t)> &cursorOf) {
    layout.resize(xmb_category_count);
    // The order must list a category before its items: the category's turn replaces the whole
    // entry and sizes the vector that its items are then written into.
    for (std::size_t index : icon_menu_order) {
        const iconSlot &slot = icon_slot_table[index];
        const std::string id(slot.id);
        horizontalIcon &category = layout[std::size_t(slot.category)];
        if (slot.item < 0) {
            category = horizontalIcon(cursorOf(index), id);
            category.vertical_icons.resize(std::size_t(xmbItemCount(slot.category)));
        } else {
            verticalIcon &item = category.vertical_icons[std::size_t(slot.item)];
            item.icon_iterator = cursorOf(index);
            item.id = id;
        }
    }
}

xmbBinding::xmbBinding(p3tTheme &theme) {
    for (std::size_t i = 0; i < icon_slot_count; ++i)
        cursors_[i] = theme.findIcon(std::string(icon_slot_table[i].id));
    // The layout keeps pointers into `cursors_`, so both must stay in one object; a copied binding
    // would still point at the cursors of the first.
    makeXMBLayout(layout, [this](std::size_t slot) { return &cursors_[slot]; });
}
