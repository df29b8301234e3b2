// SPDX-License-Identifier: MIT
#include "cli/themeRender.h"

#include "cli/commands.h"
#include "cli/terminalText.h"
#include "cli/themeThumbnail.h"
#include "media/tools.h"
#include "preview/backgroundCache.h"
#include "preview/contactSheet.h"
#include "preview/render.h"
#include "preview/xmb.h"
#include "theme/diagnostics.h"
#include "theme/files.h"
#include "theme/reasons.h"
#include "theme/slots.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace {

// Turns a theme file into one PNG picture: the menu, a contact sheet or a thumbnail. renderCommand
// refuses options that do not fit together before it reads the theme; checks that depend on the
// theme, such as a slot name, come after the read. It then draws the picture itself or, for a
// thumbnail, leaves the work to thumbnailCommand, which loads fewer payloads and runs under a
// deadline that can end the process. A finished picture goes through writePNGFile, whose result
// decides the exit status.
constexpr int largest_width = 7680;
constexpr int largest_thumbnail = 4096;
constexpr double default_time_limit = 10;

int usage(const std::string &message) {
    // The message may quote a slot name as the command line gave it.
    std::fprintf(stderr, "p3t render: %s (see \"p3t render --help\")\n", terminalText(message).c_str());
    return exitUsage;
}

// A whole number of `digits` alone within [lowest, highest].
std::optional<int> wholeNumber(const std::string &text, int lowest, int highest) {
    // Nine digits at most keep the value within an int (999999999 is below 2147483647), so
    // std::stoi below cannot throw. Signs, spaces and an empty text fail here too, while leading
    // zeros pass: "007" is 7.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int value = std::stoi(text);
    if (value < lowest || value > highest)
        return std::nullopt;
    return value;
}

// "WxH" of the menu's proportions (480x270 scaled by any factor that keeps them whole).
std::optional<QSize> menuSize(const std::string &text) {
    // The split is at the first 'x', so "480x270x2" leaves "270x2" as the height, which
    // wholeNumber refuses.
    const std::size_t x = text.find('x');
    if (x == std::string::npos)
        return std::nullopt;
    const std::optional<int> width = wholeNumber(text.substr(0, x), 16, largest_width);
    const std::optional<int> height = wholeNumber(text.substr(x + 1), 9, largest_width);
    // Cross multiplication compares the proportions without rounding: 960x540 passes as 960*270 ==
    // 540*480, while 100x56 fails as 27000 != 26880. The height shares the width's upper limit,
    // but this test holds it to 4320.
    if (!width || !height || *width * preview_height != *height * preview_width)
        return std::nullopt;
    return QSize(*width, *height);
}

// The selection that `text` names in `layout`: a category, a category and one of its items,
// or an item alone (in its category). False when it names none.
bool selectSlots(const std::string &text, std::vector<horizontalIcon> &layout, int &category) {
    const std::size_t comma = text.find(',');
    // Without a comma `comma` is npos, and substr(0, npos) takes the whole text.
    const std::string first = text.substr(0, comma);
    const std::string item = comma == std::string::npos ? std::string() : text.substr(comma + 1);
    for (int c = 0; c < int(layout.size()); ++c) {
        horizontalIcon &row = layout[std::size_t(c)];
        // Items are compared only when there is no comma, and a category's items come before its
        // own id. The first match in menu order wins.
        for (int j = 0; j < int(row.vertical_icons.size()); ++j)
            if (comma == std::string::npos && row.vertical_icons[std::size_t(j)].id == first) {
                category = c;
                // The chosen item is recorded in the layout itself, so the caller must draw from
                // the same layout it passed in.
                row.selected_vertical_icon = j;
                return true;
            }
        if (row.id != first)
            continue;
        category = c;
        if (comma == std::string::npos)
            return true;
        for (int j = 0; j < int(row.vertical_icons.size()); ++j)
            if (row.vertical_icons[std::size_t(j)].id == item) {
                row.selected_vertical_icon = j;
                return true;
            }
        // The category matched but has no such item. Later categories are not tried, and
        // `category` is already changed, so it means nothing to the caller after false.
        return false;
    }
    return false;
}

