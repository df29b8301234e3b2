// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

struct horizontalIcon;

// A slot of the menu: `item` of `category`, or the category itself when `item` is -1.
struct menuSlot {
    int category = 0;
    int item = -1;
    bool operator==(const menuSlot &) const = default;
};

// The slot `step` slots after `from` (before it when negative) in the menu order of
// `layout`: each category, then its items, the last item of the last category followed by
// the first category again.
menuSlot stepMenuSlot(const std::vector<horizontalIcon> &layout, menuSlot from, int step);
