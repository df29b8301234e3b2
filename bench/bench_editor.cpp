// SPDX-License-Identifier: MIT
// The editor's window in a fresh process, for `/usr/bin/time -v`'s peak memory of the
// editor with a theme open:
//   p3t_bench_editor empty         shows the window and ends (the baseline)
//   p3t_bench_editor open FILE     shows the window, opens FILE through File > Open and draws
//   p3t_bench_editor first FILE    the same, ending the process as soon as the window with the
//                                  theme is painted: the time from start to that window
//   p3t_bench_editor panel FILE    opens FILE so twice, showing the information panel that
//                                  each Open runs, then once more through Theme > Theme
//                                  Information; prints the seconds of the three shows on
//                                  one line
// The theme is opened by the menu's own command, its panel closed at once (or once drawn).
#include "app/mainWindow.h"
#include "panels/platform.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Answers the Open dialog with one file and closes every panel as soon as it is run.
class openingPlatform : public p3tPlatform {
public:
    explicit openingPlatform(QString path) : path_(std::move(path)) {}
    QString openFile(QWidget *, const QString &, const QString &) override { return path_; }
    QStringList openFiles(QWidget *, const QString &, const QString &) override { return {}; }
    QString openFolder(QWidget *, const QString &, const QString &) override { return {}; }
    QString saveFile(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    void runModal(QDialog *) override {}
    int choose(QWidget *, const QString &, const QString &, const QStringList &, int cancel) override { return cancel; }
    bool openUrl(const QUrl &) override { return false; }

private:
    QString path_;
};

// As `openingPlatform`, but each panel is shown and drawn before it is closed, and the time
// from showing it to its first drawing done is kept.
class showingPlatform : public openingPlatform {
public:
    using openingPlatform::openingPlatform;
    // The second Open discards what the first one's panel changed (its texts follow the
    // locale shown), as the question's second answer does.
    int choose(QWidget *, const QString &, const QString &, const QStringList &answers, int cancel) override {
        return answers.size() == 3 ? 1 : cancel;
    }
    void runModal(QDialog *panel) override {
        // What the window still has to do (its redraw after Open) is not the panel's.
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        panel->show();
        QApplication::processEvents();
        panel->repaint();
        shows.push_back(double(timer.nsecsElapsed()) * 1e-9);
        panel->hide();
        QApplication::processEvents();
    }
    std::vector<double> shows;
};

QAction *windowAction(mainWindow &window, const char *name) {
    QAction *action = window.findChild<QAction *>(QString::fromLatin1(name));
    if (!action)
        std::fprintf(stderr, "p3t_bench_editor: the window has no %s action\n", name);
    return action;
}

}  // namespace

int main(int argc, char **argv) {
    const bool first = argc == 3 && std::strcmp(argv[1], "first") == 0;
    const bool open = first || (argc == 3 && std::strcmp(argv[1], "open") == 0);
    const bool panel = argc == 3 && std::strcmp(argv[1], "panel") == 0;
    if (!open && !panel && !(argc == 2 && std::strcmp(argv[1], "empty") == 0)) {
        std::fprintf(stderr, "usage: %s empty | open FILE | first FILE | panel FILE\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    Q_INIT_RESOURCE(app);
    // Opening remembers the file among the recent ones: not in a real user's settings.
    QStandardPaths::setTestModeEnabled(true);
    mainWindow window;
    window.show();
    QApplication::processEvents();
    if (open) {
        openingPlatform opening(QString::fromLocal8Bit(argv[2]));
        setPlatform(&opening);
        QAction *action = windowAction(window, "action_openFile");
        if (!action)
            return 1;
        action->trigger();
        window.repaint();
        // What the user waits for ends here; what follows is the window's life and its end.
        if (first)
            std::_Exit(0);
        QApplication::processEvents();
        setPlatform(nullptr);
    }
    if (panel) {
        showingPlatform showing(QString::fromLocal8Bit(argv[2]));
        setPlatform(&showing);
        QAction *opening = windowAction(window, "action_openFile");
        QAction *information = windowAction(window, "action_editInfo");
        if (!opening || !information)
            return 1;
        opening->trigger();
        QApplication::processEvents();
        opening->trigger();
        QApplication::processEvents();
        information->trigger();
        setPlatform(nullptr);
        if (showing.shows.size() != 3) {
            std::fprintf(stderr, "p3t_bench_editor: the information panel was shown %zu times, not 3\n",
                         showing.shows.size());
            return 1;
        }
        std::printf("%.6f %.6f %.6f\n", showing.shows[0], showing.shows[1], showing.shows[2]);
    }
    return 0;
}
