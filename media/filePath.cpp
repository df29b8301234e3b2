// SPDX-License-Identifier: MIT
#include "media/filePath.h"

#include <QFile>

#include <cstdint>

namespace {

// The length of the well-formed UTF-8 sequence at the start of `text`, or 0.
std::size_t utf8Length(std::string_view text) {
    const auto lead = std::uint8_t(text[0]);
    if (lead < 0x80)
        return 1;
    const std::size_t length = lead >= 0xc2 && lead < 0xe0 ? 2 : lead >= 0xe0 && lead < 0xf0 ? 3
                               : lead >= 0xf0 && lead < 0xf5                                 ? 4
                                                                                             : 0;
    if (length == 0 || length > text.size())
        return 0;
    std::uint32_t code = lead & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((std::uint8_t(text[i]) & 0xc0) != 0x80)
            return 0;
        code = (code << 6) | (std::uint8_t(text[i]) & 0x3f);
    }
    static constexpr std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || code > 0x10ffff || (code >= 0xd800 && code < 0xe000))
        return 0;
    return length;
}

// `bytes` with each run of UTF-8 decoded and each other byte handed to `stray`.
template <class Stray>
QString decoded(std::string_view bytes, Stray stray) {
    QString text;
    text.reserve(qsizetype(bytes.size()));
    while (!bytes.empty()) {
        std::size_t run = 0;
        while (run < bytes.size()) {
            const std::size_t length = utf8Length(bytes.substr(run));
            if (length == 0)
                break;
            run += length;
        }
        text += QFile::decodeName(QByteArray(bytes.data(), qsizetype(run)));
        bytes.remove_prefix(run);
        if (!bytes.empty()) {
            stray(text, std::uint8_t(bytes.front()));
            bytes.remove_prefix(1);
        }
    }
    return text;
}

constexpr char16_t stray_base = 0xdc00;

}  // namespace

QString filePathText(std::string_view bytes) {
    return decoded(bytes, [](QString &text, std::uint8_t byte) { text += QChar(char16_t(stray_base + byte)); });
}

std::string filePathBytes(const QString &path) {
    std::string bytes;
    bytes.reserve(std::size_t(path.size()));
    qsizetype start = 0;
    const auto flush = [&](qsizetype end) {
        bytes += QFile::encodeName(path.mid(start, end - start)).toStdString();
        start = end + 1;
    };
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t unit = path.at(i).unicode();
        // A low surrogate that follows a high one is half of a character, not a byte.
        const bool paired = i > 0 && path.at(i - 1).isHighSurrogate();
        if (unit >= stray_base + 0x80 && unit <= stray_base + 0xff && !paired) {
            flush(i);
            bytes += char(unit - stray_base);
        }
    }
    flush(path.size());
    return bytes;
}

QString filePathShown(std::string_view bytes) {
    return decoded(bytes, [](QString &text, std::uint8_t byte) {
        text += QStringLiteral("\\x%1").arg(byte, 2, 16, QLatin1Char('0'));
    });
}
