// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

// The reasons that the sound reader gives, as English templates: %1, %2 ... stand for what
// is filled in, %n for a count. `p3t` prints them as they are; the window shows them in its
// language (media/reasons.h).

// The same markers as Qt's, so that lupdate finds the templates here without Qt.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(context, text) text
#endif

namespace audioReasons {
inline constexpr const char *seconds = QT_TRANSLATE_N_NOOP("audioFile", "%n seconds");
inline constexpr const char *minutes = QT_TRANSLATE_N_NOOP("audioFile", "%n minutes");
inline constexpr const char *notResampled = QT_TRANSLATE_NOOP("audioFile", "it could not be resampled: %1");
inline constexpr const char *tooLong = QT_TRANSLATE_NOOP("audioFile", "it lasts longer than the %1 a sound may last");
inline constexpr const char *cutShort = QT_TRANSLATE_NOOP("audioFile", "it could not be read to its end (%1)");
inline constexpr const char *noSound = QT_TRANSLATE_NOOP("audioFile", "it holds no sound");
inline constexpr const char *notAudio = QT_TRANSLATE_NOOP("audioFile", "it is not an audio file that can be read (%1)");
inline constexpr const char *noChannels = QT_TRANSLATE_NOOP("audioFile", "it holds no sound channels");
inline constexpr const char *channels =
    QT_TRANSLATE_N_NOOP("audioFile", "it has %n channels; a sound is made of one (mono) or two (stereo)");
inline constexpr const char *rateTooFar =
    QT_TRANSLATE_NOOP("audioFile", "its rate, %1 Hz, cannot be resampled to %2 Hz (at most %3 times higher or lower)");
inline constexpr const char *lasts =
    QT_TRANSLATE_N_NOOP("audioFile", "it lasts %n seconds, longer than the %1 a sound may last");
inline constexpr const char *noMemoryToRead = QT_TRANSLATE_NOOP("audioFile", "there is not enough memory to read it");
inline constexpr const char *rateRefused =
    QT_TRANSLATE_NOOP("audioFile", "a rate of %1 Hz cannot be used; choose one from %2 to %3 Hz");
inline constexpr const char *tooLongToEncode = QT_TRANSLATE_NOOP("audioFile", "it is too long for a sound");
inline constexpr const char *noMemoryToEncode = QT_TRANSLATE_NOOP("audioFile", "not enough memory to encode it");
}  // namespace audioReasons

// `text` with %1, %2 ... replaced by `values` in turn and %n by `count`.
std::string filledReason(const char *text, const std::vector<std::string> &values, long long count = 0);
