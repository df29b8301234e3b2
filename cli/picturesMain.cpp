// SPDX-License-Identifier: MIT
// The half of `p3t` that has Qt: `p3t` hands it the commands that convert pictures and
// whatever command line it does not take apart itself (help texts, options it does not
// know), and it runs every command as it always has.
#include "cli/commands.h"
#include "cli/manifest.h"
#include "cli/soundCommands.h"
#include "cli/terminalText.h"
#include "media/files.h"
#include "media/libraryMessages.h"
#include "theme/p3t.h"
#include "theme/reasons.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace {

// How a command of the table takes its command line apart and runs.
struct command {
    const commandEntry *entry;
    void (*setUp)(QCommandLineParser &);
    int (*run)(const QStringList &positional, const QCommandLineParser &);
};

void setUpInfo(QCommandLineParser &parser) {
    parser.setApplicationDescription(
        "Shows what the theme FILE holds: the header words, the texts of info and of each\n"
        "locale, every sound effect, icon, pointer, background pair and the notification with\n"
        "their ids, byte sizes, GIM width and height and hot spots, the font and colour\n"
        "selections, and the reader's diagnostics.");
    parser.addPositionalArgument("FILE", "The theme to read (a .p3t file).");
    parser.addOption({"json", "Prints the same as one JSON document."});
}

int runInfo(const QStringList &positional, const QCommandLineParser &parser) {
    return infoCommand(positional.at(0).toStdString(), parser.isSet("json"));
}

void setUpCheck(QCommandLineParser &parser) {
    parser.setApplicationDescription(
        "Reads each theme FILE and lists, one line each with its byte offset, every way in which\n"
        "its layout departs from the one the editor's writer gives the same content: header\n"
        "words, table alignment and zero padding, element order and tree links, attribute order,\n"
        "string table order and uniqueness, id owner words, payload order and alignment, and GIM\n"
        "streams with their sizes. Several files are checked side by side on every core and\n"
        "reported in the order given; each line then begins with its file's name.\n"
        "Exit status: 0 when there is none, 1 when there are some, 2 when FILE cannot be read;\n"
        "with several files, the worst of them.");
    parser.addPositionalArgument("FILE",
                                 "The themes to check (.p3t files); after \"--\" a name may begin "
                                 "with \"-\".",
                                 "FILE...");
    parser.addOption({"summary",
                      "Prints one line per file instead: its name, then \"ok\", the number of "
                      "departures, or \"unreadable\" and why."});
    parser.addOption({"quiet",
                      "Prints no departures (they still count in the exit status): only files "
                      "that cannot be read are reported."});
}

int runCheck(const QStringList &positional, const QCommandLineParser &parser) {
    std::vector<std::string> paths;
    for (const QString &file : positional)
        paths.push_back(file.toStdString());
    return checkCommand(paths, parser.isSet("summary"), parser.isSet("quiet"));
}

void setUpExport(QCommandLineParser &parser) {
    parser.setApplicationDescription(
        "Writes the media of the theme FILE into the folder DIR, with the same names and bytes\n"
        "as the editor's export (PNG pictures, VAG sounds, JPEG backgrounds), and theme.json,\n"
        "the manifest of everything else: texts per locale, theme-wide texts, mtime, ids and\n"
        "order of every element, hot spots, selections and the file of each payload. A size\n"
        "attribute is kept only where it is not its image's byte count, so that a picture\n"
        "replaced in DIR brings its own size. DIR is created when missing; each file is\n"
        "replaced only once it is complete, and theme.json is written last, only when every\n"
        "media file was.");
    parser.addPositionalArgument("FILE", "The theme to export (a .p3t file).");
    parser.addPositionalArgument("DIR", "The folder to write into.");
}

int runExport(const QStringList &positional, const QCommandLineParser &) {
    const std::string path = positional.at(0).toStdString();
    const std::string folder = positional.at(1).toStdString();
    p3tReadResult result;
    if (!readNamedTheme(path, result))
        return exitUnreadable;
    for (const std::string &line : cappedLines(result.diagnostics))
        complain(path, "warning: " + line);
    const folderReport report = exportThemeFolder(folder, result.theme);
    reportFolder(report);
    return report.failures.empty() ? exitOk : exitFailure;
}

