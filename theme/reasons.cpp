// SPDX-License-Identifier: MIT
#include "theme/reasons.h"

#include "theme/plainFile.h"

#include <cstddef>
#include <iterator>

// The same markers as Qt's, so that lupdate finds the templates here without Qt.
#define QT_TRANSLATE_NOOP(context, text) \
    p3tReasonWords { context, text }
// Expands to the same value as the marker above; only the name differs. It tells lupdate that the
// text depends on a number, so that a translator can give each plural form of the language. Use it
// for the templates that hold %n.
#define QT_TRANSLATE_N_NOOP(context, text) \
    p3tReasonWords { context, text }

namespace {

// A row of the table below. The id takes no part in a lookup, which goes by position alone; it is
// there so that inOrder can prove at compile time that each row stands where the lookup expects
// it.
struct worded {
    p3tReason id;
    p3tReasonWords words;
};

// From noSuchFile on, every id in the order of p3tReason: said and system are the
// words of others, never translated.
using enum p3tReason;
// Each text is a template: %1 to %9 stand for the message's values by position, and %n for its
// count. Qt looks a translation up by context and text together, so "it is empty" is translated
// once for pictureSource and once for folderImport, and a reworded text loses its translation
// until the translation files follow. Rows go by the order of the ids and not by context, which is
// why themeTooLarge, of themeFile, stands after the rows of fileReason. A new reason needs its id
// and its row at the same place in both lists.
constexpr worded wording[] = {
    // clang-format off
        {noSuchFile, QT_TRANSLATE_NOOP("plainFile", "no such file")},
        {symbolicLink, QT_TRANSLATE_NOOP("plainFile", "it is a symbolic link")},
        {isFolder, QT_TRANSLATE_NOOP("plainFile", "it is a folder")},
        {notPlainFile, QT_TRANSLATE_NOOP("plainFile", "it is not a plain file")},
        {overLimit, QT_TRANSLATE_NOOP("plainFile", "it is larger than the limit")},
        {cutShortWhileRead, QT_TRANSLATE_NOOP("plainFile", "it was cut short while it was read")},
        {linkLoop, QT_TRANSLATE_NOOP("plainFile", "its symbolic links lead round in a loop")},

        {cannotOpenTheme, QT_TRANSLATE_NOOP("themeFile", "cannot be opened for reading")},
        {tablesTooLarge, QT_TRANSLATE_NOOP("themeFile", "its tables are too large to be held in memory")},
        {shortHeader, QT_TRANSLATE_NOOP("themeFile", "is shorter than the 64-byte header of a theme")},
        {shortStringTable, QT_TRANSLATE_NOOP("themeFile", "its string table is cut short")},
        {shortIdTable, QT_TRANSLATE_NOOP("themeFile", "its id table is cut short")},
        {notATheme, QT_TRANSLATE_NOOP("themeFile", "is not a theme file (it does not begin with \"P3TF\")")},
        {otherStatus, QT_TRANSLATE_NOOP("themeFile", "cannot be read (status %1)")},

        {seconds, QT_TRANSLATE_N_NOOP("audioFile", "%n seconds")},
        {minutes, QT_TRANSLATE_N_NOOP("audioFile", "%n minutes")},
        {notResampled, QT_TRANSLATE_NOOP("audioFile", "it could not be resampled: %1")},
        {tooLong, QT_TRANSLATE_NOOP("audioFile", "it lasts longer than the %1 a sound may last")},
        {audioCutShort, QT_TRANSLATE_NOOP("audioFile", "it could not be read to its end (%1)")},
        {noSound, QT_TRANSLATE_NOOP("audioFile", "it holds no sound")},
        {notAudio, QT_TRANSLATE_NOOP("audioFile", "it is not an audio file that can be read (%1)")},
        {noChannels, QT_TRANSLATE_NOOP("audioFile", "it holds no sound channels")},
        {channels,
         QT_TRANSLATE_N_NOOP("audioFile", "it has %n channels; a sound is made of one (mono) or two (stereo)")},
        {rateTooFar,
         QT_TRANSLATE_NOOP("audioFile", "its rate, %1 Hz, cannot be resampled to %2 Hz (at most %3 times higher or lower)")},
        {lasts, QT_TRANSLATE_N_NOOP("audioFile", "it lasts %n seconds, longer than the %1 a sound may last")},
        {noMemoryToRead, QT_TRANSLATE_NOOP("audioFile", "there is not enough memory to read it")},
        {rateRefused, QT_TRANSLATE_NOOP("audioFile", "a rate of %1 Hz cannot be used; choose one from %2 to %3 Hz")},
        {tooLongToEncode, QT_TRANSLATE_NOOP("audioFile", "it is too long for a sound")},
        {noMemoryToEncode, QT_TRANSLATE_NOOP("audioFile", "not enough memory to encode it")},
        {noMemoryToWrite, QT_TRANSLATE_NOOP("audioFile", "not enough memory to write it")},
        {wavRate, QT_TRANSLATE_NOOP("audioFile", "a sample rate of %1 Hz cannot be written into a WAV file")},

        {damagedGIM, QT_TRANSLATE_NOOP("pictureSource", "the theme's GIM image for it is damaged")},
        {cropOutside, QT_TRANSLATE_NOOP("pictureSource", "the %1 crop %2 does not lie inside the picture (%3)")},
        {jpegQuality, QT_TRANSLATE_NOOP("pictureSource", "the JPEG quality %1 is not from 1 to 100")},
        {noPicture, QT_TRANSLATE_NOOP("pictureSource", "there is no picture")},
        {jpegsNotMade, QT_TRANSLATE_NOOP("pictureSource", "the JPEG pictures could not be made (out of memory?)")},
        {pictureTooLarge, QT_TRANSLATE_NOOP("pictureSource", "it is larger than %1 MiB")},
        {notAPicture, QT_TRANSLATE_NOOP("pictureSource", "it is not a picture that can be read")},
        {notAPictureBecause, QT_TRANSLATE_NOOP("pictureSource", "it is not a picture that can be read: %1")},
        {emptyPicture, QT_TRANSLATE_NOOP("pictureSource", "it is empty")},
        {overReaderLimit, QT_TRANSLATE_NOOP("pictureSource", "%1x%2 is more than the %3x%3 that a picture can be made from")},
        {noAlpha, QT_TRANSLATE_NOOP("pictureSource", "it has no alpha channel")},
        {noGIMHeader,
         QT_TRANSLATE_NOOP("pictureSource", "its size, %1, has no GIM header: each side must be from %2 to %3 pixels")},
        {cannotDrawAt, QT_TRANSLATE_NOOP("pictureSource", "it cannot be drawn at %1")},
        {noMemoryToDraw, QT_TRANSLATE_NOOP("pictureSource", "there is not enough memory to draw it at %1")},
        {svgTooLarge, QT_TRANSLATE_NOOP("pictureSource", "it is a drawing larger than %1 MiB")},
        {svgNotUncompressed, QT_TRANSLATE_NOOP("pictureSource", "it cannot be uncompressed")},
        {svgTooLargeUncompressed,
         QT_TRANSLATE_NOOP("pictureSource",
                           "it is a drawing larger than %1 MiB once uncompressed")},
        {svgCompressedDamaged, QT_TRANSLATE_NOOP("pictureSource", "its compressed data is damaged")},
        {svgDrawingInside,
         QT_TRANSLATE_NOOP("pictureSource",
                           "it holds a drawing inside the drawing, which is not drawn")},
        {svgRefersOutside,
         QT_TRANSLATE_NOOP("pictureSource",
                           "it refers to \"%1\" outside the drawing; only pictures held inside the file (data:) are drawn")},
        {svgImports,
         QT_TRANSLATE_NOOP("pictureSource",
                           "its style imports another file (@import), which is not drawn")},
        {svgExternalEntity,
         QT_TRANSLATE_NOOP("pictureSource",
                           "it declares an entity from outside the drawing (\"%1\"), which is not read")},
        {svgUndefinedEntity,
         QT_TRANSLATE_NOOP("pictureSource",
                           "it uses the entity \"%1\", which is not defined inside the drawing")},
        {svgTooDeep, QT_TRANSLATE_NOOP("pictureSource", "its elements are nested more than 1024 deep")},
        {svgNotReadable, QT_TRANSLATE_NOOP("pictureSource", "it is not a drawing that can be read: %1 (line %2)")},
        {svgTooManyElements, QT_TRANSLATE_NOOP("pictureSource", "it is a drawing of more than %1 elements")},
        {svgPeak, QT_TRANSLATE_NOOP("pictureSource", "drawing it would take more than %1 MiB of memory")},

        {importEmpty, QT_TRANSLATE_NOOP("folderImport", "it is empty")},
        {importNotPicture, QT_TRANSLATE_NOOP("folderImport", "it is not a picture that can be read")},
        {importNotCursor, QT_TRANSLATE_NOOP("folderImport", "it is not a cursor file that can be read")},
        {importNoGIM, QT_TRANSLATE_NOOP("folderImport", "it cannot be made into a GIM")},

        {cannotBeWritten, QT_TRANSLATE_NOOP("fileReason", "cannot be written: %1")},
        {cannotBeWrittenFiles, QT_TRANSLATE_N_NOOP("fileReason", "cannot be written: %1 (%n files)")},
        {cannotBeRead, QT_TRANSLATE_NOOP("fileReason", "cannot be read: %1")},
        {cannotBeReadBack, QT_TRANSLATE_NOOP("fileReason", "cannot be read back: %1")},
        {cannotBeRemoved, QT_TRANSLATE_NOOP("fileReason", "cannot be removed: %1")},
        {leftFromEarlierExport,
         QT_TRANSLATE_NOOP("fileReason", "is left from an earlier export: it cannot be removed: %1")},
        {cannotCreateFolder, QT_TRANSLATE_NOOP("fileReason", "cannot create the folder: %1")},
        {cannotBeDecoded, QT_TRANSLATE_NOOP("fileReason", "cannot be decoded: %1")},
        {cannotBeEncoded, QT_TRANSLATE_NOOP("fileReason", "cannot be encoded: %1")},
        {alreadyVAG,
         QT_TRANSLATE_NOOP("fileReason", "is a VAG file already; \"p3t sound decode\" makes a WAV file of it")},
        {folderNotTheme, QT_TRANSLATE_NOOP("fileReason", "is a folder, not a theme file")},
        {themeCannotBeRead, QT_TRANSLATE_NOOP("fileReason", "cannot be opened for reading: %1")},
        {noMemory, QT_TRANSLATE_NOOP("fileReason", "there is not enough memory")},
        {vagTooLarge,
         QT_TRANSLATE_NOOP("fileReason",
                           "cannot be decoded: it is larger than the longest sound (%1 minutes at %2 Hz, %3 bytes)")},
        {themeTooLarge,
         QT_TRANSLATE_NOOP("themeFile", "the theme needs more than 4 GiB, more than a theme file can address")},
        {saveCancelled, QT_TRANSLATE_NOOP("themeFile", "the save was cancelled")},

        {mustBeObject, QT_TRANSLATE_NOOP("themeFolder", "\"%1\" must be an object")},
        {notAKey, QT_TRANSLATE_NOOP("themeFolder", "\"%1\" is not a key of the manifest")},
        {mustBeArray, QT_TRANSLATE_NOOP("themeFolder", "\"%1\" must be an array")},
        {mustBeText,
         QT_TRANSLATE_NOOP("themeFolder",
                           "\"%1\" must be a text, or an object holding its bytes as \"base64\"")},
        {zeroByte, QT_TRANSLATE_NOOP("themeFolder", "\"%1\" holds a zero byte, which a text of a theme cannot hold")},
        {mustBeNumber, QT_TRANSLATE_NOOP("themeFolder", "\"%1\" must be a whole number from 0 to 4294967295")},
        {mustBeFileName, QT_TRANSLATE_NOOP("themeFolder", "\"%1\" must be a file name")},
        {notAFileInside,
         QT_TRANSLATE_NOOP("themeFolder",
                           "\"%1\" names \"%2\", which is not a file name inside the folder")},
        {storedGIMEntry,
         QT_TRANSLATE_NOOP("themeFolder",
                           "\"%1\" must name its \"gim\" file and the \"png_sha256\" of its picture")},
        {numbersShape, QT_TRANSLATE_NOOP("themeFolder", "\"%1\" must be %2, each a whole number from %3 to %4")},
        {cropTooFar,
         QT_TRANSLATE_NOOP("themeFolder",
                           "\"%1\" reaches beyond the largest picture (x + width and y + height at most %2)")},
        {pictureAndPair,
         QT_TRANSLATE_NOOP("themeFolder",
                           "\"%1\" holds \"picture\" beside \"hd\" or \"sd\": a pair comes from one or the other")},
        {jpegQualityKey, QT_TRANSLATE_NOOP("themeFolder", "\"%1\" must be a JPEG quality from 1 to 100")},
        {unknownVersion,
         QT_TRANSLATE_NOOP("themeFolder",
                           "\"%1\" is a manifest version this program does not know (it knows 1)")},
        {cropWithoutPicture,
         QT_TRANSLATE_NOOP("themeFolder",
                           "\"%1\" holds a crop or a quality without the \"picture\" they apply to")},
        {givenTwice, QT_TRANSLATE_NOOP("themeFolder", "\"%1\" is given twice: each key may appear once")},
        {jsonError, QT_TRANSLATE_NOOP("themeFolder", "JSON error: %1")},
        {mediaTooLarge, QT_TRANSLATE_NOOP("themeFolder", "is larger than a theme can hold (4 GiB)")},
        {manifestTooLarge, QT_TRANSLATE_NOOP("themeFolder", "is larger than a manifest can be (%1 MiB)")},
        {notASound, QT_TRANSLATE_NOOP("themeFolder", "cannot be used as a sound: %1")},
        {notDecodedPicture, QT_TRANSLATE_NOOP("themeFolder", "cannot be decoded as a picture: %1")},
        {notDecodedPictureSaid,
         QT_TRANSLATE_NOOP("themeFolder",
                           "cannot be decoded as a picture: %1 (the decoder says: %2)")},
        {noGIMTemplate,
         QT_TRANSLATE_NOOP("themeFolder",
                           "is %1, a size that has no GIM header template (\"fit\": [width, height] scales it to one)")},
        {notThemePicture, QT_TRANSLATE_NOOP("themeFolder", "cannot be made into a picture of the theme: %1")},
        {notBackgroundPair, QT_TRANSLATE_NOOP("themeFolder", "cannot be made into a background pair: %1")},

        {vagShort, QT_TRANSLATE_NOOP("vagSound", "it is shorter than the 48-byte header of a VAG file")},
        {vagNoMagic, QT_TRANSLATE_NOOP("vagSound", "it does not begin with \"VAGp\", so it is no VAG file")},
        {vagDataSize,
         QT_TRANSLATE_NOOP("vagSound", "the header gives %1 bytes of data where %2 follow it; %3 are decoded")},
        {vagRateZero, QT_TRANSLATE_NOOP("vagSound", "the sample rate is 0")},
        {vagNoMemory, QT_TRANSLATE_NOOP("vagSound", "there is not enough memory to decode it")},
        {vagBadFilter,
         QT_TRANSLATE_NOOP("vagSound", "frame %1 has filter %2, which does not exist; it is played as silence")},
        {vagBadShift, QT_TRANSLATE_NOOP("vagSound", "frame %1 has shift %2, which is played as shift 9")},
        {vagMoreLikeThis, QT_TRANSLATE_NOOP("vagSound", "... and %1 more like this")},
        {vagEndsInFrame, QT_TRANSLATE_NOOP("vagSound", "the data ends inside a frame; decoding stopped here")},
        {vagNoLastFrame,
         QT_TRANSLATE_NOOP("vagSound", "the data ends without a last frame (flags 1 or 7); decoding stopped here")},
        {vagAtOffset, QT_TRANSLATE_NOOP("vagSound", "offset %1: %2")},
    // clang-format on
};
// The distance between an id's number and its row. The ids before noSuchFile have no row, so
// without this offset each lookup would land too far down the table.
constexpr std::size_t first_worded = std::size_t(p3tReason::noSuchFile);

// Checks the table against the enum while compiling. Row i must hold the id numbered first_worded
// + i: row 0 is noSuchFile, row 2 is isFolder. A swapped, doubled or forgotten row in the middle
// shifts an id away from its place and gives false.
constexpr bool inOrder() {
    for (std::size_t i = 0; i < std::size(wording); ++i)
        if (std::size_t(wording[i].id) != first_worded + i)
            return false;
    // The loop cannot notice rows missing at the very end, since those that remain are still in
    // place. Comparing the count with the number of ids from noSuchFile up to `end` catches that,
    // so `end` has to stay the last enumerator.
    return std::size(wording) == std::size_t(p3tReason::end) - first_worded;
}
// Stops the build when the order is broken. reasonWords indexes the table with no check of its own
// and relies on this: without it a misplaced row would silently give the words of another reason.
static_assert(inOrder(), "one wording for each id, in the order of p3tReason");

// For said and system, whose words come with the message: the template is the first value and
// nothing else. The null context sets it apart from the templates that can be translated, so code
// that translates must test for it before using it as a string.
constexpr p3tReasonWords others_words{nullptr, "%1"};

}  // namespace

