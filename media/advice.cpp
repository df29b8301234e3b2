// SPDX-License-Identifier: MIT
#include "media/advice.h"

#include "media/picture.h"
#include "media/reasons.h"

#include <QCoreApplication>
#include <QStringList>

#include <optional>

namespace {

using enum p3tReason;
using kind = p3tErrorKind;
using task = windowTask;

// The words of advice, each given by one or more rows below. %1, %2 ... stand for the
// values of the reason that the row matched.
constexpr const char *check_name =
    QT_TRANSLATE_NOOP("windowAdvice", "Check the file's name and folder, or choose another file.");
// QT_TRANSLATE_NOOP leaves the English text as it is and marks it for lupdate. Its context must be
// the one that windowAdvice hands to translate, or the translation is not found and the English
// text is shown.
constexpr const char *not_folder = QT_TRANSLATE_NOOP("windowAdvice", "Choose a file, not a folder.");
constexpr const char *theme_file = QT_TRANSLATE_NOOP(
    "windowAdvice", "Choose a theme file (.p3t); a folder that an export wrote opens with File > Open Theme Folder.");
constexpr const char *plain_file =
    QT_TRANSLATE_NOOP("windowAdvice", "Choose a plain file, not a link, a pipe or a device.");
constexpr const char *link_loop =
    QT_TRANSLATE_NOOP("windowAdvice", "Make the link lead to a file, or choose the file itself.");
constexpr const char *wait_writer =
    QT_TRANSLATE_NOOP("windowAdvice", "Wait until the program that writes the file has finished, then try again.");
constexpr const char *may_read =
    QT_TRANSLATE_NOOP("windowAdvice", "Check that you may read the file, or choose another file.");
constexpr const char *free_memory =
    QT_TRANSLATE_NOOP("windowAdvice", "Close other programs to free memory, then try again.");
// Given when opening a theme fails on a header or table that is short or too large, where the file
// itself has to be replaced.
constexpr const char *copy_again =
    QT_TRANSLATE_NOOP("windowAdvice", "Copy the file again from where it came from, or open another copy of it.");
// The theme did open here, unlike with the advice above, so the step is about the next save and
// not about the file chosen.
constexpr const char *keep_original = QT_TRANSLATE_NOOP(
    "windowAdvice", "Save the theme under another name (File > Save As) to keep the original file as it is.");
// An unwritable target gets this for a save and the export folder's advice for an export; the rows
// differ in their task alone.
constexpr const char *save_elsewhere =
    QT_TRANSLATE_NOOP("windowAdvice", "Save the theme in another folder or under another name (File > Save As).");
constexpr const char *smaller_theme =
    QT_TRANSLATE_NOOP("windowAdvice", "Use fewer or smaller pictures and sounds, then save again.");
constexpr const char *export_folder = QT_TRANSLATE_NOOP(
    "windowAdvice", "Check that the folder exists and that you may write to it, or choose another folder.");
constexpr const char *remove_left =
    QT_TRANSLATE_NOOP("windowAdvice", "Remove those files by hand, or export into an empty folder.");
constexpr const char *damaged_picture =
    QT_TRANSLATE_NOOP("windowAdvice", "Replace or clear that picture in its slot, then try again.");
constexpr const char *fix_manifest =
    QT_TRANSLATE_NOOP("windowAdvice", "Correct theme.json as the line says, then open the folder again.");
// A missing file in a theme folder means that the folder is incomplete or the wrong one. In the
// other commands the same kind falls through to the advice on name and folder.
constexpr const char *folder_file = QT_TRANSLATE_NOOP(
    "windowAdvice",
    "Choose the folder that an export wrote, with its theme.json, or put the missing file back into it.");
constexpr const char *folder_media = QT_TRANSLATE_NOOP(
    "windowAdvice", "Replace the file with one that can be read, or remove its entry from theme.json.");
constexpr const char *picture_format = QT_TRANSLATE_NOOP("windowAdvice", "Choose a PNG, JPEG, WebP, TIFF or SVG file.");
constexpr const char *save_again =
    QT_TRANSLATE_NOOP("windowAdvice", "Save the file again in the program that made it, or choose another one.");
constexpr const char *smaller_picture =
    QT_TRANSLATE_NOOP("windowAdvice", "Make the picture smaller in a picture editor, or choose a smaller one.");
constexpr const char *drawing_png = QT_TRANSLATE_NOOP(
    "windowAdvice", "Export the drawing as a PNG picture in the program that made it, and choose that.");
// %2 and %3 are the second and third values of the noGIMHeader reason, so changing the order of
// that reason's values changes the sizes shown here. %1 is left out on purpose of the numbering:
// it need not appear in the text.
constexpr const char *gim_size = QT_TRANSLATE_NOOP(
    "windowAdvice",
    "Scale the picture in a picture editor so that each side is from %2 to %3 pixels, or choose another one.");
constexpr const char *alpha =
    QT_TRANSLATE_NOOP("windowAdvice", "Save the picture with an alpha channel (RGBA), or choose another one.");
// The row for this stands among the commands' own rows, so an invalid pair gets it before any row
// for a reason, such as one for an unreadable picture format, is looked at.
constexpr const char *background_pair = QT_TRANSLATE_NOOP(
    "windowAdvice",
    "Choose one JPEG picture of 1920x1080 (HD) and one of 640x480 (SD), or cut a pair from any picture with "
    "Theme > Add Background from Picture.");
constexpr const char *audio_format = QT_TRANSLATE_NOOP("windowAdvice", "Choose a WAV, FLAC, Ogg, MP3 or VAG file.");
constexpr const char *shorter_sound =
    QT_TRANSLATE_NOOP("windowAdvice", "Shorten the sound in an audio editor, or choose a shorter one.");
constexpr const char *mono_stereo =
    QT_TRANSLATE_NOOP("windowAdvice", "Mix the sound down to mono or stereo in an audio editor.");
constexpr const char *other_rate = QT_TRANSLATE_NOOP(
    "windowAdvice", "Choose another rate in the sound panel, or resample the sound in an audio editor.");

// One row of the table. A row fits when each of the three conditions that it sets holds, so one
// that sets a task and a kind needs both. The rows are filled by position, so the order of these
// fields must stay as it is. A text with %1, %2 ... needs `why` set, as the values come from the
// reason that it matched.
struct advised {
    std::optional<windowTask> in;    // none: in every command
    std::optional<p3tErrorKind> of;  // none: of every kind
    std::optional<p3tReason> why;    // none: for every reason
    const char *advice;
};

// The first row that fits a failure gives its advice: a command's own rows first, then
// those of a reason wherever it is met, then those of a kind. A new reason that the user
// can do something about gets its row here.
constexpr advised advice_table[] = {
    {task::openTheme, {}, notATheme, theme_file},
    {task::openTheme, {}, shortHeader, copy_again},
    {task::openTheme, {}, shortStringTable, copy_again},
    {task::openTheme, {}, shortIdTable, copy_again},
    {task::openTheme, {}, tablesTooLarge, copy_again},
    {task::openTheme, {}, otherStatus, copy_again},
    {task::openTheme, kind::folder, {}, theme_file},
    // Opened, but with parts left out: a save would lose them from the file too.
    {task::openTheme, kind::damaged, {}, keep_original},
    {task::saveTheme, {}, themeTooLarge, smaller_theme},
    {task::saveTheme, kind::unwritable, {}, save_elsewhere},
    {task::exportTheme, {}, leftFromEarlierExport, remove_left},
    {task::exportTheme, kind::unwritable, {}, export_folder},
    {task::openThemeFolder, kind::invalid, {}, fix_manifest},
    {task::openThemeFolder, kind::missing, {}, folder_file},
    {task::openThemeFolder, kind::unusable, {}, folder_media},
    {task::openThemeFolder, kind::unsupported, {}, folder_media},
    {task::openThemeFolder, kind::damaged, {}, folder_media},
    // The pair chooser's own refusals: a count or a size that is not one HD and one SD.
    {task::background, kind::invalid, {}, background_pair},
    {task::picture, kind::tooLarge, {}, smaller_picture},
    {task::sound, kind::tooLarge, {}, shorter_sound},

    {{}, {}, noSuchFile, check_name},
    {{}, {}, isFolder, not_folder},
    {{}, {}, symbolicLink, plain_file},
    {{}, {}, notPlainFile, plain_file},
    {{}, {}, linkLoop, link_loop},
    {{}, {}, cutShortWhileRead, wait_writer},
    {{}, {}, notAPicture, picture_format},
    {{}, {}, notAPictureBecause, picture_format},
    {{}, {}, importNotPicture, picture_format},
    {{}, {}, emptyPicture, save_again},
    {{}, {}, importEmpty, save_again},
    {{}, {}, importNotCursor, save_again},
    {{}, {}, pictureTooLarge, smaller_picture},
    {{}, {}, overReaderLimit, smaller_picture},
    {{}, {}, importNoGIM, smaller_picture},
    {{}, {}, noGIMHeader, gim_size},
    {{}, {}, noAlpha, alpha},
    {{}, {}, damagedGIM, damaged_picture},
    {{}, {}, svgTooLarge, drawing_png},
    {{}, {}, svgNotUncompressed, drawing_png},
    {{}, {}, svgTooLargeUncompressed, drawing_png},
    {{}, {}, svgCompressedDamaged, drawing_png},
    {{}, {}, svgDrawingInside, drawing_png},
    {{}, {}, svgRefersOutside, drawing_png},
    {{}, {}, svgImports, drawing_png},
    {{}, {}, svgExternalEntity, drawing_png},
    {{}, {}, svgUndefinedEntity, drawing_png},
    {{}, {}, svgTooDeep, drawing_png},
    {{}, {}, svgNotReadable, drawing_png},
    {{}, {}, svgTooManyElements, drawing_png},
    {{}, {}, svgPeak, drawing_png},
    {{}, {}, notAudio, audio_format},
    {{}, {}, noSound, save_again},
    {{}, {}, noChannels, save_again},
    {{}, {}, audioCutShort, save_again},
    {{}, {}, tooLong, shorter_sound},
    {{}, {}, lasts, shorter_sound},
    {{}, {}, tooLongToEncode, shorter_sound},
    {{}, {}, channels, mono_stereo},
    {{}, {}, rateTooFar, other_rate},
    {{}, {}, rateRefused, other_rate},

    {{}, kind::missing, {}, check_name},
    {{}, kind::folder, {}, not_folder},
    {{}, kind::notPlainFile, {}, plain_file},
    {{}, kind::unreadable, {}, may_read},
    {{}, kind::outOfMemory, {}, free_memory},
};

// The reason that a row matched: `reason` itself, or one filled into it, outermost first.
const p3tMessage *matchedReason(const p3tMessage &reason, p3tReason id) {
    // The pointer returned leads into the error that was passed in and is good only as long as
    // that error lives.
    if (reason.id == id)
        return &reason;
    // Values are searched in order, each to its full depth before the next. A value of the reason
    // type must hold a message, since front() is taken without a test.
    for (const p3tValue &value : reason.values)
        if (value.kind == p3tValue::type::reason)
            if (const p3tMessage *inner = matchedReason(value.reason.front(), id))
                return inner;
    return nullptr;
}

// `advice` with %1, %2 ... the values of `reason` in the window's words, in one pass.
QString filled(const QString &advice, const p3tMessage *reason) {
    // Building a new string keeps the values out of the search: a file name that contains "%1" is
    // shown as it is, where replacing in several rounds would fill it again.
    QString out;
    for (qsizetype at = 0; at < advice.size(); ++at) {
        // One digit is read: '2' gives index 1, and "%12" is the first value followed by a 2. '0'
        // gives -1, a character that is no digit gives -2, and the last character, with nothing
        // after it, gives -1; all of these fail the test below.
        const int index = at + 1 < advice.size() ? advice[at + 1].digitValue() - 1 : -1;
        // Without a matched reason, or with a number beyond its values, the percent sign is copied
        // as plain text.
        if (advice[at] == QLatin1Char('%') && reason && index >= 0 && index < int(reason->values.size())) {
            out += windowValueText(reason->values[std::size_t(index)]);
            // Steps over the digit; the loop itself steps over the percent sign.
            ++at;
        } else {
            out += advice[at];
        }
    }
    return out;
}

}  // namespace

