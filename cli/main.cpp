#include "cli/checkFiles.h"
#include "cli/manifest.h"
#include "cli/soundCommands.h"
#include "cli/themeInfo.h"
#include "media/audio.h"
#include "media/export.h"
#include "media/files.h"
#include "theme/cores.h"
#include "theme/p3t.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>

#include <cstdio>
#include <string>

namespace {

// Exit codes shared by every command; `check` adds 1 for a file with departures.
constexpr int exitOk = 0;
constexpr int exitFailure = 1;
constexpr int exitUsage = 2;
constexpr int exitUnreadable = 2;

void printOut(const std::string &text) { std::fwrite(text.data(), 1, text.size(), stdout); }

void complain(const std::string &file, const std::string &message) {
    std::fprintf(stderr, "p3t: %s: %s\n", file.c_str(), message.c_str());
}

// False, with the line said, when FILE is no plain file that can be opened: a folder is
// named as one, and a pipe is refused before it could keep the reader waiting.
bool themeFileReadable(const std::string &path) {
    const std::string problem = themeFileProblem(path);
    if (problem.empty())
        return true;
    complain(path, problem);
    return false;
}

// Reads the theme file a command names into `result` (a summary of its payloads with
// `summary`, see readThemeWithDiagnostics); false, having said why, when it cannot be read.
bool readNamedTheme(const std::string &path, p3tReadResult &result, bool summary = false) {
    if (!themeFileReadable(path))
        return false;
    if (int status = readThemeWithDiagnostics(path, result, summary)) {
        complain(path, readStatusText(status));
        return false;
    }
    return true;
}

constexpr int anyNumber = -1;

struct command {
    const char *name;
    const char *summary;
    const char *arguments;  // the positional arguments, for the usage line
    int argument_count;  // or anyNumber: one or more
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
    const std::string path = positional.at(0).toStdString();
    p3tReadResult result;
    if (!readNamedTheme(path, result, true))
        return exitUnreadable;
    if (parser.isSet("json")) {
        QJsonObject document = themeInfoJson(result);
        document.insert("file", positional.at(0));
        printOut(QJsonDocument(document).toJson(QJsonDocument::Indented).toStdString());
    } else {
        printOut("file " + path + "\n" + themeInfoText(result));
    }
    return exitOk;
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
    parser.addPositionalArgument("FILE", "The themes to check (.p3t files); after \"--\" a name may begin "
                                         "with \"-\".",
                                 "FILE...");
    parser.addOption({"summary", "Prints one line per file instead: its name, then \"ok\", the number of "
                                 "departures, or \"unreadable\" and why."});
    parser.addOption({"quiet", "Prints no departures (they still count in the exit status): only files "
                               "that cannot be read are reported."});
}

int runCheck(const QStringList &positional, const QCommandLineParser &parser) {
    std::vector<std::string> paths;
    for (const QString &file : positional)
        paths.push_back(file.toStdString());
    checkOptions options;
    options.summary = parser.isSet("summary");
    options.quiet = parser.isSet("quiet");
    options.name_files = paths.size() > 1;
    return checkFiles(paths, options, p3tUsableCores(), [](const checkOutcome &outcome) {
        printOut(outcome.out);
        if (!outcome.err.empty()) {
            std::fflush(stdout);  // so that a terminal shows both in the files' order
            std::fputs(outcome.err.c_str(), stderr);
        }
    });
}

void reportFolder(const folderReport &report) {
    for (const folderProblem &warning : report.warnings)
        complain(warning.file, "warning: " + warning.reason);
    for (const folderProblem &failure : report.failures)
        complain(failure.file, failure.reason);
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
    for (const std::string &line : result.diagnostics)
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
    p3tTheme theme;
    const folderReport report = readThemeFolder(folder, theme);
    reportFolder(report);
    if (!report.failures.empty())
        return exitFailure;
    // A missing folder of OUT is made, as export makes its DIR.
    const QString out_folder = QFileInfo(QString::fromStdString(path)).absolutePath();
    if (const p3tStatus made = makeFolder(out_folder.toStdString()); !made) {
        complain(out_folder.toStdString(), "cannot create the folder: " + made.error().reason);
        return exitFailure;
    }
    std::string reason;
    if (p3tBuild(path, theme, reason) != 0) {
        complain(path, "cannot be written: " + reason);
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
    const QString &action = positional.at(0);
    const std::string in = positional.at(1).toStdString();
    const std::string out = positional.at(2).toStdString();
    if (action != "decode" && action != "encode") {
        std::fprintf(stderr, "p3t sound: the ACTION \"%s\" is neither decode nor encode (see \"p3t sound --help\")\n",
                     action.toLocal8Bit().constData());
        return exitUsage;
    }
    std::uint32_t rate = 0;
    if (parser.isSet("rate")) {
        bool number = false;
        const uint value = parser.value("rate").toUInt(&number);
        if (action != "encode" || !number || value < audioLowestRate || value > audioHighestRate) {
            std::fprintf(stderr, "p3t sound: --rate is for encode, a whole number from %u to %u (see \"p3t sound --help\")\n",
                         unsigned(audioLowestRate), unsigned(audioHighestRate));
            return exitUsage;
        }
        rate = value;
    }
    const soundReport report = action == "decode" ? decodeSoundCommand(in, out) : encodeSoundCommand(in, out, rate);
    reportFolder(report);
    return report.failures.empty() ? exitOk : exitFailure;
}

const command commands[] = {
    {"info", "show what a theme holds", "FILE [--json]", 1, setUpInfo, runInfo},
    {"check", "list where themes' layouts depart from the writer's", "FILE...", anyNumber, setUpCheck, runCheck},
    {"export", "write a theme's media and its manifest into a folder", "FILE DIR", 2, setUpExport,
     runExport},
    {"build", "build a theme from an exported folder", "DIR OUT.p3t", 2, setUpBuild, runBuild},
    {"sound", "convert sounds: decode a VAG file to WAV, encode an audio file as VAG", "ACTION IN OUT", 3,
     setUpSound, runSound},
};

const command *findCommand(const QString &name) {
    for (const command &c : commands)
        if (name == QLatin1String(c.name))
            return &c;
    return nullptr;
}

std::string overview() {
    std::string text =
        "Usage: p3t COMMAND [options] ARGUMENTS\n"
        "Inspects, checks, exports and builds the P3T menu themes of P3T Theme Studio.\n\n"
        "Commands:\n";
    for (const command &c : commands) {
        char line[160];
        std::snprintf(line, sizeof line, "  %-7s %-15s %s\n", c.name, c.arguments, c.summary);
        text += line;
    }
    text += "  help    [COMMAND]       show this text, or the help of COMMAND\n\n"
            "Run \"p3t COMMAND --help\" for the options of a command.\n"
            "Exit status: 0 when the command did its work; 1 when it failed (check: when the theme\n"
            "departs from the writer's layout); 2 when the command line is wrong or the theme FILE\n"
            "cannot be read. Every failure is one line on standard error that names its file.\n";
    return text;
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
        text.replace(0, started_as.size(), QString("Usage: p3t ") + c.name);
    return text.toStdString();
}

int runCommand(const command &c, const QStringList &arguments) {
    QCommandLineParser parser;
    prepare(c, parser);
    if (!parser.parse(arguments)) {
        QString error = parser.errorText();
        if (error.endsWith('.'))
            error.chop(1);
        std::fprintf(stderr, "p3t %s: %s (see \"p3t %s --help\")\n", c.name, error.toLocal8Bit().constData(),
                     c.name);
        return exitUsage;
    }
    if (parser.isSet("help")) {
        printOut(helpOf(c, parser));
        return exitOk;
    }
    QStringList positional = parser.positionalArguments();
    positional.removeFirst();  // the command's own name
    if (c.argument_count == anyNumber ? positional.isEmpty() : positional.size() != c.argument_count) {
        std::fprintf(stderr, "p3t %s: expects %s (see \"p3t %s --help\")\n", c.name, c.arguments, c.name);
        return exitUsage;
    }
    return c.run(positional, parser);
}

}  // namespace

int main(int argc, char *argv[]) {
    QCoreApplication application(argc, argv);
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
    const int status = runCommand(*c, arguments);
    // A report that did not reach its reader is no success.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        complain("standard output", "cannot be written");
        return status == exitOk ? exitFailure : status;
    }
    return status;
}
