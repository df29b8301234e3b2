// SPDX-License-Identifier: MIT
#include "cli/commands.h"

#include "cli/terminalText.h"
#include "theme/textFormat.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace {

constexpr argumentEntry infoArguments[] = {{"FILE", "The theme to read (a .p3t file)."}};
constexpr optionEntry infoOptions[] = {{"json", nullptr, "Prints the same as one JSON document."}};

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

constexpr argumentEntry soundArguments[] = {
    {"ACTION", "decode or encode."}, {"IN", "The file to read."}, {"OUT", "The file to write."}};
constexpr optionEntry soundOptions[] = {
    {"rate", "HZ", "encode: the sample rate of the VAG, from 4000 to 96000 (default: IN's own rate, at most 48000)."}};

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
};

constexpr optionEntry helpOption = {"help", nullptr, "Shows this help."};

// One entry of a help's list: its names in a column `width` wide, then `help` wrapped
// within 79 columns, each line after the first indented to the column. A line breaks at
// the last space that fits, or where none does; the table's texts are ASCII.
std::string helpEntry(const std::string &names, std::size_t width, std::string_view help) {
    const std::size_t room = 79 - (2 + width + 1);
    std::string text;
    std::size_t name_at = 0;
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
    for (std::size_t i = 0; i < help.size(); ++i) {
        ++column;
        if (std::isspace(static_cast<unsigned char>(help[i])))
            breakable = i;
        std::size_t end = std::string_view::npos;
        std::size_t next = 0;
        if (column > room && breakable != std::string_view::npos)
            end = breakable, next = breakable + 1;
        else if ((column > room - 1 && breakable == std::string_view::npos) || i == help.size() - 1)
            end = i + 1, next = end;
        else if (help[i] == '\n')
            end = i, next = i + 1;
        if (end == std::string_view::npos)
            continue;
        line(help.substr(start, end - start));
        column = 0;
        breakable = std::string_view::npos;
        start = next;
        if (start < help.size() && std::isspace(static_cast<unsigned char>(help[start])))
            ++start;  // no line begins with a space
        i = start;
        if (start >= help.size())
            break;
        --i;  // the loop steps onto `start`
    }
    while (name_at < names.size())
        line({});
    return text;
}

}  // namespace

bool commandEntry::takes(std::size_t count) const {
    if (!positional.empty() && positional.back().repeats)
        return count >= positional.size();
    return count == positional.size();
}

std::span<const commandEntry> commandTable() { return commands; }

const commandEntry *findCommandEntry(std::string_view name) {
    for (const commandEntry &c : commands)
        if (name == c.name)
            return &c;
    return nullptr;
}

std::string overview() {
    std::string text =
        "Usage: p3t COMMAND [options] ARGUMENTS\n"
        "Inspects, checks, exports and builds the P3T menu themes of P3T Theme Studio.\n\n"
        "Commands:\n";
    for (const commandEntry &c : commands)
        text += formatted("  %-7s %-15s %s\n", c.name, c.arguments, c.summary);
    text +=
        "  help    [COMMAND]       show this text, or the help of COMMAND\n\n"
        "Run \"p3t COMMAND --help\" for the options of a command.\n"
        "Exit status: 0 when the command did its work; 1 when it failed (check: when the theme\n"
        "departs from the writer's layout); 2 when the command line is wrong or the theme FILE\n"
        "cannot be read. Every failure is one line on standard error that names its file.\n";
    return text;
}

std::string commandHelp(const commandEntry &command) {
    std::string usage = std::string("Usage: p3t ") + command.name + " [options]";
    for (const argumentEntry &argument : command.positional)
        usage += std::string(" ") + argument.name + (argument.repeats ? "..." : "");
    std::vector<const optionEntry *> options{&helpOption};
    for (const optionEntry &option : command.options)
        options.push_back(&option);
    std::vector<std::string> names;
    std::size_t widest = 0;
    for (const optionEntry *option : options) {
        std::string name = option == &helpOption ? "-h, --help" : std::string("--") + option->name;
        if (option->value_name)
            name += std::string(" <") + option->value_name + ">";
        widest = std::max(widest, name.size());
        names.push_back(std::move(name));
    }
    for (const argumentEntry &argument : command.positional)
        widest = std::max(widest, std::string_view(argument.name).size());
    const std::size_t width = std::min<std::size_t>(50, widest + 1);
    std::string text = usage + "\n" + command.description + "\n\nOptions:\n";
    for (std::size_t i = 0; i < options.size(); ++i)
        text += helpEntry(names[i], width, options[i]->help);
    if (!command.positional.empty()) {
        text += "\nArguments:\n";
        for (const argumentEntry &argument : command.positional)
            text += helpEntry(argument.name, width, argument.help);
    }
    return text;
}

void printOut(const std::string &text) { std::fwrite(text.data(), 1, text.size(), stdout); }

// File names and messages may quote a theme's texts or a folder's names.
void complain(const std::string &file, const std::string &message) {
    std::fprintf(stderr, "p3t: %s: %s\n", terminalText(file).c_str(), terminalText(message).c_str());
}

void reportFolder(const folderReport &report) {
    std::vector<std::string> warnings;
    for (const folderProblem &warning : report.warnings)
        warnings.push_back("p3t: " + terminalText(warning.file) + ": warning: " + terminalText(warning.reason));
    for (const std::string &line : cappedLines(warnings))
        std::fprintf(stderr, "%s\n", line.c_str());
    for (const folderProblem &failure : report.failures)
        complain(failure.file, failure.reason);
}

int finishOutput(int status) {
    // A report that did not reach its reader is no success.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        complain("standard output", "cannot be written");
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
        complain(path, plain.error().reason);
    return plain.ok();
}

}  // namespace

bool readNamedTheme(const std::string &path, p3tReadResult &result, themeReading reading) {
    if (!themeFileReadable(path))
        return false;
    if (int status = readThemeWithDiagnostics(path, result, reading)) {
        complain(path, readStatusText(status));
        return false;
    }
    return true;
}
