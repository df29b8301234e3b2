// SPDX-License-Identifier: MIT
#pragma once

#include "panels/platform.h"
#include "tests/support/sampleTheme.h"
#include "theme/p3t.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

// Stands in for the platform's dialogs while it lives: choosers take their answers from
// `answers`, and each modal run is a real QDialog::exec that the next script of `panels`
// acts on once the panel is up; the panel is closed afterwards if the script left it open.
// A panel still open after a few seconds is closed by a watchdog and counted in `stuck`.
class scriptedPlatform : public p3tPlatform {
public:
    scriptedPlatform();
    ~scriptedPlatform() override;

    // One entry per chooser, in order; an empty entry (or none left) is a cancel.
    std::deque<QStringList> answers;
    // One entry per modal run, in order; none left just closes the panel.
    std::deque<std::function<void(QDialog *)>> panels;
    // One entry per question, the index of the choice; none left is the cancel.
    std::deque<int> choices;

    QStringList asked;          // "openFile png", "openFiles jpg", "openFolder", "saveFile p3t"
    QStringList dialog_titles;  // the title of every chooser, in the same order
    QStringList folder_kinds;   // the kind of every folder chooser
    QStringList save_starts;    // where each save dialog started
    QStringList opened_urls;    // every URL handed to the desktop
    QStringList modal_runs;     // the object name of every panel run, or its class name
    QStringList titles;         // the window title of every panel run, as it opened
    QStringList errors;         // the message of every error panel run
    QStringList advice;         // the advice shown beneath each of them, empty where none was
    int stuck = 0;
    // One answer per question of ask and askSize, in order; none left is a no or a cancel.
    std::deque<bool> replies;
    std::deque<std::optional<QSize>> sizes;
    // Every question, as asked: of choose, ask, and askSize ("size: " before it, with the offer).
    QStringList questions;
    QStringList question_titles;  // the title of every question of ask and askSize, in order

    QString openFile(QWidget *parent, const QString &type, const QString &title = {}) override;
    QStringList openFiles(QWidget *parent, const QString &type, const QString &title = {}) override;
    QString openFolder(QWidget *parent, const QString &title = {}, const QString &kind = {}) override;
    QString saveFile(QWidget *parent, const QString &type, const QString &title = {},
                     const QString &start = {}) override;
    void runModal(QDialog *panel) override;
    bool ask(QWidget *parent, const QString &title, const QString &question) override;
    std::optional<QSize> askSize(QWidget *parent, const QString &title, const QString &question, QSize proposed,
                                 int largest) override;
    int choose(QWidget *parent, const QString &title, const QString &text, const QStringList &choices,
               int cancel) override;
    bool openUrl(const QUrl &url) override;
    // Each popup menu's entries ("&Change Icon…|C&lear Icon"); the entry chosen is the next
    // of `popup_choices`, none when none is left.
    QStringList popups;
    std::deque<int> popup_choices;
    QAction *popup(QMenu *menu, QPoint at) override;

private:
    QStringList nextAnswer();
    p3tPlatform *previous_;
};

// A picture filled with one colour, in the given format.
QImage solidImage(int width, int height, QColor colour, QImage::Format format = QImage::Format_RGBA8888);
// Writes `image` as a PNG file and returns its path.
QString writePNG(const QString &folder, const QString &name, const QImage &image);

// The picture files that the tests choose: a 64x64 RGBA one of colour (10, 200, 30), one
// without alpha, one of 2000x2 (a size without header template) and a file that does not
// decode. A path is empty when its file could not be written.
struct pictureFiles {
    QString rgba64, opaque, untemplated, undecodable;
    bool written() const;
};
pictureFiles writePictureFiles(const QString &folder);
