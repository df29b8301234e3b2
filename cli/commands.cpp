// SPDX-License-Identifier: MIT
#include "cli/commands.h"

#include "cli/terminalText.h"
#include "theme/reasons.h"
#include "theme/textFormat.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace {

// These arrays are what the entries of `commands` point at through spans. They have static
// storage, so the spans stay valid for the whole run. Their order matters: the help lists them as
// they stand, `takes` compares the number of arguments with their size, and the hand-off to
// another part writes one word for each option in this order.
constexpr argumentEntry infoArguments[] = {{"FILE", "The theme to read (a .p3t file)."}};
// `--text` names another part, so `info --text` runs in `p3t-pictures`, where a different work is
// registered under the same name "info". With `--json` alone, or no option, the call stays in
// `p3t`. With both options it goes to the pictures part, whose work answers with a usage error.
constexpr optionEntry infoOptions[] = {
    {"json", nullptr, "Prints the same as one JSON document."},
    {"text", nullptr,
     "Prints instead what \"p3t diff\" compares, one line a slot (for git's textconv): texts, pictures and "
     "sounds by their content, hot spots and settings.",
     commandPart::pictures},
};

// The `true` is `repeats`: `takes` then accepts one file or more and refuses none.
constexpr argumentEntry checkArguments[] = {
    {"FILE", "The themes to check (.p3t files); after \"--\" a name may begin with \"-\".", true}};
constexpr optionEntry checkOptions[] = {
    {"summary", nullptr,
     "Prints one line per file instead: its name, then \"ok\", the number of departures, or \"unreadable\" "
     "and why."},
    {"quiet", nullptr,
     "Prints no departures (they still count in the exit status): only files that cannot be read are "
     "reported."},
};

constexpr argumentEntry exportArguments[] = {{"FILE", "The theme to export (a .p3t file)."},
                                             {"DIR", "The folder to write into."}};

constexpr argumentEntry buildArguments[] = {{"DIR", "The folder that holds theme.json and the media."},
                                            {"OUT", "The theme to write (a .p3t file)."}};

// ACTION is an ordinary argument to the table: `takes` only counts the three words, so another
// word than decode or encode passes that check.
constexpr argumentEntry soundArguments[] = {
    {"ACTION", "decode or encode."}, {"IN", "The file to read."}, {"OUT", "The file to write."}};
// A value name makes this an option with a value, shown in the help as "--rate <HZ>". The range
// and the default are help text only; the entry has no field that holds limits.
constexpr optionEntry soundOptions[] = {
    {"rate", "HZ", "encode: the sample rate of the VAG, from 4000 to 96000 (default: IN's own rate, at most 48000)."}};

constexpr argumentEntry renderArguments[] = {{"FILE", "The theme to draw (a .p3t file)."},
                                             {"OUT", "The PNG file to write."}};
// The defaults stand here as help text alone. An option that is not given reaches the command as
// an absent value, not as its default.
constexpr optionEntry renderOptions[] = {
    {"size", "WxH", "The picture's size, of the menu's proportions 16:9 (default: 1920x1080)."},
    {"hd", nullptr, "Draws the background pair's HD picture (the default)."},
    {"sd", nullptr, "Draws the background pair's SD picture, stretched to the menu."},
    {"select", "CATEGORY[,ITEM]",
     "The selected category by its slot name (default: the first, icon_user), with one of its items after a "
     "comma, or an item alone: icon_game,icon_trophy."},
    {"background", "N", "The background pair N, from 1 (default: 1; 0: none)."},
    {"frames", nullptr, "Draws the editor's slot frames, as Save's preview picture has them."},
    {"sheet", nullptr,
     "Draws every slot with its name beneath, grouped by category as the slot board is, then the pointers, the "
     "information pictures and the backgrounds."},
    {"thumbnail", "SIZE", "A thumbnail that fits SIZE x SIZE, as a file manager asks for one."},
    {"time-limit", "SECONDS", "--thumbnail gives up after SECONDS (default: 10)."},
};

