// SPDX-License-Identifier: MIT
#include "cli/themeInfo.h"

#include "cli/terminalText.h"
#include "sound/vag.h"
#include "theme/container.h"
#include "theme/diagnostics.h"
#include "theme/gim.h"
#include "theme/plainFile.h"
#include "theme/textFormat.h"
#include "theme/workPool.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <utility>

// Reads a theme together with its diagnostics and describes the result in two forms, as text for a
// terminal and as a JSON document. The reader fills a p3tReadResult with the header, the theme
// and, on the side, the lengths of images and the file positions of sounds that it may not have
// loaded whole. imageLength and describeSound look these up by the address of a payload's bytes,
// so both forms give full lengths even for a summary. The same field tables drive both, and only
// the text form escapes what it quotes. A status other than 0 leaves the theme unfilled, but the
// diagnostics are still there.
int readThemeWithDiagnostics(const std::string &path, p3tReadResult &result, themeReading reading) {
    p3tStringTable strings_read;
    p3tStringTable ids_read;
    p3tElementTable elements_read;
    diagnosticsCapture capture;
    const int status = p3tReadTables(path, result.header, strings_read, ids_read, elements_read,
                                     {.payloads = reading == themeReading::summary   ? p3tPayloadRead::summary
                                                  : reading == themeReading::streams ? p3tPayloadRead::streams
                                                                                     : p3tPayloadRead::inflated,
                                      .image_lengths = &result.image_lengths,
                                      .sounds_in_file = &result.sounds_in_file});
    if (status == 0)
        extractRippedElements(result.theme, strings_read, ids_read, elements_read);
    result.diagnostics = nonEmptyLines(capture.finish());
    return status;
}

// A payload that was not loaded whole has its real length in the map: with 64 bytes held and 52000
// recorded, the result is 52000. Without a record the payload's own size is the answer. The key is
// an address, so a copy of the bytes held elsewhere is not found.
std::uint32_t p3tReadResult::imageLength(const p3tGIM &gim) const {
    const auto found = image_lengths.find(gim.bytes());
    return found == image_lengths.end() ? gim.size : found->second;
}