// The background of a menu drawn at `size`: pair `pair` (from 1; 0 none), its HD picture
// unless `sd` (or it has none).
previewBackground backgroundOf(const p3tTheme &theme, int pair, bool sd, QSize size) {
    // Keeps std::next below inside the list. A pair that the theme lacks gives an empty background
    // here, which is how a theme without pairs is drawn with the default pair 1.
    if (pair <= 0 || std::size_t(pair) > theme.bgimagetable.bgimages.size())
        return {};
    const p3tBGImageElement &element = *std::next(theme.bgimagetable.bgimages.begin(), pair - 1);
    // The fallback goes one way: a missing HD picture gives the SD one, but `sd` with no SD
    // picture gives no background.
    const p3tJPEG &picture = sd || element.hd.empty() ? element.sd : element.hd;
    if (picture.empty())
        return {};
    const preparedBackground made = preparedBackgroundOf(picture, size);
    return previewBackground(made.stretched, made.source);
}

// Ends the process with a failure line when the work it guards has not ended in time: a
// hostile file must not keep a file manager's thumbnailer waiting.
class deadline {
public:
    deadline(const std::string &file, double seconds) {
        // Started in the constructor's body, when the mutex, the condition and the flag all exist.
        // The file name and the seconds are captured by value, so the thread does not lean on the
        // caller's variables.
        watcher_ = std::thread([this, file, seconds] {
            std::unique_lock lock(mutex_);
            // The predicate is checked before waiting and after each wake-up, so a disarm that
            // comes before the thread gets here is seen, and a spurious wake-up does not count as
            // the end of the time.
            if (!done_changed_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return done_; })) {
                complain(file, "took longer than the time limit to read; gave up");
                // Ends the whole process from this thread without running destructors, since the
                // guarded thread may be busy and cannot be asked to stop.
                std::_Exit(exitUnreadable);
            }
        });
    }
    // A std::thread destroyed while joinable would terminate the program, so each way out of the
    // guarded block must join it.
    ~deadline() { disarm(); }
    void disarm() {
        {
            // The flag changes under the mutex, so the watcher cannot miss it between its check
            // and its wait. The lock must be released before the join, because the watcher needs
            // the mutex to wake.
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        done_changed_.notify_all();
        // After the first join the thread is no longer joinable, so an explicit disarm followed by
        // the destructor's does no harm.
        if (watcher_.joinable())
            watcher_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable done_changed_;
    bool done_ = false;
    std::thread watcher_;
};

int thumbnailCommand(const renderOptions &options) {
    const std::optional<int> side = wholeNumber(options.thumbnail, 1, largest_thumbnail);
    if (!side)
        return usage("--thumbnail takes a SIZE from 1 to " + std::to_string(largest_thumbnail));
    double seconds = default_time_limit;
    if (!options.time_limit.empty()) {
        // Read the same in every locale.
        const std::string &text = options.time_limit;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
        // The number must reach the end of the text, so "10s" is refused. The range is written as
        // a negated condition because comparisons with NaN are false, which refuses "nan" as well.
        if (error != std::errc() || end != text.data() + text.size() || !(seconds > 0 && seconds <= 3600))
            return usage("--time-limit takes a number of seconds above 0, at most 3600");
    }
    const std::string &path = options.file;
    if (const p3tStatus plain = themeFileProblem(path); !plain) {
        complain(path, reasonText(plain.error().reason));
        return exitUnreadable;
    }
    QImage thumbnail;
    {
        // Declared first in the block and so destroyed last: reading and drawing both count
        // against the limit. Encoding and writing the PNG come after the block, so running out of
        // time cannot interrupt them.
        deadline limit(path, seconds);
        p3tTheme theme;
        diagnosticsCapture quiet;
        if (int status = readThumbnailTheme(path, theme)) {
            // Disarmed before the message, so that the watcher cannot add a second failure line
            // while this one is printed.
            limit.disarm();
            complain(path, readStatusText(status));
            return exitUnreadable;
        }
        const QSize box(*side, *side);
        if (const QImage preview = wrapGIMPixels(theme.infotable.info.preview); !preview.isNull()) {
            // The preview keeps its proportions and may grow as well as shrink: 320x176 in a box
            // of 128 becomes 128x70.
            thumbnail = preview.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        } else {
            // 480x270 in a box of 256 becomes 256x144. In a box of 1 the height would round down
            // to 0, so each side is raised to at least 1.
            const QSize size = QSize(preview_width, preview_height).scaled(box, Qt::KeepAspectRatio).expandedTo({1, 1});
            xmbBinding binding(theme);
            const previewBackground background = backgroundOf(theme, 1, false, size);
            thumbnail = renderPreview({binding.layout, 0, background}, {false, false}, size);
        }
        thumbnail = thumbnail.convertToFormat(QImage::Format_RGBA8888);
    }
    return writePNGFile(options.out, std::move(thumbnail)) ? exitOk : exitFailure;
}

}  // namespace