constexpr argumentEntry diffArguments[] = {{"OLD", "The theme before (a .p3t file)."}, {"NEW", "The theme after."}};
// The number of entries must stay different from that of `diffArguments`: runDiff tells the two
// forms apart by the argument count alone, seven for git's and two for the plain one.
constexpr argumentEntry gitDiffArguments[] = {
    {"PATH", "git: the file's path in the repository, which heads the report."},
    {"OLD-FILE", "git: the theme before (/dev/null when it was added)."},
    {"OLD-HEX", "git: its object name."},
    {"OLD-MODE", "git: its mode."},
    {"NEW-FILE", "git: the theme after (/dev/null when it was removed)."},
    {"NEW-HEX", "git: its object name."},
    {"NEW-MODE", "git: its mode."},
};
constexpr optionEntry diffOptions[] = {
    {"json", nullptr, "Prints the same as one JSON document."},
    {"pictures", "DIR",
     "Writes each changed picture into DIR as a PNG file: old and new side by side, then the new one with the "
     "changed pixels in magenta."},
};

// A new command is one entry here and a file of its own that registers its work (see
// commandRunner in commandLine.h) in the program of its part.
constexpr commandEntry commands[] = {
    {.name = "info",
     .summary = "show what a theme holds",
     .arguments = "FILE [--json]",
     .description = "Shows what the theme FILE holds: the header words, the texts of info and of each\n"
                    "locale, every sound effect, icon, pointer, background pair and the notification with\n"
                    "their ids, byte sizes, GIM width and height and hot spots, the font and colour\n"
                    "selections, and the reader's diagnostics.",
     .positional = infoArguments,
     .options = infoOptions,
     .part = commandPart::plain},
    {.name = "check",
     .summary = "list where themes' layouts depart from the writer's",
     .arguments = "FILE...",
     .description = "Reads each theme FILE and lists, one line each with its byte offset, every way in which\n"
                    "its layout departs from the one the editor's writer gives the same content: header\n"
                    "words, table alignment and zero padding, element order and tree links, attribute order,\n"
                    "string table order and uniqueness, id owner words, payload order and alignment, and GIM\n"
                    "streams with their sizes. Several files are checked side by side on every core and\n"
                    "reported in the order given; each line then begins with its file's name.\n"
                    "Exit status: 0 when there is none, 1 when there are some, 2 when FILE cannot be read;\n"
                    "with several files, the worst of them.",
     .positional = checkArguments,
     .options = checkOptions,
     .part = commandPart::plain},
    {.name = "export",
     .summary = "write a theme's media and its manifest into a folder",
     .arguments = "FILE DIR",
     .description = "Writes the media of the theme FILE into the folder DIR, with the same names and bytes\n"
                    "as the editor's export (PNG pictures, VAG sounds, JPEG backgrounds), and theme.json,\n"
                    "the manifest of everything else: texts per locale, theme-wide texts, mtime, ids and\n"
                    "order of every element, hot spots, selections and the file of each payload. A size\n"
                    "attribute is kept only where it is not its image's byte count, so that a picture\n"
                    "replaced in DIR brings its own size. DIR is created when missing; each file is\n"
                    "replaced only once it is complete, and theme.json is written last, only when every\n"
                    "media file was.",
     .positional = exportArguments,
     .part = commandPart::pictures},
    {.name = "build",
     .summary = "build a theme from an exported folder",
     .arguments = "DIR OUT.p3t",
     .description = "Builds the theme OUT from the folder DIR: reads DIR/theme.json and the files it names\n"
                    "(pictures of any format converted to GIM images as the editor converts them, an icon,\n"
                    "pointer or notification scaled or drawn into \"fit\": [W, H] when given; a background\n"
                    "pair's \"hd\" and \"sd\" JPEG files taken as they are, or cut from one \"picture\" with\n"
                    "optional \"hd_crop\" and \"sd_crop\" [x, y, w, h] and \"quality\"; VAG files as they\n"
                    "are) and writes the theme. The export of a theme written by the editor\n"
                    "builds back into the same bytes. OUT is replaced only once it is complete.",
     .positional = buildArguments,
     .part = commandPart::pictures,
     .draws = true},
    {.name = "sound",
     .summary = "convert sounds: decode a VAG file to WAV, encode an audio file as VAG",
     .arguments = "ACTION IN OUT",
     .description = "Converts sounds between VAG files, which themes hold, and ordinary audio files.\n"
                    "  p3t sound decode IN.vag OUT.wav   writes the VAG file IN as a 16-bit mono WAV file at\n"
                    "                                    its own rate; a damaged IN is decoded as far as it\n"
                    "                                    goes, with a warning that says where it stopped.\n"
                    "  p3t sound encode IN OUT.vag       encodes the audio file IN (WAV, FLAC, Ogg Vorbis,\n"
                    "                                    AIFF, ...) as a VAG file; a stereo IN gives\n"
                    "                                    OUT_left.vag and OUT_right.vag.\n"
                    "Each output file is replaced only once it is complete.",
     .positional = soundArguments,
     .options = soundOptions,
     .part = commandPart::sound},
    {.name = "render",
     .summary = "draw a theme's menu, or all its slots, into a PNG file",
     .arguments = "FILE OUT.png",
     .description = "Draws the menu of the theme FILE as the console shows it, with the preview's own\n"
                    "drawing, into the PNG file OUT: the category row and the column of the selected\n"
                    "category over the background picture (pixels that nothing covers stay transparent).\n"
                    "With --sheet, every slot of the theme with its name beneath instead. With --thumbnail,\n"
                    "a file manager's thumbnail: the theme's stored preview picture, or the menu drawn when\n"
                    "it has none, reading only what that needs. OUT is replaced only once it is complete.",
     .positional = renderArguments,
     .options = renderOptions,
     .part = commandPart::pictures,
     .draws = true},
    {.name = "diff",
     .summary = "show what differs between two themes, slot by slot",
     .arguments = "OLD NEW",
     .description = "Shows what differs between the themes OLD and NEW, one line a slot: texts per locale\n"
                    "(old and new), icons, pointers and information pictures (size, and how many pixels\n"
                    "differ), sounds (length, and whether the samples differ), background pictures, hot\n"
                    "spots and the settings. Themes are compared by what they hold: two files laid out\n"
                    "differently compare as the same theme; the stored preview picture is left out, as\n"
                    "Save draws it anew from the rest.\n"
                    "Exit status: 0 when they are the same theme, 1 when they differ, 2 on an error.\n"
                    "Given git's seven arguments (PATH OLD-FILE OLD-HEX OLD-MODE NEW-FILE NEW-HEX NEW-MODE),\n"
                    "it works as git's external diff: the report is headed by PATH, a missing side is an\n"
                    "empty theme, and the exit status is 0 for themes that differ too.",
     .positional = diffArguments,
     .other_form = gitDiffArguments,
     .options = diffOptions,
     .part = commandPart::pictures},
};

