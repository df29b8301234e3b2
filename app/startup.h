#pragma once

#include <QString>
#include <QStringList>

class mainWindow;

// What the command line asks of the editor, worked out before any window exists so that
// --help and --version work without a display.
struct startupRequest {
    enum class Action { run, print, refuse };
    Action action = Action::run;
    QString text;  // for print: standard output; for refuse: the message for standard error
    QString file;  // the theme named on the command line, empty for none
};

// The program's version, as --version prints it after the name.
QString programVersion();

// Reads the program's arguments (the first is the program). Qt's own options (-platform,
// -style, ...) are let through for QApplication.
startupRequest parseStartup(const QStringList &arguments);

// The sample theme that comes with the program, found from the program's own folder
// (QCoreApplication::applicationDirPath()), in the build tree as in an installed one;
// empty when it is not there.
QString sampleThemePath(const QString &program_folder);

// The theme that a start opens; the sample opens as an untitled copy.
struct startTheme {
    QString path;  // empty for none
    bool sample = false;
};

// The theme that this start opens: the file named, else the sample on a very first start
// (nothing in the recent files yet), else none.
startTheme themeToOpenAtStart(const startupRequest &request, const QString &program_folder);

// Opens the theme in the window through File > Open's own path, so that a bad file gets
// Open's message. Nothing happens for an empty path.
void openAtStart(mainWindow &window, const startTheme &theme);
