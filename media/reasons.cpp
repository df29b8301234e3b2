// SPDX-License-Identifier: MIT
#include "media/reasons.h"

#include "theme/p3t.h"
#include "theme/plainFile.h"
#include "theme/reasons.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <cstring>

// Turns reasons and the values they carry into text in the window's language. windowReason finds
// the words for a reason's id, translates them and fills in the values, each written by
// windowValueText according to its kind. A value that is itself a reason goes back through
// windowReason, so nested reasons are finished from the inside out. windowStatusText enters the
// same path with a status number.
QString windowValueText(const p3tValue &value) {
    switch (value.kind) {
    case p3tValue::type::text:
        return QString::fromStdString(value.text);
    case p3tValue::type::number:
        return QLocale().toString(value.value);
    case p3tValue::type::system:
        return QString::fromStdString(systemReason(int(value.value)));
    case p3tValue::type::reason:
        // The list must hold a reason for this kind, since front() needs an element; only the
        // first is used.
        return windowReason(value.reason.front());
    }
    return {};
}

QString windowReason(const p3tMessage &reason) {
    const p3tReasonWords &words = reasonWords(reason.id);
    // A count of -1 for words without %n: the translator looks for plural forms otherwise.
    const int count = std::strstr(words.text, "%n") ? int(reason.count) : -1;
    QString said = words.context ? QCoreApplication::translate(words.context, words.text, nullptr, count)
                                 : QString::fromUtf8(words.text);
    // All values in one pass, so that a value holding "%1" stays as it is.
    QStringList values;
    for (const p3tValue &value : reason.values)
        values.append(windowValueText(value));
    switch (values.size()) {
    case 0:
        return said;
    case 1:
        return said.arg(values[0]);
    case 2:
        return said.arg(values[0], values[1]);
    case 3:
        return said.arg(values[0], values[1], values[2]);
    default:
        return said.arg(values[0], values[1], values[2], values[3]);
    }
}

QString windowStatusText(int status) { return windowReason(p3tStatusReason(status)); }