// Traced for "a\n\nb": "a" is kept, the empty piece between the two newlines is skipped, and "b"
// is kept though no newline ends it. Empty input gives no lines.
std::vector<std::string> nonEmptyLines(const std::string &text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // Text after the last newline counts as a line too. `start` then moves past the end, which
        // stops the loop.
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string readStatusText(int status) { return p3tStatusText(status); }

// Success is passed through as it is. A failure keeps its kind but is worded for the user and tied
// to the path: a folder gets a message of its own, any other problem carries the underlying reason
// along.
p3tStatus themeFileProblem(const std::string &path) {
    const p3tStatus plain = checkPlainFile(path);
    if (plain)
        return plain;
    const p3tError &error = plain.error();
    return p3tError{error.kind, path,
                    error.kind == p3tErrorKind::folder ? p3tMessage(p3tReason::folderNotTheme)
                                                       : p3tMessage(p3tReason::themeCannotBeRead, {error.reason})};
}

// The header in file order, so that both forms list the words the same way.
std::vector<std::pair<const char *, std::uint32_t>> themeHeaderWords(const p3tHeader &h) {
    // The names point into the header word table and are not copied. A word added to that table
    // appears in both the text and the JSON without a change here.
    std::vector<std::pair<const char *, std::uint32_t>> words;
    for (const p3tHeaderWord &word : p3tHeaderWords)
        words.emplace_back(word.name, h.*word.field);
    return words;
}

namespace {

std::string quoted(const std::string &value) { return "\"" + terminalText(value) + "\""; }

// A line for each of thousands of elements: the numbers go straight onto the text.
void appendNumber(std::string &out, std::uint32_t number) {
    // The largest value, 4294967295, has 10 digits, so 16 bytes are enough. to_chars writes no
    // terminating zero, which is why the end it returns marks the length.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    out.append(digits, end);
}

void appendGIM(std::string &out, const p3tReadResult &result, const p3tGIM &gim) {
    if (gim.empty()) {
        out += "none";
        return;
    }
    // The dimensions come from the bytes held in memory, the length from imageLength, as the held
    // part may be shorter than the image. A line reads like "52000 bytes, 320x176".
    const gimDimensions size = gimDimensionsOf(gim.bytes(), gim.size);
    appendNumber(out, result.imageLength(gim));
    out += " bytes, ";
    appendNumber(out, size.width);
    out += 'x';
    appendNumber(out, size.height);
}

std::string gimText(const p3tReadResult &result, const p3tGIM &gim) {
    std::string out;
    appendGIM(out, result, gim);
    return out;
}

std::string rawText(const p3tBuffer &buffer) {
    // The size of the buffer as it is, without the lookup that imageLength does for GIM images.
    return buffer.empty() ? std::string("none") : formatted("%u bytes", unsigned(buffer.size));
}

// What decodeVAG tells of `vag`: of a summary's sound, from the few bytes of it that the
// file holds, read in pieces; of a sound held whole, from its bytes.
bool describeSound(const p3tReadResult &result, const p3tVAG &vag, vagSound &sound) {
    // Being in this map is what marks a sound as left in the file. A sound that is not there is
    // taken as complete in memory.
    const auto found = result.sounds_in_file.offsets.find(vag.bytes());
    if (found == result.sounds_in_file.offsets.end())
        return decodeVAG(vag.bytes(), vag.size, sound);
    const int file = result.sounds_in_file.file;
    const std::uint64_t at = found->second;
    // The reader passed in gets offsets counted from the start of the sound, so the sound's place
    // in the file is added: for a sound at 1000, offset 48 is read at 1048. The file of the result
    // must still be open here; a negative number makes each read fail instead of being used.
    return describeVAG(
        vag.size,
        [file, at](std::uint8_t *bytes, std::size_t count, std::size_t offset) {
            return file >= 0 && readFileAt(file, bytes, count, at + offset);
        },
        sound);
}

// Problems are collected in `problems` rather than returned, because one output line holds both
// sides and would be broken up by them. Each is marked with its side, so the caller can print them
// below that line.
std::string soundText(const p3tReadResult &result, const p3tVAG &vag, std::vector<std::string> &problems,
                      const char *side) {
    if (vag.empty())
        return "none";
    vagSound sound;
    // Bytes that are no VAG sound still show their size, and no problem is added for them.
    if (!describeSound(result, vag, sound))
        return rawText(vag) + " (no VAG sound)";
    for (const std::string &line : vagProblemLines(sound))
        problems.push_back(std::string(side) + ": " + line);
    return rawText(vag) + formatted(" (%u Hz, %.3f s, %zu frames)", unsigned(sound.header.sample_rate),
                                    sound.duration(), sound.frames);
}

jsonValue gimJson(const p3tReadResult &result, const p3tGIM &gim) {
    // An image that is not there becomes null, so a reader of the JSON can tell it from an image
    // with 0 bytes or no dimensions.
    if (gim.empty())
        return {};
    const gimDimensions size = gimDimensionsOf(gim.bytes(), gim.size);
    return jsonValue::object({{"bytes", jsonValue::integer(result.imageLength(gim))},
                              {"width", jsonValue::integer(size.width)},
                              {"height", jsonValue::integer(size.height)}});
}

jsonValue rawJson(const p3tBuffer &buffer) {
    return buffer.empty() ? jsonValue() : jsonValue::object({{"bytes", jsonValue::integer(buffer.size)}});
}

// A sound's bytes with what its VAG header and frames say: rate, seconds and frames, and
// what the decoder found wrong. `vag` is false for bytes that are no VAG file.
jsonValue soundJson(const p3tReadResult &result, const p3tVAG &vag) {
    if (vag.empty())
        return {};
    vagSound sound;
    const bool decoded = describeSound(result, vag, sound);
    jsonValue object =
        jsonValue::object({{"bytes", jsonValue::integer(vag.size)}, {"vag", jsonValue::boolean(decoded)}});
    // Bytes that could not be decoded end here with only "bytes" and "vag": false. Rate, seconds
    // and frames are left out, not set to 0.
    if (!decoded)
        return object;
    object.insert("rate", jsonValue::integer(sound.header.sample_rate));
    object.insert("seconds", jsonValue::real(sound.duration()));
    object.insert("frames", jsonValue::integer(std::int64_t(sound.frames)));
    jsonValue problems = jsonValue::array();
    for (const std::string &line : vagProblemLines(sound))
        problems.append(jsonValue::text(line));
    // The key is left out when the decoder had nothing to report, so a reader has to take its
    // absence as no problems.
    if (!problems.empty())
        object.insert("problems", std::move(problems));
    return object;
}

}  // namespace

std::string themeInfoText(const p3tReadResult &result) {
    const p3tTheme &theme = result.theme;
    std::string out = "header\n";
    // The name is padded to 21 characters and the word written as eight hex digits, which keeps
    // the column straight for values of any size.
    for (const auto &[name, word] : themeHeaderWords(result.header))
        out += formatted("  %-21s 0x%08x\n", name, unsigned(word));

    const p3tInfoElement &info = theme.infotable.info;
    out += "info\n";
    for (const auto &[name, field] : infoTexts)
        out += formatted("  %-11s ", name) + quoted(info.*field) + "\n";
    // The length of the image itself is followed by the size field stored in the record. The two
    // are separate values, so a theme where they disagree can be recognised from this line.
    out += "  authoricon  " + gimText(result, info.authoricon) +
           formatted(" (authoriconsize %u)\n", unsigned(info.authoriconsize));
    out += "  icon        " + gimText(result, info.icon) + formatted(" (iconsize %u)\n", unsigned(info.iconsize));
    out +=
        "  preview     " + gimText(result, info.preview) + formatted(" (previewsize %u)\n", unsigned(info.previewsize));

    for (const auto &record : theme.infotable.localized_infos) {
        out += "localizedinfo " + quoted(record.locale) + "\n";
        for (const auto &[name, field] : localizedTexts)
            out += formatted("  %-11s ", name) + quoted(record.*field) + "\n";
    }
    for (const auto &effect : theme.setable.sound_effects) {
        // Made anew for each effect, so that the problems are printed under the effect they belong
        // to.
        std::vector<std::string> problems;
        out += "se " + quoted(effect.id) + ": left " + soundText(result, effect.left, problems, "left") + ", right " +
               soundText(result, effect.right, problems, "right") + "\n";
        for (const std::string &line : problems)
            out += "  " + line + "\n";
    }
    // A theme may hold tens of thousands of icons: their lines are written in parts side by
    // side and joined in order.
    std::vector<const p3tIconElement *> icons;
    // Pointers in a vector, so that each part can go straight to its first icon by index. The
    // icons themselves stay in the theme, which must not change while the parts are written.
    icons.reserve(theme.icontable.icons.size());
    for (const p3tIconElement &icon : theme.icontable.icons)
        icons.push_back(&icon);
    constexpr std::size_t icons_a_part = 4096;
    // Rounded up, so a last part that is not full is counted: 10000 icons give 14095 / 4096 = 3
    // parts, with 4096, 4096 and 1808 icons. No icons give 0 parts.
    std::vector<std::string> parts((icons.size() + icons_a_part - 1) / icons_a_part);
    // Each call writes only to its own string and otherwise reads shared data, so no lock is
    // needed. Anything added here has to keep to that.
    p3tParallelFor(parts.size(), [&](std::size_t part) {
        std::string &lines = parts[part];
        const std::size_t end = std::min(icons.size(), (part + 1) * icons_a_part);
        // An estimate of 64 bytes a line, to avoid growing the string again and again; a longer
        // line still fits, at the cost of another allocation.
        lines.reserve((end - part * icons_a_part) * 64);
        for (std::size_t i = part * icons_a_part; i < end; ++i) {
            lines += "icon \"";
            lines += terminalText(icons[i]->id);
            lines += "\": ";
            appendGIM(lines, result, icons[i]->src);
            lines += " (size ";
            appendNumber(lines, icons[i]->size);
            lines += ")\n";
        }
    });
    // Joined by index, so the icons come out in the theme's order whichever part was finished
    // first.
    for (const std::string &lines : parts)
        out += lines;
    for (const auto &pointer : theme.pointertable.pointers)
        out += "pointer " + quoted(pointer.id) + ": " + gimText(result, pointer.src) +
               formatted(", hot spot (%u, %u) (size %u)\n", unsigned(pointer.base_x), unsigned(pointer.base_y),
                         unsigned(pointer.size));
    out += "notification: " + gimText(result, theme.notification) +
           formatted(" (size %u)\n", unsigned(theme.notification_size));
    // Raised before it is printed, so the pairs are numbered from 1.
    unsigned n = 0;
    for (const auto &pair : theme.bgimagetable.bgimages)
        out += formatted("bgimage %u: hd ", ++n) + rawText(pair.hd) + ", sd " + rawText(pair.sd) + "\n";
    out += formatted("font selection %u\n", unsigned(theme.font_selection));
    out += formatted("color selection %u\n", unsigned(theme.color_selection));
    // Counts all diagnostics, while the list below is cut per kind. With 500 of one kind this says
    // 500, followed by 20 lines and "... and 480 more like this".
    out += formatted("diagnostics: %zu\n", result.diagnostics.size());
    for (const auto &line : cappedLines(result.diagnostics))
        out += "  " + terminalText(line) + "\n";
    return out;
}

// Covers the same parts as the text form. Ids, texts and diagnostics are given to the JSON values
// as they are, without terminalText, whose escapes would change the data for a program that reads
// them.
jsonValue themeInfoDocument(const p3tReadResult &result) {
    const p3tTheme &theme = result.theme;
    jsonValue header = jsonValue::object();
    for (const auto &[name, word] : themeHeaderWords(result.header))
        header.insert(name, jsonValue::integer(word));

    const p3tInfoElement &info = theme.infotable.info;
    jsonValue info_json = jsonValue::object({{"previewsize", jsonValue::integer(info.previewsize)},
                                             {"authoriconsize", jsonValue::integer(info.authoriconsize)},
                                             {"authoricon", gimJson(result, info.authoricon)},
                                             {"iconsize", jsonValue::integer(info.iconsize)},
                                             {"preview", gimJson(result, info.preview)},
                                             {"icon", gimJson(result, info.icon)}});
    // Added from the same table as in the text form, so each text appears under its attribute's
    // name beside the sizes and images set above.
    for (const auto &[name, field] : infoTexts)
        info_json.insert(name, jsonValue::text(info.*field));

    jsonValue locales = jsonValue::array();
    for (const auto &record : theme.infotable.localized_infos) {
        jsonValue object = jsonValue::object({{"locale", jsonValue::text(record.locale)}});
        for (const auto &[name, field] : localizedTexts)
            object.insert(name, jsonValue::text(record.*field));
        locales.append(std::move(object));
    }
    jsonValue sounds = jsonValue::array();
    for (const auto &effect : theme.setable.sound_effects)
        sounds.append(jsonValue::object({{"id", jsonValue::text(effect.id)},
                                         {"left", soundJson(result, effect.left)},
                                         {"right", soundJson(result, effect.right)}}));
    jsonValue icons = jsonValue::array();
    for (const auto &icon : theme.icontable.icons)
        icons.append(jsonValue::object({{"id", jsonValue::text(icon.id)},
                                        {"size", jsonValue::integer(icon.size)},
                                        {"src", gimJson(result, icon.src)}}));
    jsonValue pointers = jsonValue::array();
    for (const auto &pointer : theme.pointertable.pointers)
        pointers.append(jsonValue::object({{"id", jsonValue::text(pointer.id)},
                                           {"base_x", jsonValue::integer(pointer.base_x)},
                                           {"base_y", jsonValue::integer(pointer.base_y)},
                                           {"size", jsonValue::integer(pointer.size)},
                                           {"src", gimJson(result, pointer.src)}}));
    // The pairs carry no number here; their position in the array takes its place, counted from 0
    // where the text form starts at 1.
    jsonValue backgrounds = jsonValue::array();
    for (const auto &pair : theme.bgimagetable.bgimages)
        backgrounds.append(jsonValue::object({{"hd", rawJson(pair.hd)}, {"sd", rawJson(pair.sd)}}));
    jsonValue diagnostics = jsonValue::array();
    // Cut in the same way as in the text form, and the "... and N more like this" lines are
    // elements as well. The length of this array is therefore not the number of diagnostics.
    for (const auto &line : cappedLines(result.diagnostics))
        diagnostics.append(jsonValue::text(line));

    return jsonValue::object({
        {"header", header},
        {"info", info_json},
        {"localizedinfo", locales},
        {"se", sounds},
        {"icon", icons},
        {"pointer", pointers},
        {"notification", jsonValue::object({{"size", jsonValue::integer(theme.notification_size)},
                                            {"src", gimJson(result, theme.notification)}})},
        {"bgimage", backgrounds},
        {"font", jsonValue::object({{"selection", jsonValue::integer(theme.font_selection)}})},
        {"color", jsonValue::object({{"selection", jsonValue::integer(theme.color_selection)}})},
        {"diagnostics", diagnostics},
    });
}
