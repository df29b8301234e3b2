// SPDX-License-Identifier: MIT
#include "app/startup.h"

#include "app/mainWindow.h"
#include "editor/recentFiles.h"
#include "editor/themeEditor.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

namespace {
// Options that QApplication takes for itself; they must not be refused as unknown here.
const char *const qt_valued_options[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry", "qwindowicon", "qwindowtitle",
    "style",    "stylesheet",         "display",       "session", "geometry"};
// These take no value. A valued option listed here by mistake would leave its value behind as a
// positional argument, to be taken for FILE.
const char *const qt_flag_options[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
}  // namespace

QString programVersion() { return QStringLiteral(P3T_VERSION); }

// Nothing is printed and nothing exits here: the outcome goes back in the request, and main acts
// on it. The order of the checks decides between several: a parse error first, then help, version
// and the number of files, so "--help a b" prints the help.
startupRequest parseStartup(const QStringList &arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("P3T Theme Studio: edits the menu themes (P3T files) of a game console.\n"
                       "Without FILE, the very first start opens the sample theme."));
    // Qt's options are single-dash words (-platform offscreen).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // With single-dash words read as long options, -h and -v work as names of one letter, but they
    // cannot be joined: -hv is an unknown option.
    const QCommandLineOption help({"h", "help"}, QStringLiteral("Prints this help and exits."));
    const QCommandLineOption version({"v", "version"}, QStringLiteral("Prints the version and exits."));
    parser.addOption(help);
    parser.addOption(version);
    for (const char *name : qt_valued_options) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        // The options are declared only so that parse accepts them; their values are not read
        // here.
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : qt_flag_options) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The theme to open (a .p3t file)."),
                                 QStringLiteral("[FILE]"));

    startupRequest request;
    // parse, unlike process, reports an unknown option or a missing value by returning false and
    // leaves the program running.
    if (!parser.parse(arguments)) {
        request.action = startupRequest::Action::refuse;
        request.text = QStringLiteral("p3t-studio: %1 (see \"p3t-studio --help\")").arg(parser.errorText());
        return request;
    }
    if (parser.isSet(help)) {
        request.action = startupRequest::Action::print;
        QString text = parser.helpText();
        // The usage line names the program as installed, not the path it was started by.
        text.replace(QRegularExpression(QStringLiteral("^Usage: \\S+")), QStringLiteral("Usage: p3t-studio"));
        request.text = text;
        return request;
    }
    if (parser.isSet(version)) {
        request.action = startupRequest::Action::print;
        // main writes this text as it stands, so it brings its own line end; a refusal gets one
        // from main's format.
        request.text = QStringLiteral("p3t-studio ") + programVersion() + QStringLiteral("\n");
        return request;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        // The theme is one for the whole program: a second one cannot be opened beside it.
        request.action = startupRequest::Action::refuse;
        // For the arguments a b c, the message names b.
        request.text = QStringLiteral(
                           "p3t-studio: opens one theme at a time; \"%1\" and what follows it are "
                           "not opened (start the editor once for each theme)")
                           .arg(files.at(1));
        return request;
    }
    if (!files.isEmpty())
        request.file = files.constFirst();
    return request;
}

QString sampleThemePath(const QString &program_folder) {
    // The macro is joined to the slash as a string literal and is taken relative to the program's
    // folder.
    const QString path = program_folder + QStringLiteral("/" P3T_SAMPLE_FROM_BINDIR);
    const QFileInfo sample(path);
    // canonicalFilePath resolves links and ".." parts.
    return sample.isFile() ? sample.canonicalFilePath() : QString();
}

startTheme themeToOpenAtStart(const startupRequest &request, const QString &program_folder) {
    // A named file wins even if it does not exist; opening it then deals with that.
    if (!request.file.isEmpty())
        return {request.file, false};
    // The key's presence counts, not the list's length: a stored empty list also keeps the sample
    // away. QSettings() finds the right store only after main has set the organization and
    // application names.
    if (QSettings().contains(recentFiles::settings_key))
        return {};
    const QString sample = sampleThemePath(program_folder);
    // Without a sample this equals the empty result above: no path, and the flag false.
    return {sample, !sample.isEmpty()};
}

void openAtStart(mainWindow &window, const startTheme &theme) {
    if (theme.path.isEmpty())
        return;
    if (theme.sample)
        window.editor()->openSample(theme.path);
    else
        window.editor()->openPath(theme.path);
}
