// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

// The project's own functions fail with a p3tError, handed back in place of their value.
// An error holds what happened as a reason id with what is filled into its words, never
// the words themselves: `p3t` words it in English (theme/reasons.h), the window in its own
// language (media/reasons.h). Callers decide on its kind or its id, never on words.

enum class p3tErrorKind {
    missing,       // there is no such file
    folder,        // a folder where a file belongs
    notPlainFile,  // a pipe, a device or a refused link where a plain file belongs
    unreadable,    // there, but it could not be read (permission, input/output error)
    tooLarge,      // larger than the limit it is read with
    outOfMemory,   // its bytes could not be held
    unwritable,    // it, or the folder it goes into, could not be written
    damaged,       // bytes that are not what they claim to be
    unsupported,   // a kind, size or channel count that this program does not take
    unusable,      // read, but it cannot be made into what was asked (a sound of an audio file)
    invalid,       // a value of the wrong shape or out of range
};

// Every reason the project gives; theme/reasons.cpp words each one.
enum class p3tReason {
    said,    // %1: words another library gave (libsndfile, an image reader), as they are
    system,  // %1: the system's words for an errno

    // Reading a plain file.
    noSuchFile,
    symbolicLink,
    isFolder,
    notPlainFile,
    overLimit,
    cutShortWhileRead,
    linkLoop,

    // The reader's statuses.
    cannotOpenTheme,
    tablesTooLarge,
    shortHeader,
    shortStringTable,
    shortIdTable,
    notATheme,
    otherStatus,

    // Audio files.
    seconds,
    minutes,
    notResampled,
    tooLong,
    audioCutShort,
    noSound,
    notAudio,
    noChannels,
    channels,
    rateTooFar,
    lasts,
    noMemoryToRead,
    rateRefused,
    tooLongToEncode,
    noMemoryToEncode,
    noMemoryToWrite,
    wavRate,

    // Pictures and backgrounds.
    damagedGIM,
    cropOutside,
    jpegQuality,
    noPicture,
    jpegsNotMade,
    pictureTooLarge,
    notAPicture,
    notAPictureBecause,
    emptyPicture,
    overReaderLimit,
    noAlpha,
    noGIMHeader,
    cannotDrawAt,
    noMemoryToDraw,
    svgTooLarge,
    svgNotUncompressed,
    svgTooLargeUncompressed,
    svgCompressedDamaged,
    svgDrawingInside,
    svgRefersOutside,
    svgImports,
    svgExternalEntity,
    svgUndefinedEntity,
    svgTooDeep,
    svgNotReadable,
    svgTooManyElements,
    svgPeak,

    // A file of a folder that Import Folder cannot take.
    importEmpty,
    importNotPicture,
    importNotCursor,
    importNoGIM,

    // What a file or folder came to.
    cannotBeWritten,
    cannotBeWrittenFiles,
    cannotBeRead,
    cannotBeReadBack,
    cannotBeRemoved,
    leftFromEarlierExport,
    cannotCreateFolder,
    cannotBeDecoded,
    cannotBeEncoded,
    alreadyVAG,
    folderNotTheme,
    themeCannotBeRead,
    noMemory,
    vagTooLarge,
    themeTooLarge,
    saveCancelled,

    // A theme folder and its manifest; %1 of those that begin with it is the place in the
    // manifest ("icon[3].src").
    mustBeObject,
    notAKey,
    mustBeArray,
    mustBeText,
    zeroByte,
    mustBeNumber,
    mustBeFileName,
    notAFileInside,
    storedGIMEntry,
    numbersShape,
    cropTooFar,
    pictureAndPair,
    jpegQualityKey,
    unknownVersion,
    cropWithoutPicture,
    givenTwice,
    jsonError,
    mediaTooLarge,
    manifestTooLarge,
    notASound,
    notDecodedPicture,
    notDecodedPictureSaid,
    noGIMTemplate,
    notThemePicture,
    notBackgroundPair,

    // A VAG sound that is not decoded as it came.
    vagShort,
    vagNoMagic,
    vagDataSize,
    vagRateZero,
    vagNoMemory,
    vagBadFilter,
    vagBadShift,
    vagMoreLikeThis,
    vagEndsInFrame,
    vagNoLastFrame,
    vagAtOffset,

    end  // past the last id
};

struct p3tMessage;

// One thing filled into a reason's words.
struct p3tValue {
    enum class type { text, number, system, reason };

    // Defined below, where a message is complete.
    p3tValue(std::string words);
    p3tValue(const char *words);
    p3tValue(p3tMessage inner);
    // A count or size, written as the reader's language writes numbers.
    static p3tValue number(long long value);
    // The system's reason for an errno.
    static p3tValue system(int code);

    type kind;
    std::string text;
    long long value = 0;             // a number, or an errno
    std::vector<p3tMessage> reason;  // one reason that is itself filled in ("10 minutes")

    // Defined below, where a message is complete.
    friend bool operator==(const p3tValue &, const p3tValue &);
};

// A reason with what is filled into it: %1, %2 ... the values in turn, %n the count.
struct p3tMessage {
    p3tMessage(p3tReason reason = p3tReason::said, std::vector<p3tValue> filled = {}, long long counted = 0)
        : id(reason), values(std::move(filled)), count(counted) {}

    p3tReason id;
    std::vector<p3tValue> values;
    long long count;

    friend bool operator==(const p3tMessage &, const p3tMessage &) = default;
};

inline p3tValue::p3tValue(std::string words) : kind(type::text), text(std::move(words)) {}
inline p3tValue::p3tValue(const char *words) : kind(type::text), text(words) {}
inline p3tValue::p3tValue(p3tMessage inner) : kind(type::reason), reason{std::move(inner)} {}

inline bool operator==(const p3tValue &a, const p3tValue &b) {
    return a.kind == b.kind && a.text == b.text && a.value == b.value && a.reason == b.reason;
}

inline p3tValue p3tValue::number(long long value) {
    p3tValue made("");
    made.kind = type::number;
    made.value = value;
    return made;
}

inline p3tValue p3tValue::system(int code) {
    p3tValue made("");
    made.kind = type::system;
    made.value = code;
    return made;
}

struct p3tError {
    p3tErrorKind kind = p3tErrorKind::invalid;
    std::string file;   // what it concerns; empty when that is clear from the call
    p3tMessage reason;  // why
};

// A value or the error that took its place.
template <class T>
class p3tResult {
public:
    p3tResult(T value) : state_(std::move(value)) {}
    p3tResult(p3tError error) : state_(std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    // Only when ok().
    T &value() & { return std::get<0>(state_); }
    const T &value() const & { return std::get<0>(state_); }
    T &&value() && { return std::get<0>(std::move(state_)); }
    T &operator*() & { return value(); }
    const T &operator*() const & { return value(); }
    T *operator->() { return &value(); }
    const T *operator->() const { return &value(); }

    // Only when !ok().
    const p3tError &error() const { return std::get<1>(state_); }

private:
    std::variant<T, p3tError> state_;
};

// Success, or the error that stopped it.
template <>
class p3tResult<void> {
public:
    p3tResult() = default;
    p3tResult(p3tError error) : error_(std::move(error)), failed_(true) {}

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const p3tError &error() const { return error_; }

private:
    p3tError error_;
    bool failed_ = false;
};

using p3tStatus = p3tResult<void>;