// Kept out of every entry's `options`, so that commands need not declare it. commandHelp puts it
// first in each list and knows it by its address, which is how it gets the extra "-h".
constexpr optionEntry helpOption = {"help", nullptr, "Shows this help."};

// One entry of a help's list: its names in a column `width` wide, then `help` wrapped
// within 79 columns, each line after the first indented to the column. A line breaks at
// the last space that fits, or where none does; the table's texts are ASCII.
std::string helpEntry(const std::string &names, std::size_t width, std::string_view help) {
    // What is left of 79 columns after two spaces of indent, the name column and one space: a
    // width of 27 leaves 49. The subtraction is unsigned, so `width` must stay below 77;
    // commandHelp caps it at 50.
    const std::size_t room = 79 - (2 + width + 1);
    std::string text;
    std::size_t name_at = 0;
    // Writes one output line. Each call takes the next `width` characters of `names`, so a name
    // longer than the column goes on beneath itself, beside the help's later lines. Once the names
    // are used up the piece is empty and the padding alone makes the indent.
    const auto line = [&](std::string_view part) {
        std::string name = names.substr(std::min(name_at, names.size()), width);
        name_at += name.size();
        name.resize(width, ' ');
        text += "  " + name + " ";
        text += part;
        text += '\n';
    };
    std::size_t start = 0;
    std::size_t column = 0;
    std::size_t breakable = std::string_view::npos;
    // `column` counts the characters of the current line including this one, and `breakable` is
    // the last space seen in it. Both start afresh after each line written.
    for (std::size_t i = 0; i < help.size(); ++i) {
        ++column;
        // The cast matters: std::isspace is undefined for a negative char other than EOF.
        if (std::isspace(static_cast<unsigned char>(help[i])))
            breakable = i;
        std::size_t end = std::string_view::npos;
        std::size_t next = 0;
        // One character too many, with a space to fall back on: the line ends before that space
        // and the next starts after it. With a room of 10, "aaaa bbbbbbb" overflows at its 11th
        // character and gives "aaaa", then "bbbbbbb". When the 11th character is itself the space,
        // the line keeps all 10 before it.
        if (column > room && breakable != std::string_view::npos)
            end = breakable, next = breakable + 1;
        else if ((column > room - 1 && breakable == std::string_view::npos) || i == help.size() - 1)
            end = i + 1, next = end;
        else if (help[i] == '\n')
            end = i, next = i + 1;
        // Still npos: no line ends at this character.
        if (end == std::string_view::npos)
            continue;
        line(help.substr(start, end - start));
        column = 0;
        breakable = std::string_view::npos;
        start = next;
        // Needed when a word fills the room exactly: it is cut at its last character, before the
        // space after it has been seen, and that space would otherwise open the next line.
        if (start < help.size() && std::isspace(static_cast<unsigned char>(help[start])))
            ++start;  // no line begins with a space
        // After a break at an earlier space, `i` is already past the new line's start. Going back
        // counts those characters again for the new line. `start` is at least 1 here, so the
        // decrement below cannot wrap.
        i = start;
        if (start >= help.size())
            break;
        --i;  // the loop steps onto `start`
    }
    // The help ran out before the names did: the rest of the names gets lines with no help. This
    // ends because each call takes at least one character, `width` being at least 1.
    while (name_at < names.size())
        line({});
    return text;
}

}  // namespace

