// SPDX-License-Identifier: MIT
#pragma once

#include "theme/p3t.h"
#include "theme/slots.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One item of a category column, tied to the icon cursor named after its icon.
struct verticalIcon {
    p3tIconPosition *icon_iterator = nullptr;
    std::string id;

    verticalIcon() = default;
    verticalIcon(p3tIconPosition *iterator, const std::string &name) : icon_iterator(iterator), id(name) {}
};

// One category of the row with its items in menu order. Copies share the cursors but
// keep their own items and selection.
struct horizontalIcon {
    p3tIconPosition *icon_iterator = nullptr;
    std::string id;
    std::vector<verticalIcon> vertical_icons;
    std::int32_t selected_vertical_icon = 0;

    horizontalIcon() = default;
    horizontalIcon(p3tIconPosition *iterator, const std::string &name) : icon_iterator(iterator), id(name) {}
};

// Fills `layout` with the fixed menu of the slot table, each category and item tied to
// the cursor that `cursorOf` gives for its index in `icon_slot_table`; every category's
// selected item becomes 0.
void makeXMBLayout(std::vector<horizontalIcon> &layout, const std::function<p3tIconPosition *(std::size_t)> &cursorOf);

// A menu layout with icon cursors of its own, bound to the first icon of each id in a
// theme: how a theme is drawn outside the editor. The theme must outlive it, and its icon
// list must not lose the bound elements meanwhile.
class xmbBinding {
public:
    explicit xmbBinding(p3tTheme &theme);
    xmbBinding(const xmbBinding &) = delete;
    xmbBinding &operator=(const xmbBinding &) = delete;

    std::vector<horizontalIcon> layout;

private:
    std::array<p3tIconPosition, icon_slot_count> cursors_;
};
