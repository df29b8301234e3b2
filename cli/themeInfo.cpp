#include "cli/themeInfo.h"

#include "media/themeFields.h"
#include "media/tools.h"
#include "media/vag.h"
#include "theme/container.h"
#include "theme/diagnostics.h"
#include "theme/plainFile.h"

#include <QJsonArray>
#include <QString>

#include <cstdio>
#include <utility>

int readThemeWithDiagnostics(const std::string &path, p3tReadResult &result, bool summary) {
    p3tStringTable strings_read;
    p3tStringTable ids_read;
    p3tElementTable elements_read;
    diagnosticsCapture capture;
    const int status =
        summary ? p3tReadSummaryTables(path, result.header, strings_read, ids_read, elements_read)
                : p3tReadTables(path, result.header, strings_read, ids_read, elements_read);
    if (status == 0)
        extractRippedElements(result.theme, strings_read, ids_read, elements_read);
    result.diagnostics = nonEmptyLines(capture.finish());
    return status;
}

std::vector<std::string> nonEmptyLines(const std::string &text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string readStatusText(int status) { return p3tStatusText(status); }

std::string themeFileProblem(const std::string &path) {
    const p3tStatus plain = checkPlainFile(path);
    if (plain)
        return {};
    return plain.error().kind == p3tErrorKind::folder ? "is a folder, not a theme file"
                                                      : readStatusText(1) + ": " + plain.error().reason;
}

namespace {

// The header in file order, so that both forms list the words the same way.
std::vector<std::pair<const char *, std::uint32_t>> headerWords(const p3tHeader &h) {
    std::vector<std::pair<const char *, std::uint32_t>> words;
    for (const p3tHeaderWord &word : p3tHeaderWords)
        words.emplace_back(word.name, h.*word.field);
    return words;
}

QJsonValue gimJson(const p3tGIM &gim) {
    if (gim.empty())
        return QJsonValue::Null;
    const QSizeF size = getGIMSize(gim);
    return QJsonObject{{"bytes", qint64(gim.size)},
                       {"width", int(size.width())},
                       {"height", int(size.height())}};
}

QJsonValue rawJson(const p3tBuffer &buffer) {
    if (buffer.empty())
        return QJsonValue::Null;
    return QJsonObject{{"bytes", qint64(buffer.size)}};
}

std::string formatted(const char *pattern, auto... values) {
    char line[512];
    std::snprintf(line, sizeof line, pattern, values...);
    return line;
}

std::string quoted(const std::string &value) { return "\"" + value + "\""; }

std::string gimText(const p3tGIM &gim) {
    if (gim.empty())
        return "none";
    const QSizeF size = getGIMSize(gim);
    return formatted("%u bytes, %dx%d", unsigned(gim.size), int(size.width()), int(size.height()));
}

std::string rawText(const p3tBuffer &buffer) {
    return buffer.empty() ? std::string("none") : formatted("%u bytes", unsigned(buffer.size));
}

// A sound's bytes with what its VAG header and frames say: rate, seconds and frames, and
// what the decoder found wrong. `decoded` is false for bytes that are no VAG file.
QJsonValue soundJson(const p3tVAG &vag) {
    if (vag.empty())
        return QJsonValue::Null;
    vagSound sound;
    QJsonObject object{{"bytes", qint64(vag.size)}};
    const bool decoded = decodeVAG(vag.bytes(), vag.size, sound);
    object.insert("vag", decoded);
    if (!decoded)
        return object;
    object.insert("rate", qint64(sound.header.sample_rate));
    object.insert("seconds", sound.duration());
    object.insert("frames", qint64(sound.frames));
    QJsonArray problems;
    for (const std::string &line : vagProblemLines(sound))
        problems.append(QString::fromStdString(line));
    if (!problems.isEmpty())
        object.insert("problems", problems);
    return object;
}

std::string soundText(const p3tVAG &vag, std::vector<std::string> &problems, const char *side) {
    if (vag.empty())
        return "none";
    vagSound sound;
    if (!decodeVAG(vag.bytes(), vag.size, sound))
        return rawText(vag) + " (no VAG sound)";
    for (const std::string &line : vagProblemLines(sound))
        problems.push_back(std::string(side) + ": " + line);
    return rawText(vag) + formatted(" (%u Hz, %.3f s, %zu frames)", unsigned(sound.header.sample_rate),
                                    sound.duration(), sound.frames);
}

}  // namespace

QJsonObject themeInfoJson(const p3tReadResult &result) {
    const p3tTheme &theme = result.theme;
    QJsonObject header;
    for (const auto &[name, word] : headerWords(result.header))
        header.insert(name, qint64(word));

    const p3tInfoElement &info = theme.infotable.info;
    QJsonObject info_json{{"previewsize", qint64(info.previewsize)},
                          {"authoriconsize", qint64(info.authoriconsize)},
                          {"authoricon", gimJson(info.authoricon)},
                          {"iconsize", qint64(info.iconsize)},
                          {"preview", gimJson(info.preview)},
                          {"icon", gimJson(info.icon)}};
    for (const auto &[name, field] : infoTexts)
        info_json.insert(name, utf8Text(info.*field));

    QJsonArray locales;
    for (const auto &record : theme.infotable.localized_infos) {
        QJsonObject object{{"locale", utf8Text(record.locale)}};
        for (const auto &[name, field] : localizedTexts)
            object.insert(name, utf8Text(record.*field));
        locales.append(object);
    }
    QJsonArray sounds;
    for (const auto &effect : theme.setable.sound_effects)
        sounds.append(QJsonObject{{"id", utf8Text(effect.id)},
                                  {"left", soundJson(effect.left)},
                                  {"right", soundJson(effect.right)}});
    QJsonArray icons;
    for (const auto &icon : theme.icontable.icons)
        icons.append(QJsonObject{
            {"id", utf8Text(icon.id)}, {"size", qint64(icon.size)}, {"src", gimJson(icon.src)}});
    QJsonArray pointers;
    for (const auto &pointer : theme.pointertable.pointers)
        pointers.append(QJsonObject{{"id", utf8Text(pointer.id)},
                                    {"base_x", qint64(pointer.base_x)},
                                    {"base_y", qint64(pointer.base_y)},
                                    {"size", qint64(pointer.size)},
                                    {"src", gimJson(pointer.src)}});
    QJsonArray backgrounds;
    for (const auto &pair : theme.bgimagetable.bgimages)
        backgrounds.append(QJsonObject{{"hd", rawJson(pair.hd)}, {"sd", rawJson(pair.sd)}});
    QJsonArray diagnostics;
    for (const auto &line : result.diagnostics)
        diagnostics.append(utf8Text(line));

    return QJsonObject{
        {"header", header},
        {"info", info_json},
        {"localizedinfo", locales},
        {"se", sounds},
        {"icon", icons},
        {"pointer", pointers},
        {"notification",
         QJsonObject{{"size", qint64(theme.notification_size)}, {"src", gimJson(theme.notification)}}},
        {"bgimage", backgrounds},
        {"font", QJsonObject{{"selection", qint64(theme.font_selection)}}},
        {"color", QJsonObject{{"selection", qint64(theme.color_selection)}}},
        {"diagnostics", diagnostics},
    };
}

std::string themeInfoText(const p3tReadResult &result) {
    const p3tTheme &theme = result.theme;
    std::string out = "header\n";
    for (const auto &[name, word] : headerWords(result.header))
        out += formatted("  %-21s 0x%08x\n", name, unsigned(word));

    const p3tInfoElement &info = theme.infotable.info;
    out += "info\n";
    for (const auto &[name, field] : infoTexts)
        out += formatted("  %-11s ", name) + quoted(info.*field) + "\n";
    out += "  authoricon  " + gimText(info.authoricon) +
           formatted(" (authoriconsize %u)\n", unsigned(info.authoriconsize));
    out += "  icon        " + gimText(info.icon) + formatted(" (iconsize %u)\n", unsigned(info.iconsize));
    out += "  preview     " + gimText(info.preview) +
           formatted(" (previewsize %u)\n", unsigned(info.previewsize));

    for (const auto &record : theme.infotable.localized_infos) {
        out += "localizedinfo " + quoted(record.locale) + "\n";
        for (const auto &[name, field] : localizedTexts)
            out += formatted("  %-11s ", name) + quoted(record.*field) + "\n";
    }
    for (const auto &effect : theme.setable.sound_effects) {
        std::vector<std::string> problems;
        out += "se " + quoted(effect.id) + ": left " + soundText(effect.left, problems, "left") + ", right " +
               soundText(effect.right, problems, "right") + "\n";
        for (const std::string &line : problems)
            out += "  " + line + "\n";
    }
    for (const auto &icon : theme.icontable.icons)
        out += "icon " + quoted(icon.id) + ": " + gimText(icon.src) +
               formatted(" (size %u)\n", unsigned(icon.size));
    for (const auto &pointer : theme.pointertable.pointers)
        out += "pointer " + quoted(pointer.id) + ": " + gimText(pointer.src) +
               formatted(", hot spot (%u, %u) (size %u)\n", unsigned(pointer.base_x),
                      unsigned(pointer.base_y), unsigned(pointer.size));
    out += "notification: " + gimText(theme.notification) +
           formatted(" (size %u)\n", unsigned(theme.notification_size));
    unsigned n = 0;
    for (const auto &pair : theme.bgimagetable.bgimages)
        out += formatted("bgimage %u: hd ", ++n) + rawText(pair.hd) + ", sd " + rawText(pair.sd) + "\n";
    out += formatted("font selection %u\n", unsigned(theme.font_selection));
    out += formatted("color selection %u\n", unsigned(theme.color_selection));
    out += formatted("diagnostics: %zu\n", result.diagnostics.size());
    for (const auto &line : result.diagnostics)
        out += "  " + line + "\n";
    return out;
}