// Only the last argument is asked whether it repeats, and its own entry counts as the first of the
// repeats. So `check`, with one entry, takes 1, 2 or more files.
bool commandEntry::takes(std::size_t count) const {
    if (!positional.empty() && positional.back().repeats)
        return count >= positional.size();
    // `diff` takes 2 or 7. The test for an empty `other_form` keeps a count of 0 from matching a
    // command that has no other form.
    return count == positional.size() || (!other_form.empty() && count == other_form.size());
}

// The span views the static table itself, so it and pointers into it stay valid while the program
// runs.
std::span<const commandEntry> commandTable() { return commands; }

// Compares the characters, not the pointers, and wants the whole name in the same case. "help" has
// no entry in the table, so it gives null here.
const commandEntry *findCommandEntry(std::string_view name) {
    for (const commandEntry &c : commands)
        if (name == c.name)
            return &c;
    return nullptr;
}

// The command lines come from the table, so a new entry appears here by itself; the text around
// them is fixed.
std::string overview() {
    std::string text =
        "Usage: p3t COMMAND [options] ARGUMENTS\n"
        "Inspects, checks, exports, builds, draws and compares the P3T menu themes of P3T Theme\n"
        "Studio.\n\n"
        "Commands:\n";
    // The widths pad but do not cut: a name over 7 characters or an argument text over 15 is
    // printed whole and pushes the rest of its line to the right.
    for (const commandEntry &c : commands)
        text += formatted("  %-7s %-15s %s\n", c.name, c.arguments, c.summary);
    // The help line is written by hand, as the table has no such entry. Its spaces repeat the
    // columns of the format above, 7 and 15 wide, and have to change with them.
    text +=
        "  help    [COMMAND]       show this text, or the help of COMMAND\n\n"
        "Run \"p3t COMMAND --help\" for the options of a command.\n"
        "Exit status: 0 when the command did its work; 1 when it failed (check: when the theme\n"
        "departs from the writer's layout; diff: when the themes differ); 2 when the command line\n"
        "is wrong or the theme FILE cannot be read. Every failure is one line on standard error\n"
        "that names its file.\n";
    return text;
}

