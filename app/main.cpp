// SPDX-License-Identifier: MIT
#include "app/language.h"
#include "app/mainWindow.h"
#include "app/startup.h"
#include "editor/themeEditor.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[]) {
    startupRequest request;
    {
        // Only the arguments are needed here: no display is opened for --help or --version.
        QCoreApplication arguments(argc, argv);
        request = parseStartup(QCoreApplication::arguments());
    }
    if (request.action == startupRequest::Action::print) {
        std::fputs(request.text.toLocal8Bit().constData(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (request.action == startupRequest::Action::refuse) {
        std::fprintf(stderr, "%s\n", request.text.toLocal8Bit().constData());
        return 2;
    }

    QApplication application(argc, argv);
    Q_INIT_RESOURCE(app);
    QApplication::setOrganizationName(QStringLiteral("p3t-studio"));
    QApplication::setApplicationName(QStringLiteral("p3t-studio"));
    QApplication::setApplicationDisplayName(QStringLiteral("P3T Theme Studio"));
    QApplication::setApplicationVersion(programVersion());
    // Before any window, so that every text is made in the chosen language.
    installTranslations(interfaceLocale(chosenLanguage()));
    QGuiApplication::setDesktopFileName(QStringLiteral(P3T_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/app/icon.png")));
    mainWindow window;
    window.show();
    // Once the window is up, so that a message about the file has the window beneath it.
    const startTheme theme = themeToOpenAtStart(request, QCoreApplication::applicationDirPath());
    // A copy that a crash left behind is offered first; the theme asked for opens otherwise.
    QTimer::singleShot(0, &window, [&window, theme] {
        if (!window.editor()->offerRecovery())
            openAtStart(window, theme);
    });
    return application.exec();
}
