// SPDX-License-Identifier: MIT
#include "media/reasons.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <iterator>

namespace {

struct knownReason {
    const char *context;
    const char *text;
    bool counted;  // holds %n
};

const knownReason known_reasons[] = {
    {"audioFile", audioReasons::seconds, true},
    {"audioFile", audioReasons::minutes, true},
    {"audioFile", audioReasons::notResampled, false},
    {"audioFile", audioReasons::tooLong, false},
    {"audioFile", audioReasons::cutShort, false},
    {"audioFile", audioReasons::noSound, false},
    {"audioFile", audioReasons::notAudio, false},
    {"audioFile", audioReasons::noChannels, false},
    {"audioFile", audioReasons::channels, true},
    {"audioFile", audioReasons::rateTooFar, false},
    {"audioFile", audioReasons::lasts, true},
    {"audioFile", audioReasons::noMemoryToRead, false},
    {"audioFile", audioReasons::rateRefused, false},
    {"audioFile", audioReasons::tooLongToEncode, false},
    {"audioFile", audioReasons::noMemoryToEncode, false},
    {"plainFile", plainFileReasons[0], false},
    {"plainFile", plainFileReasons[1], false},
    {"plainFile", plainFileReasons[2], false},
    {"plainFile", plainFileReasons[3], false},
    {"plainFile", plainFileReasons[4], false},
    {"plainFile", plainFileReasons[5], false},
    {"plainFile", plainFileReasons[6], false},
};
static_assert(std::size(plainFileReasons) == 7);

// The template as a pattern that takes what was filled in: a count for %n, anything for %1 ...
QRegularExpression patternOf(const char *text) {
    // escape() writes '%' as a backslash and '%'.
    QString pattern = QRegularExpression::escape(QString::fromUtf8(text));
    pattern.replace(QLatin1String("\\%n"), QLatin1String("(\\d+)"));
    static const QRegularExpression value(QStringLiteral("\\\\%([1-9])"));
    pattern.replace(value, QStringLiteral("(.*)"));
    return QRegularExpression(QLatin1Char('^') + pattern + QLatin1Char('$'),
                              QRegularExpression::DotMatchesEverythingOption);
}

}  // namespace

std::string windowReason(const std::string &reason) {
    static const auto patterns = [] {
        std::vector<QRegularExpression> made;
        for (const knownReason &known : known_reasons)
            made.push_back(patternOf(known.text));
        return made;
    }();
    const QString text = QString::fromStdString(reason);
    for (std::size_t i = 0; i < std::size(known_reasons); ++i) {
        const QRegularExpressionMatch match = patterns[i].match(text);
        if (!match.hasMatch())
            continue;
        const knownReason &known = known_reasons[i];
        int capture = 1;
        const int count = known.counted ? match.captured(capture++).toInt() : -1;
        QString said = QCoreApplication::translate(known.context, known.text, nullptr, count);
        // A value may be a reason of its own ("10 minutes").
        for (; capture <= match.lastCapturedIndex(); ++capture)
            said = said.arg(QString::fromStdString(windowReason(match.captured(capture).toStdString())));
        return said.toStdString();
    }
    return reason;
}