// Collects the option names first, as the column's width depends on the longest of them, and only
// then writes the lists through helpEntry.
std::string commandHelp(const commandEntry &command) {
    std::string usage = std::string("Usage: p3t ") + command.name + " [options]";
    for (const argumentEntry &argument : command.positional)
        usage += std::string(" ") + argument.name + (argument.repeats ? "..." : "");
    // The second usage line starts with as many characters as "Usage: ", so that both forms stand
    // beneath each other.
    if (!command.other_form.empty()) {
        usage += std::string("\n   or: p3t ") + command.name + " [options]";
        for (const argumentEntry &argument : command.other_form)
            usage += std::string(" ") + argument.name;
    }
    // Pointers rather than copies: the loop below tells `helpOption` from the table's options by
    // comparing addresses.
    std::vector<const optionEntry *> options{&helpOption};
    for (const optionEntry &option : command.options)
        options.push_back(&option);
    // Runs parallel to `options`: `names[i]` belongs to `options[i]`.
    std::vector<std::string> names;
    std::size_t widest = 0;
    for (const optionEntry *option : options) {
        std::string name = option == &helpOption ? "-h, --help" : std::string("--") + option->name;
        if (option->value_name)
            name += std::string(" <") + option->value_name + ">";
        widest = std::max(widest, name.size());
        names.push_back(std::move(name));
    }
    // The arguments of both forms count too, so that the options and the arguments share one
    // column.
    for (const auto *form : {&command.positional, &command.other_form})
        for (const argumentEntry &argument : *form)
            widest = std::max(widest, std::string_view(argument.name).size());
    // One more than the longest name, but at most 50, which leaves the help at least 26 columns.
    // For `render` the longest is "--select <CATEGORY[,ITEM]>" with 26 characters, so the width is
    // 27. helpEntry carries a name beyond the cap over several lines.
    const std::size_t width = std::min<std::size_t>(50, widest + 1);
    std::string text = usage + "\n" + command.description + "\n\nOptions:\n";
    for (std::size_t i = 0; i < options.size(); ++i)
        text += helpEntry(names[i], width, options[i]->help);
    // The arguments of the other form follow in the same list: `diff` shows its two and then git's
    // seven.
    if (!command.positional.empty()) {
        text += "\nArguments:\n";
        for (const auto *form : {&command.positional, &command.other_form})
            for (const argumentEntry &argument : *form)
                text += helpEntry(argument.name, width, argument.help);
    }
    return text;
}

// Writes by length, so a zero byte does not end the text, and adds no newline. The result of the
// write is not looked at here: a failure stays marked on the stream, where finishOutput finds it.
void printOut(const std::string &text) { std::fwrite(text.data(), 1, text.size(), stdout); }

// File names and messages may quote a theme's texts or a folder's names.
void complain(const std::string &file, const std::string &message) {
    // Both texts are arguments of the format, never the format itself, so a "%" in a file name is
    // printed as it is.
    std::fprintf(stderr, "p3t: %s: %s\n", terminalText(file).c_str(), terminalText(message).c_str());
}

// Warnings are first made into whole lines, because cappedLines works on the full list. Failures
// go out one by one with no cap, and last, so that they end the output.
void reportFolder(const folderReport &report) {
    std::vector<std::string> warnings;
    for (const folderProblem &warning : report.warnings)
        warnings.push_back("p3t: " + terminalText(warning.file) +
                           ": warning: " + terminalText(reasonText(warning.reason)));
    for (const std::string &line : cappedLines(warnings))
        std::fprintf(stderr, "%s\n", line.c_str());
    for (const folderProblem &failure : report.failures)
        complain(failure.file, reasonText(failure.reason));
}

// Flushing first forces out what is still buffered, so a full disk shows up now and not after the
// status is settled. std::ferror also catches an earlier write that failed, even if this flush
// succeeds.
int finishOutput(int status) {
    // A report that did not reach its reader is no success.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        complain("standard output", "cannot be written");
        // Only a success is turned into a failure: 0 becomes 1, while a status of 1 or 2 stays and
        // keeps its meaning.
        return status == exitOk ? exitFailure : status;
    }
    return status;
}

namespace {

// False, with the line said, when FILE is no plain file that can be opened: a folder is
// named as one, and a pipe is refused before it could keep the reader waiting.
bool themeFileReadable(const std::string &path) {
    const p3tStatus plain = themeFileProblem(path);
    if (!plain)
        complain(path, reasonText(plain.error().reason));
    return plain.ok();
}

}  // namespace

// Each way to fail has said its own line by the time this returns false, so callers just return
// their exit status. The file is checked before the reader opens it, since a pipe could block the
// reader.
bool readNamedTheme(const std::string &path, p3tReadResult &result, themeReading reading) {
    if (!themeFileReadable(path))
        return false;
    // Any status but 0 is a failure. Diagnostics of a theme that was read do not count as one:
    // they stay in `result` for the caller to show.
    if (int status = readThemeWithDiagnostics(path, result, reading)) {
        complain(path, readStatusText(status));
        return false;
    }
    return true;
}