// The table is walked from the top and the first fitting row ends the search, so a general row
// placed above a special one would hide it. Take an unwritable file whose reasons have no row: a
// save gets save_elsewhere, an export gets export_folder, and any other task runs off the end and
// gets an empty string.
QString windowAdvice(windowTask in, const p3tError &error) {
    for (const advised &row : advice_table) {
        if ((row.in && *row.in != in) || (row.of && *row.of != error.kind))
            continue;
        // The search for a reason comes after the cheaper tests on task and kind. A row without
        // `why` leaves this null, which must not be mistaken for a reason that was looked for and
        // not found.
        const p3tMessage *reason = row.why ? matchedReason(error.reason, *row.why) : nullptr;
        if (row.why && !reason)
            continue;
        // The text is translated first and filled afterwards: the translation is looked up by the
        // text with its placeholders, and may put them in another order.
        return filled(QCoreApplication::translate("windowAdvice", row.advice), reason);
    }
    return {};
}

// Repeats are found by comparing finished texts. Three missing files give one line, while two
// pictures whose advice was filled with different numbers would give two.
QString windowAdvice(windowTask in, const std::vector<p3tError> &errors) {
    QStringList lines;
    for (const p3tError &error : errors)
        if (const QString advice = windowAdvice(in, error); !advice.isEmpty() && !lines.contains(advice))
            lines << advice;
    return lines.join(QLatin1Char('\n'));
}

QString pictureAdvice(const QImage &picture) {
    // gimRefusal gives a status that is true when it finds nothing wrong, so true means no advice,
    // and the error is read only when the status is false.
    const p3tStatus refused = gimRefusal(picture);
    return refused ? QString() : windowAdvice(windowTask::picture, refused.error());
}
