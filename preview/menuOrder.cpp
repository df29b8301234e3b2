// SPDX-License-Identifier: MIT
#include "preview/menuOrder.h"

#include "preview/xmb.h"

menuSlot stepMenuSlot(const std::vector<horizontalIcon> &layout, menuSlot from, int step) {
    const auto itemsOf = [&layout](int category) { return int(layout[std::size_t(category)].vertical_icons.size()); };
    // Slots in menu order are numbered; each category counts itself and its items.
    int total = 0, index = 0;
    for (int c = 0; c < int(layout.size()); ++c) {
        if (c == from.category)
            index = total + from.item + 1;
        total += itemsOf(c) + 1;
    }
    if (total == 0)
        return from;
    index = ((index + step) % total + total) % total;
    for (int c = 0; c < int(layout.size()); ++c) {
        if (index <= itemsOf(c))
            return {c, index - 1};
        index -= itemsOf(c) + 1;
    }
    return from;
}