void setUpBuild(QCommandLineParser &parser) {
    parser.setApplicationDescription(
        "Builds the theme OUT from the folder DIR: reads DIR/theme.json and the files it names\n"
        "(pictures of any format converted to GIM images as the editor converts them, an icon,\n"
        "pointer or notification scaled or drawn into \"fit\": [W, H] when given; a background\n"
        "pair's \"hd\" and \"sd\" JPEG files taken as they are, or cut from one \"picture\" with\n"
        "optional \"hd_crop\" and \"sd_crop\" [x, y, w, h] and \"quality\"; VAG files as they\n"
        "are) and writes the theme. The export of a theme written by the editor\n"
        "builds back into the same bytes. OUT is replaced only once it is complete.");
    parser.addPositionalArgument("DIR", "The folder that holds theme.json and the media.");
    parser.addPositionalArgument("OUT", "The theme to write (a .p3t file).");
}

int runBuild(const QStringList &positional, const QCommandLineParser &) {
    const std::string folder = positional.at(0).toStdString();
    const std::string path = positional.at(1).toStdString();
    // The theme would replace the manifest or a file the folder holds, or become part of
    // the folder's next build.
    std::error_code ignored;
    const std::filesystem::path inside = std::filesystem::weakly_canonical(folder, ignored);
    const std::filesystem::path out = std::filesystem::weakly_canonical(path, ignored);
    const auto [end, at] = std::mismatch(inside.begin(), inside.end(), out.begin(), out.end());
    if (!inside.empty() && end == inside.end()) {
        complain(path, "is inside the folder " + folder + " that is being built; write the theme elsewhere");
        return exitFailure;
    }
    p3tTheme theme;
    const folderReport report = readThemeFolder(folder, theme);
    reportFolder(report);
    if (!report.failures.empty())
        return exitFailure;
    // A missing folder of OUT is made, as export makes its DIR.
    const QString out_folder = QFileInfo(QString::fromStdString(path)).absolutePath();
    if (const p3tStatus made = makeFolder(out_folder.toStdString()); !made) {
        complain(out_folder.toStdString(), reasonText({p3tReason::cannotCreateFolder, {made.error().reason}}));
        return exitFailure;
    }
    if (const p3tStatus built = writeTheme(path, theme); !built) {
        complain(path, reasonText({p3tReason::cannotBeWritten, {built.error().reason}}));
        return exitFailure;
    }
    return exitOk;
}

void setUpSound(QCommandLineParser &parser) {
    parser.setApplicationDescription(
        "Converts sounds between VAG files, which themes hold, and ordinary audio files.\n"
        "  p3t sound decode IN.vag OUT.wav   writes the VAG file IN as a 16-bit mono WAV file at\n"
        "                                    its own rate; a damaged IN is decoded as far as it\n"
        "                                    goes, with a warning that says where it stopped.\n"
        "  p3t sound encode IN OUT.vag       encodes the audio file IN (WAV, FLAC, Ogg Vorbis,\n"
        "                                    AIFF, ...) as a VAG file; a stereo IN gives\n"
        "                                    OUT_left.vag and OUT_right.vag.\n"
        "Each output file is replaced only once it is complete.");
    parser.addPositionalArgument("ACTION", "decode or encode.");
    parser.addPositionalArgument("IN", "The file to read.");
    parser.addPositionalArgument("OUT", "The file to write.");
    parser.addOption({"rate",
                      "encode: the sample rate of the VAG, from 4000 to 96000 (default: IN's own rate, at "
                      "most 48000).",
                      "HZ"});
}

int runSound(const QStringList &positional, const QCommandLineParser &parser) {
    std::optional<std::optional<std::uint32_t>> rate;
    if (parser.isSet("rate")) {
        bool number = false;
        const uint value = parser.value("rate").toUInt(&number);
        rate.emplace(number ? std::optional<std::uint32_t>(value) : std::nullopt);
    }
    return soundCommand(positional.at(0).toLocal8Bit().toStdString(), positional.at(1).toStdString(),
                        positional.at(2).toStdString(), rate);
}

