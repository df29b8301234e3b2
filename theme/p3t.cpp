// SPDX-License-Identifier: MIT
#include "theme/p3t.h"

#include "theme/reasons.h"

#include <cstring>
#include <new>
#include <vector>

#include <unistd.h>

// Makes the buffers that own a theme's payload bytes, searches the theme's lists, and gathers or
// measures the payloads it holds. themeGIMs and themeRawPayloads divide the payloads between them,
// and themePayloadBytes adds up what both return, so a new kind of payload must join one of the
// two to be counted. Their pointers, like the positions from the find methods, point into the
// theme itself and hold only while the element they refer to stays in it.
p3tBuffer p3tBuffer::copyOf(const void *bytes, std::size_t count) {
    if (count == 0)
        return {};
    auto data = std::make_unique_for_overwrite<std::uint8_t[]>(count);
    std::memcpy(data.get(), bytes, count);
    // The size is kept in 32 bits, so `count` must be at most 4294967295.
    return p3tBuffer(std::move(data), static_cast<std::uint32_t>(count));
}

p3tBuffer p3tBuffer::allocate(std::uint32_t count) {
    if (count == 0)
        return {};
    return p3tBuffer(std::make_unique_for_overwrite<std::uint8_t[]>(count), count);
}

namespace {
// One linear search serves all four lists: `field` is a pointer to the member to compare. When two
// elements share a name, the later one is never returned.
template <class Element, class Field>
p3tPosition<Element> findFirst(std::list<Element> &list, const std::string &name, Field field) {
    for (auto it = list.begin(); it != list.end(); ++it)
        if ((*it).*field == name)
            return it;
    return std::nullopt;
}
}  // namespace

p3tIconPosition p3tTheme::findIcon(std::string id) { return findFirst(icontable.icons, id, &p3tIconElement::id); }

p3tSoundEffectPosition p3tTheme::findSoundEffect(std::string id) {
    return findFirst(setable.sound_effects, id, &p3tSoundEffectElement::id);
}

p3tPointerPosition p3tTheme::findPointerIcon(std::string id) {
    return findFirst(pointertable.pointers, id, &p3tPointerElement::id);
}

p3tLocalizedInfoPosition p3tTheme::findLocalizedInfo(std::string locale) {
    return findFirst(infotable.localized_infos, locale, &p3tLocalizedInfoElement::locale);
}

void p3tTheme::clear() {
    // Every handle owns its bytes, so emptying a record or a list releases its payloads.
    infotable.info = p3tInfoElement{};
    infotable.localized_infos.clear();
    setable.sound_effects.clear();
    icontable.icons.clear();
    pointertable.pointers.clear();
    notification.release();
    // This field is separate from the buffer's own size, so release() does not reset it.
    notification_size = 0;
    bgimagetable.bgimages.clear();
    font_selection = 0;
    color_selection = 0;
}

std::vector<const p3tGIM *> themeGIMs(const p3tTheme &theme) {
    std::vector<const p3tGIM *> gims;
    auto add = [&](const p3tGIM &gim) {
        if (!gim.empty())
            gims.push_back(&gim);
    };
    add(theme.infotable.info.authoricon);
    add(theme.infotable.info.preview);
    add(theme.infotable.info.icon);
    for (const auto &icon : theme.icontable.icons)
        add(icon.src);
    for (const auto &pointer : theme.pointertable.pointers)
        add(pointer.src);
    add(theme.notification);
    return gims;
}

std::vector<const p3tBuffer *> themeRawPayloads(const p3tTheme &theme) {
    std::vector<const p3tBuffer *> raw;
    // Left comes before right, and an empty side is skipped: two effects of which one has no right
    // side give three pointers.
    for (const auto &effect : theme.setable.sound_effects)
        for (const p3tVAG *side : {&effect.left, &effect.right})
            if (!side->empty())
                raw.push_back(side);
    for (const auto &pair : theme.bgimagetable.bgimages)
        for (const p3tJPEG *picture : {&pair.hd, &pair.sd})
            if (!picture->empty())
                raw.push_back(picture);
    return raw;
}

std::uint64_t themePayloadBytes(const p3tTheme &theme) {
    // Each size has 32 bits, but their sum may need more: two payloads of 3 GiB already do.
    std::uint64_t total = 0;
    for (const p3tGIM *gim : themeGIMs(theme))
        total += gim->size;
    for (const p3tBuffer *raw : themeRawPayloads(theme))
        total += raw->size;
    return total;
}

// Takes the reader's statuses only: the writer's p3tBuildFailed is also 1 and would be worded as
// p3tCannotOpen.
p3tMessage p3tStatusReason(int status) {
    switch (status) {
    case p3tCannotOpen:
        return p3tReason::cannotOpenTheme;
    case p3tNoMemory:
        return p3tReason::tablesTooLarge;
    case p3tShortHeader:
        return p3tReason::shortHeader;
    case p3tShortStringTable:
        return p3tReason::shortStringTable;
    case p3tShortIdTable:
        return p3tReason::shortIdTable;
    case p3tNotATheme:
        return p3tReason::notATheme;
    default:
        // Any status without a case ends here, p3tOk included: 42 gives "cannot be read (status
        // 42)".
        return {p3tReason::otherStatus, {p3tValue::number(status)}};
    }
}

std::string p3tStatusText(int status) { return reasonText(p3tStatusReason(status)); }
