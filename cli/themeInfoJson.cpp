// SPDX-License-Identifier: MIT
#include "cli/themeInfoJson.h"

#include <QByteArray>
#include <QJsonDocument>

QJsonObject themeInfoJson(const p3tReadResult &result) {
    const std::string text = themeInfoDocument(result).document();
    // fromRawData borrows the bytes of `text` without copying them, so `text` must outlive the
    // parsing here.
    return QJsonDocument::fromJson(QByteArray::fromRawData(text.data(), qsizetype(text.size()))).object();
}