const command commands[] = {
    {findCommandEntry("info"), setUpInfo, runInfo},       {findCommandEntry("check"), setUpCheck, runCheck},
    {findCommandEntry("export"), setUpExport, runExport}, {findCommandEntry("build"), setUpBuild, runBuild},
    {findCommandEntry("sound"), setUpSound, runSound},
};

const command *findCommand(const QString &name) {
    for (const command &c : commands)
        if (name == QLatin1String(c.entry->name))
            return &c;
    return nullptr;
}

// The parser of one command. Its help names "p3t COMMAND" rather than the path that the
// program was started by.
void prepare(const command &c, QCommandLineParser &parser) {
    parser.addOption({{"h", "help"}, "Shows this help."});
    c.setUp(parser);
}

std::string helpOf(const command &c, const QCommandLineParser &parser) {
    QString text = parser.helpText();
    const QString started_as = "Usage: " + QCoreApplication::arguments().constFirst();
    if (text.startsWith(started_as))
        text.replace(0, started_as.size(), QString("Usage: p3t ") + c.entry->name);
    return text.toStdString();
}

int runCommand(const command &c, const QStringList &arguments) {
    QCommandLineParser parser;
    prepare(c, parser);
    if (!parser.parse(arguments)) {
        QString error = parser.errorText();
        if (error.endsWith('.'))
            error.chop(1);
        std::fprintf(stderr, "p3t %s: %s (see \"p3t %s --help\")\n", c.entry->name, error.toLocal8Bit().constData(),
                     c.entry->name);
        return exitUsage;
    }
    if (parser.isSet("help")) {
        printOut(helpOf(c, parser));
        return exitOk;
    }
    QStringList positional = parser.positionalArguments();
    positional.removeFirst();  // the command's own name
    if (c.entry->argument_count == anyNumber ? positional.isEmpty() : positional.size() != c.entry->argument_count) {
        std::fprintf(stderr, "p3t %s: expects %s (see \"p3t %s --help\")\n", c.entry->name, c.entry->arguments,
                     c.entry->name);
        return exitUsage;
    }
    return c.run(positional, parser);
}

// The application a command runs in: one that draws gets Qt Gui on the offscreen platform,
// whatever the environment names, so that an SVG's text finds its fonts with no display.
std::unique_ptr<QCoreApplication> applicationFor(int &argc, char *argv[]) {
    const command *c = argc > 1 ? findCommand(QString::fromLocal8Bit(argv[1])) : nullptr;
    if (!c || !c->entry->draws)
        return std::make_unique<QCoreApplication>(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

int main(int argc, char *argv[]) {
    // Every line of ours names its file; what a library would print is reported with the
    // file it concerns, or not at all.
    takeOverLibraryMessages();
    const std::unique_ptr<QCoreApplication> application = applicationFor(argc, argv);
    QCoreApplication::setApplicationName("p3t");
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) {
        std::fputs(overview().c_str(), stderr);
        return exitUsage;
    }
    const QString name = arguments.at(1);
    if (name == "--version" || name == "-v") {
        printOut("p3t " P3T_VERSION "\n");
        return exitOk;
    }
    if (name == "help" || name == "--help" || name == "-h") {
        if (arguments.size() > 2) {
            const command *c = findCommand(arguments.at(2));
            if (!c) {
                std::fprintf(stderr, "p3t: unknown command \"%s\"; run \"p3t help\"\n",
                             arguments.at(2).toLocal8Bit().constData());
                return exitUsage;
            }
            QCommandLineParser parser;
            prepare(*c, parser);
            printOut(helpOf(*c, parser));
            return exitOk;
        }
        printOut(overview());
        return exitOk;
    }
    const command *c = findCommand(name);
    if (!c) {
        std::fprintf(stderr, "p3t: unknown command \"%s\"; run \"p3t help\"\n", name.toLocal8Bit().constData());
        return exitUsage;
    }
    return finishOutput(runCommand(*c, arguments));
}
