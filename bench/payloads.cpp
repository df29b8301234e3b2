/*
 * Gathers pointers to the payloads of a theme that are not empty, GIMs in one list and sounds and
 * JPEGs in another, and adds up their sizes from both.
 */
#include "payloads.h"

// The pointers lead into `theme`, so they hold only while it lives and its lists stay unchanged.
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

// A payload that neither list gathers is left out of the total too.
std::uint64_t themePayloadBytes(const p3tTheme &theme) {
    std::uint64_t total = 0;
    for (const p3tGIM *gim : themeGIMs(theme))
        total += gim->size;
    for (const p3tBuffer *raw : themeRawPayloads(theme))
        total += raw->size;
    return total;
}
