// SPDX-License-Identifier: MIT
#include "media/filePath.h"

#include "theme/textFormat.h"

#include <QFile>

#include <cstdint>

namespace {

// `bytes` with each run of UTF-8 decoded and each other byte handed to `stray`.
template <class Stray>
QString decoded(std::string_view bytes, Stray stray) {
    QString text;
    text.reserve(qsizetype(bytes.size()));
    while (!bytes.empty()) {
        // The run grows by whole sequences, so decodeName is not handed a character cut in two. It
        // stays 0 when the very first byte is stray.
        std::size_t run = 0;
        while (run < bytes.size()) {
            const std::size_t length = utf8Sequence(bytes, run);
            if (length == 0)
                break;
            run += length;
        }
        text += QFile::decodeName(QByteArray(bytes.data(), qsizetype(run)));
        bytes.remove_prefix(run);
        if (!bytes.empty()) {
            // For "caf\xe9.p3t" the run is "caf", 0xe9 goes to `stray`, and the next round takes
            // ".p3t".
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
        // Encodes the text from `start` up to `end`, then steps over the unit at `end`, which the
        // caller writes as a byte itself.
        bytes += QFile::encodeName(path.mid(start, end - start)).toStdString();
        start = end + 1;
    };
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t unit = path.at(i).unicode();
        // A low surrogate that follows a high one is half of a character, not a byte.
        const bool paired = i > 0 && path.at(i - 1).isHighSurrogate();
        // A stray byte is 0x80 or more, since ASCII is valid UTF-8, so only U+DC80 to U+DCFF
        // count: U+DCE9 gives back 0xe9.
        if (unit >= stray_base + 0x80 && unit <= stray_base + 0xff && !paired) {
            // The text before the byte must go out first, or the name's order would change.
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
