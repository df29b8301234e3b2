#pragma once

#include "theme/iterators.h"

#include <array>
#include <cstdint>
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

constexpr int xmb_category_count = 10;
constexpr int xmb_locale_count = 16;

extern std::vector<horizontalIcon> horizontal_icons;
extern std::int32_t selected_horizontal_icon;
extern std::array<std::string, xmb_locale_count> locales;

// Fills `horizontal_icons` with the fixed menu (resetting each category's selected item
// to 0) and `locales` with the sixteen locale codes. The view's creation runs it.
void buildXMBLayout();
