// SPDX-License-Identifier: MIT
// The editor's window in a fresh process, for `/usr/bin/time -v`'s peak memory of the
// editor with a theme open:
//   p3t_bench_editor empty         shows the window and ends (the baseline)
//   p3t_bench_editor open FILE     shows the window, opens FILE through File > Open and draws
// The theme is opened by the menu's own command, its panel closed at once.
#include "app/mainWindow.h"

#include "panels/platform.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QStandardPaths>

#include <cstdio>
#include <cstring>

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

}  // namespace

int main(int argc, char **argv) {
    const bool open = argc == 3 && std::strcmp(argv[1], "open") == 0;
    if (!open && !(argc == 2 && std::strcmp(argv[1], "empty") == 0)) {
        std::fprintf(stderr, "usage: %s empty | open FILE\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen"
                                                                      : qgetenv("QT_QPA_PLATFORM"));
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
        QAction *action = window.findChild<QAction *>(QStringLiteral("action_openFile"));
        if (!action) {
            std::fprintf(stderr, "p3t_bench_editor: the window has no Open action\n");
            return 1;
        }
        action->trigger();
        window.repaint();
        QApplication::processEvents();
        setPlatform(nullptr);
    }
    return 0;
}