// Finds the template for an id in constant time. The reference is to constant data that lasts as
// long as the program, so a caller may keep it. `id` must be a real reason: `end` only marks the
// bound and has no row.
const p3tReasonWords &reasonWords(p3tReason id) {
    const std::size_t at = std::size_t(id);
    // noSuchFile gives row 0 and symbolicLink row 1. The comparison has to come first, because for
    // a smaller id the unsigned subtraction would wrap to a huge index.
    return at < first_worded ? others_words : wording[at - first_worded].words;
}

// Builds the English text in one pass over the template, copying plain characters and filling in
// placeholders. What is filled in goes straight to `out` and is not scanned again, so a file name
// or a decoder's message that contains "%1" comes out unchanged. A value may be used more than
// once: "%1x%2 is more than the %3x%3" with 9000, 50 and 8192 gives "9000x50 is more than the
// 8192x8192".
std::string reasonText(const p3tMessage &reason) {
    std::string out;
    for (const char *at = reasonWords(reason.id).text; *at; ++at) {
        // Worked out for every character, though it means something only after a percent sign: '1'
        // gives 0 and '3' gives 2. A character below '1' wraps to a huge number. Reading at[1]
        // stays inside the text, since at the last character it is the closing zero.
        const std::size_t index = std::size_t(at[1] - '1');
        if (at[0] == '%' && at[1] == 'n') {
            // The count belongs to the message and not to its values, so %n takes up no position:
            // in "it lasts %n seconds, longer than the %1 a sound may last", %1 is still the first
            // value.
            out += std::to_string(reason.count);
            ++at;
        } else if (at[0] == '%' && at[1] >= '1' && at[1] <= '9' && index < reason.values.size()) {
            // One digit is all that is read, so a template can name at most nine values, and "%10"
            // would be the first value followed by a 0.
            const p3tValue &value = reason.values[index];
            switch (value.kind) {
            case p3tValue::type::text:
                out += value.text;
                break;
            case p3tValue::type::number:
                out += std::to_string(value.value);
                break;
            case p3tValue::type::system:
                // The value holds the system's error number, and its words are looked up only now.
                // systemMessage(ENOENT) therefore passes through the template "%1" and comes out
                // as the system's own text for that code.
                out += systemReason(int(value.value));
                break;
            case p3tValue::type::reason:
                // A reason inside a reason is worded by the same function with its own values and
                // count. With a count of 700 and, as %1, the reason `minutes` with a count of 10,
                // `lasts` reads "it lasts 700 seconds, longer than the 10 minutes a sound may
                // last". A value of this kind must hold a reason, because front() needs an
                // element.
                out += reasonText(value.reason.front());
                break;
            }
            // Steps over the digit; the loop's own step then passes it. Without this the digit
            // would be copied after the value, and 44100 for %1 would read "441001".
            ++at;
        } else {
            // Takes everything that is no placeholder, and also one with no value to fill it: "%2"
            // in a message with a single value stays in the text as "%2", which shows that a value
            // was not given.
            out += *at;
        }
    }
    return out;
}
