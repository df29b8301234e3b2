// SPDX-License-Identifier: MIT
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

class QAction;
class QDialog;
class QMenu;
class QPoint;
class QUrl;
class QWidget;

// What the editor asks of the platform's dialogs. The program uses Qt's own dialogs;
// tests put a scripted one in place with setPlatform. Every chooser returns an empty
// result when the user cancels. `type` is a file extension without the dot ("png"), or
// picture_type or sound_type; `title` says what the dialog is for ("Open Theme").
class p3tPlatform {
public:
    virtual ~p3tPlatform() = default;

    // One existing file of the given type.
    virtual QString openFile(QWidget *parent, const QString &type, const QString &title = {}) = 0;
    // Any number of existing files of the given type, in the dialog's order.
    virtual QStringList openFiles(QWidget *parent, const QString &type, const QString &title = {}) = 0;
    // An existing folder; `kind` says which of the folder choosers it is (export_kind, ...).
    // The export's chooser also takes the name of a new folder typed into it.
    virtual QString openFolder(QWidget *parent, const QString &title = {}, const QString &kind = {}) = 0;
    // A path to write, always ending in "." + type. The dialog starts on `start` when
    // given: in its folder, with its name filled in.
    virtual QString saveFile(QWidget *parent, const QString &type, const QString &title = {},
                             const QString &start = {}) = 0;
    // Runs `panel` modally; returns once the panel has been closed.
    virtual void runModal(QDialog *panel) = 0;
    // Runs `panel` as runModal does, but lets things be dropped on the other windows of the
    // program meanwhile (a file of the import summary onto a slot); their clicks and keys
    // still wait. A platform that cannot tell them apart runs it modally.
    virtual void runTakingDrops(QDialog *panel) { runModal(panel); }
    // A question of yes or no under `title`, which names its purpose; true for yes (closing
    // the box is no). A platform that cannot ask answers no.
    virtual bool ask(QWidget *parent, const QString &title, const QString &question);
    // A width and a height, each side from 1 to `largest`, offered as `proposed`; none
    // when the user cancels, or on a platform that cannot ask.
    virtual std::optional<QSize> askSize(QWidget *parent, const QString &title, const QString &question, QSize proposed,
                                         int largest);
    // Asks `text` with one button per choice, the first being the default; returns the
    // index of the choice, or `cancel` when the box is closed without one (Escape).
    virtual int choose(QWidget *parent, const QString &title, const QString &text, const QStringList &choices,
                       int cancel) = 0;
    // Pops `menu` up at `at` (global pixels) and returns the entry chosen, null for none.
    // A platform that cannot ask chooses none.
    virtual QAction *popup(QMenu *menu, QPoint at);
    // Hands `url` to the desktop (a folder opens in the file manager); false when nothing took it.
    virtual bool openUrl(const QUrl &url) = 0;
};

// The chooser type of every picture format Qt reads (PNG, JPEG, WebP, TIFF, SVG, ...).
inline const QString picture_type = QStringLiteral("picture");
// The chooser type of sounds: VAG files and the audio files that can be made into them.
inline const QString sound_type = QStringLiteral("sound");

// The kinds of folder chooser, each remembering its own folder.
inline const QString export_kind = QStringLiteral("export");
inline const QString import_kind = QStringLiteral("import");
inline const QString theme_folder_kind = QStringLiteral("theme-folder");

// Where a dialog of `kind` (a chooser's type or a folder kind) starts: the folder last
// used by a dialog of that kind (kept in the settings), else the open theme's folder,
// else empty (the dialog's own choice).
QString dialogStart(const QString &kind);
// Keeps the folder of `chosen` (a file, or a folder itself when `folder` is true) as where
// dialogs of `kind` start from now on.
void rememberDialogFolder(const QString &kind, const QString &chosen, bool folder = false);
// The folder of the theme being edited, where every kind of dialog starts the first time;
// empty for a theme without one.
void setThemeFolder(const QString &folder);

// The dialogs of Qt (QFileDialog, QMessageBox, QDialog::exec, QDesktopServices).
class qtPlatform : public p3tPlatform {
public:
    QString openFile(QWidget *parent, const QString &type, const QString &title = {}) override;
    QStringList openFiles(QWidget *parent, const QString &type, const QString &title = {}) override;
    QString openFolder(QWidget *parent, const QString &title = {}, const QString &kind = {}) override;
    QString saveFile(QWidget *parent, const QString &type, const QString &title = {},
                     const QString &start = {}) override;
    void runModal(QDialog *panel) override;
    void runTakingDrops(QDialog *panel) override;
    bool ask(QWidget *parent, const QString &title, const QString &question) override;
    std::optional<QSize> askSize(QWidget *parent, const QString &title, const QString &question, QSize proposed,
                                 int largest) override;
    int choose(QWidget *parent, const QString &title, const QString &text, const QStringList &choices,
               int cancel) override;
    bool openUrl(const QUrl &url) override;
    QAction *popup(QMenu *menu, QPoint at) override;
};

// The process-wide current platform: Qt's unless one was set.
p3tPlatform &platform();
// Makes `replacement` current (not owned; null restores Qt's) and returns the previous one.
p3tPlatform *setPlatform(p3tPlatform *replacement);

// `path` with ".type" appended unless it already ends so (letter case ignored).
QString withExtension(const QString &path, const QString &type);