bool writePNGFile(const std::string &path, QImage image) {
    // Encoded in memory first, so a picture that cannot be encoded leaves a file already at `path`
    // untouched.
    const QByteArray png = encodePicture(std::move(image), "png", png_dots_per_meter);
    if (png.isEmpty()) {
        complain(path, "cannot be written: the picture cannot be encoded as PNG");
        return false;
    }
    if (const p3tStatus written = writeFileAtomically(path, png.constData(), png.size()); !written) {
        complain(path, reasonText({p3tReason::cannotBeWritten, {written.error().reason}}));
        return false;
    }
    return true;
}

int renderCommand(const renderOptions &options) {
    if (!options.thumbnail.empty()) {
        // The size has no "not given" state: it counts as given only when it differs from the
        // default.
        if (options.sheet || options.frames || options.hd || options.sd || !options.select.empty() ||
            !options.background.empty() || options.size != renderOptions().size)
            return usage("--thumbnail takes no other option than --time-limit");
        return thumbnailCommand(options);
    }
    if (!options.time_limit.empty())
        return usage("--time-limit is for --thumbnail");
    if (options.sheet && (options.frames || options.hd || options.sd || !options.select.empty() ||
                          !options.background.empty() || options.size != renderOptions().size))
        return usage("--sheet draws every slot and takes no other option");
    if (options.hd && options.sd)
        return usage("--hd and --sd exclude each other");
    const std::optional<QSize> size = menuSize(options.size);
    if (!size)
        return usage(
            "--size takes WIDTHxHEIGHT of the menu's proportions, 16:9 (480x270, 960x540, 1920x1080, "
            "...), at most " +
            std::to_string(largest_width) + " wide");
    // Three cases are kept apart: empty (no option) becomes pair 1 further down, 0 draws no
    // background, and a higher number must exist in the theme.
    std::optional<int> pair;
    if (!options.background.empty() && !(pair = wholeNumber(options.background, 0, 1 << 20)))
        return usage("--background takes the number of a background pair, from 1 (0: none)");

    const std::string &path = options.file;
    p3tReadResult result;
    if (!readNamedTheme(path, result))
        return exitUnreadable;
    p3tTheme &theme = result.theme;
    if (options.sheet) {
        QImage sheet = drawContactSheet(theme).image;
        if (sheet.isNull()) {
            complain(path, "has too many slots for one sheet");
            return exitFailure;
        }
        return writePNGFile(options.out, std::move(sheet)) ? exitOk : exitFailure;
    }

    // selectSlots writes the chosen item into this binding's layout, and renderPreview below draws
    // from it.
    xmbBinding binding(theme);
    int category = 0;
    if (!options.select.empty() && !selectSlots(options.select, binding.layout, category))
        return usage("--select names no slot of the menu: \"" + options.select +
                     "\" (a category such as icon_game, or icon_game,icon_trophy)");
    const std::size_t pairs = theme.bgimagetable.bgimages.size();
    // Can be checked only once the theme is read. With 3 pairs, 3 passes and 4 ends here as a
    // failure, not as a usage error.
    if (pair && std::size_t(*pair) > pairs) {
        complain(path, "has " + std::to_string(pairs) + " background pairs; --background " + options.background +
                           " names none");
        return exitFailure;
    }
    const previewBackground background = backgroundOf(theme, pair.value_or(1), options.sd, *size);
    const QImage menu = renderPreview({binding.layout, category, background}, {options.frames, false}, *size);
    return writePNGFile(options.out, menu) ? exitOk : exitFailure;
}
