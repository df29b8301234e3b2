// SPDX-License-Identifier: MIT
#include "cli/themeInfoJson.h"

#include "cli/terminalText.h"
#include "media/themeFields.h"
#include "media/vag.h"
#include "theme/gim.h"

#include <QJsonArray>
#include <QString>

namespace {

QJsonValue gimJson(const p3tReadResult &result, const p3tGIM &gim) {
    if (gim.empty())
        return QJsonValue::Null;
    const gimDimensions size = gimDimensionsOf(gim.bytes(), gim.size);
    return QJsonObject{
        {"bytes", qint64(result.imageLength(gim))}, {"width", int(size.width)}, {"height", int(size.height)}};
}

QJsonValue rawJson(const p3tBuffer &buffer) {
    if (buffer.empty())
        return QJsonValue::Null;
    return QJsonObject{{"bytes", qint64(buffer.size)}};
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

}  // namespace

QJsonObject themeInfoJson(const p3tReadResult &result) {
    const p3tTheme &theme = result.theme;
    QJsonObject header;
    for (const auto &[name, word] : themeHeaderWords(result.header))
        header.insert(name, qint64(word));

    const p3tInfoElement &info = theme.infotable.info;
    QJsonObject info_json{
        {"previewsize", qint64(info.previewsize)},        {"authoriconsize", qint64(info.authoriconsize)},
        {"authoricon", gimJson(result, info.authoricon)}, {"iconsize", qint64(info.iconsize)},
        {"preview", gimJson(result, info.preview)},       {"icon", gimJson(result, info.icon)}};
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
        sounds.append(QJsonObject{
            {"id", utf8Text(effect.id)}, {"left", soundJson(effect.left)}, {"right", soundJson(effect.right)}});
    QJsonArray icons;
    for (const auto &icon : theme.icontable.icons)
        icons.append(
            QJsonObject{{"id", utf8Text(icon.id)}, {"size", qint64(icon.size)}, {"src", gimJson(result, icon.src)}});
    QJsonArray pointers;
    for (const auto &pointer : theme.pointertable.pointers)
        pointers.append(QJsonObject{{"id", utf8Text(pointer.id)},
                                    {"base_x", qint64(pointer.base_x)},
                                    {"base_y", qint64(pointer.base_y)},
                                    {"size", qint64(pointer.size)},
                                    {"src", gimJson(result, pointer.src)}});
    QJsonArray backgrounds;
    for (const auto &pair : theme.bgimagetable.bgimages)
        backgrounds.append(QJsonObject{{"hd", rawJson(pair.hd)}, {"sd", rawJson(pair.sd)}});
    QJsonArray diagnostics;
    for (const auto &line : cappedLines(result.diagnostics))
        diagnostics.append(utf8Text(line));

    return QJsonObject{
        {"header", header},
        {"info", info_json},
        {"localizedinfo", locales},
        {"se", sounds},
        {"icon", icons},
        {"pointer", pointers},
        {"notification",
         QJsonObject{{"size", qint64(theme.notification_size)}, {"src", gimJson(result, theme.notification)}}},
        {"bgimage", backgrounds},
        {"font", QJsonObject{{"selection", qint64(theme.font_selection)}}},
        {"color", QJsonObject{{"selection", qint64(theme.color_selection)}}},
        {"diagnostics", diagnostics},
    };
}
