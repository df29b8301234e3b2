// SPDX-License-Identifier: MIT
// The ways `p3t render --thumbnail` and `p3t diff` read and look at a theme.
#include "cli/themeDiff.h"
#include "cli/themeThumbnail.h"
#include "fuzz/checks.h"
#include "preview/render.h"
#include "preview/xmb.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <list>

namespace {

// The folder is made on the first call and its path kept for the life of the process. Each input
// overwrites the same file, so two checks must not run at once in one process.
const std::string &inputFile() {
    static const std::string path = makePrivateFolder("p3t-fuzz-view") + "/input.p3t";
    return path;
}

// Truncating drops the tail of a longer earlier input. A failed open or write stays set on the
// stream, so the flush result at the end covers all three steps, and the file is closed before a
// reader opens it.
bool stage(const std::uint8_t *data, std::size_t size) {
    std::ofstream out(inputFile(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(data), std::streamsize(size));
    return bool(out.flush());
}

// The size is tested for 0 before memcmp, which must not be given a null pointer even for no
// bytes.
bool samePayload(const p3tBuffer &a, const p3tBuffer &b) {
    return a.size == b.size && (a.size == 0 || std::memcmp(a.bytes(), b.bytes(), a.size) == 0);
}

// Each payload that the thumbnail read holds is the one the whole read holds there, or one
// the whole read dropped (its budget is spent on all the others).
template <class Element, class Payload>
bool payloadsAgree(const std::list<Element> &part, const std::list<Element> &whole, Payload Element::*payload) {
    // The loop below tests only `a` against its end, so lists of unequal length would walk `b`
    // past its own.
    if (part.size() != whole.size())
        return false;
    for (auto a = part.begin(), b = whole.begin(); a != part.end(); ++a, ++b)
        if (!((*a).*payload).empty() && !((*b).*payload).empty() && !samePayload((*a).*payload, (*b).*payload))
            return false;
    return true;
}

}  // namespace

// The same staged file is read twice, in part by readThumbnailTheme and in whole by p3tRip, and
// the two results are held against each other.
std::string checkThumbnailBytes(const std::uint8_t *data, std::size_t size) {
    if (!stage(data, size))
        return "could not stage the input";
    p3tTheme part;
    const int status = readThumbnailTheme(inputFile(), part);
    p3tTheme whole;
    const int whole_status = p3tRip(inputFile(), whole);
    if (status != whole_status)
        return "readThumbnailTheme gave " + std::to_string(status) + " where p3tRip gave " +
               std::to_string(whole_status);
    // Both reads refused the file with the same status, which is a pass as long as `part` still
    // has its icon and text lists empty.
    if (status != 0)
        return part.icontable.icons.empty() && part.infotable.localized_infos.empty()
                   ? std::string()
                   : "a failed read changed the theme";
    if (part.infotable.info.name != whole.infotable.info.name ||
        part.infotable.localized_infos.size() != whole.infotable.localized_infos.size() ||
        part.font_selection != whole.font_selection)
        return "the thumbnail's texts or settings are not the whole read's";
    // A payload that either side lacks is passed over: an icon held in `whole` and empty in `part`
    // agrees, while two filled ones must match byte for byte.
    if (!payloadsAgree(part.icontable.icons, whole.icontable.icons, &p3tIconElement::src) ||
        !payloadsAgree(part.bgimagetable.bgimages, whole.bgimagetable.bgimages, &p3tBGImageElement::hd))
        return "a payload of the thumbnail read is not the whole read's";
    for (const p3tSoundEffectElement &effect : part.setable.sound_effects)
        if (!effect.left.empty() || !effect.right.empty())
            return "the thumbnail read a sound";
    // A preview picture makes the icons needless for a thumbnail. The first icon stands for the
    // rest here.
    if (!part.infotable.info.preview.empty() &&
        (!part.icontable.icons.empty() && !part.icontable.icons.front().src.empty()))
        return "the thumbnail read the icons beside a preview";
    // The menu is drawn from the partial theme, so drawing has to cope with the payloads that the
    // thumbnail read left out.
    const xmbBinding binding(part);
    const QImage drawn = renderPreview({binding.layout, 0, previewBackground()}, {false, false}, QSize(64, 36));
    return drawn.size() == QSize(64, 36) ? std::string() : "the menu was not drawn at its size";
}

std::string checkDiffBytes(const std::uint8_t *data, std::size_t size) {
    if (!stage(data, size))
        return "could not stage the input";
    p3tTheme theme;
    if (p3tRip(inputFile(), theme) != 0)
        return {};
    // Comparing a theme with itself must give no lines, whatever odd values the file put into it.
    if (!themeDifferenceLines(theme, theme).empty())
        return "a theme differs from itself";
    p3tTheme empty;
    const std::vector<std::string> added = themeDifferenceLines(empty, theme);
    // With 10 lines of text, 8, 9 or 10 added lines pass and 7 or 11 fail. The 2 is added on the
    // left because subtracting it from an unsigned size below 2 would wrap.
    const std::vector<std::string> text = themeTextLines(theme);
    // Every slot the theme fills is added; the two settings are always listed.
    if (added.size() > text.size() || added.size() + 2 < text.size())
        return "the lines of what an empty theme lacks do not match the theme's text";
    // Texts from the theme end up in these lines: a newline would split one into two, and an
    // escape character could steer the terminal that shows it.
    for (const std::string &line : added)
        if (line.find('\n') != std::string::npos || line.find('\x1b') != std::string::npos)
            return "a line of the report holds a control character";
    return {};
}
