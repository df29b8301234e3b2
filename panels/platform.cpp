// SPDX-License-Identifier: MIT
#include "panels/platform.h"

#include "sound/audio.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// Puts Qt's dialogs behind the interface that platform() hands out, with this object standing in
// whenever no replacement is set. The open choosers share runChooser, while saveFile builds its
// own dialog; both ask dialogStart where to begin and, once accepted, store the folder through
// rememberDialogFolder. A folder is kept per kind in the settings, with the theme's folder as the
// fallback. The message boxes turn a closed box into "no", no size or the cancel index.
// runTakingDrops replaces modality with an event filter that lives as long as the panel runs.
qtPlatform qt_platform;
// Not owned; null stands for qt_platform.
p3tPlatform *current_platform = nullptr;
QString theme_folder;

// The kind "export" is kept under "dialogs/export". Changing this form loses the folders users
// already have stored.
QString settingOf(const QString &kind) { return QStringLiteral("dialogs/") + kind; }

// `name` files of these extensions, in either letter case, beside all files.
QString filterOf(const QString &name, const QStringList &extensions) {
    QStringList patterns;
    for (const QString &extension : extensions)
        patterns << QStringLiteral("*.") + extension.toLower() << QStringLiteral("*.") + extension.toUpper();
    // For "png" under the name Pictures this gives "Pictures (*.png *.PNG);;All files (*)";
    // runChooser splits it at the ";;".
    return QStringLiteral("%1 (%2);;").arg(name, patterns.join(QLatin1Char(' '))) +
           QCoreApplication::translate("p3tPlatform", "All files (*)");
}

QString filterFor(const QString &type) {
    if (type == picture_type) {
        QStringList extensions;
        for (const QByteArray &suffix : QImageReader::supportedImageFormats())
            extensions << QString::fromLatin1(suffix);
        return filterOf(QCoreApplication::translate("p3tPlatform", "Pictures"), extensions);
    }
    if (type == sound_type) {
        QStringList extensions;
        for (const char *extension : soundFileExtensions)
            extensions << QString::fromLatin1(extension);
        return filterOf(QCoreApplication::translate("p3tPlatform", "Sounds"), extensions);
    }
    // Any other type is taken as an extension: "p3t" gives "P3T files (*.p3t *.P3T)", with no
    // entry for all files.
    return QCoreApplication::translate("p3tPlatform", "%1 files (*.%2 *.%3)")
        .arg(type.toUpper(), type.toLower(), type.toUpper());
}

// A folder chooser that also takes the name of a folder not made yet, typed into it, where
// Qt's own says "Directory not found": the export makes the folder.
class newFolderDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;
    // Set by runChooser before the dialog runs, for the export kind only.
    bool takes_new = false;
    // Absolute path of the folder not made yet; stays empty when QFileDialog itself accepted the
    // choice.
    QString typed;

    void accept() override {
        // The object name of the name field inside Qt's own widget dialog. Where it isn't found,
        // the name stays empty and QFileDialog::accept decides.
        const auto *edit = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        const QString name = edit ? edit->text().trimmed() : QString();
        // A relative name counts from the folder on show, so "new" in /themes becomes /themes/new;
        // an absolute one is kept as it is.
        const QFileInfo chosen(QDir(directory()).absoluteFilePath(name));
        // Just the last level may be missing: with /themes in place, "new" is taken, but
        // "new/deep" goes on to QFileDialog, because its parent doesn't exist.
        if (takes_new && fileMode() == QFileDialog::Directory && !name.isEmpty() && !chosen.exists() &&
            chosen.dir().exists()) {
            typed = chosen.absoluteFilePath();
            // Goes past QFileDialog::accept, which would refuse the missing folder. The result
            // must therefore be read from `typed`.
            QDialog::accept();
            return;
        }
        QFileDialog::accept();
    }
};

QStringList runChooser(QWidget *parent, QFileDialog::FileMode mode, const QString &type, const QString &title,
                       const QString &kind) {
    newFolderDialog dialog(parent, title);
    dialog.takes_new = kind == export_kind;
    if (const QString start = dialogStart(kind); !start.isEmpty())
        dialog.setDirectory(start);
    dialog.setFileMode(mode);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // ShowDirsOnly takes effect only in Directory mode. The empty type that openFolder passes
    // never reaches filterFor.
    if (mode == QFileDialog::Directory)
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
    else
        dialog.setNameFilters(filterFor(type).split(QStringLiteral(";;")));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const bool typed_new = !dialog.typed.isEmpty();
    const QStringList chosen = typed_new ? QStringList{dialog.typed} : dialog.selectedFiles();
    // A newly typed folder is remembered before it exists; if it is never made, dialogStart passes
    // over it.
    if (!chosen.isEmpty())
        rememberDialogFolder(kind, chosen.first(), mode == QFileDialog::Directory);
    return chosen;
}
}  // namespace

QString dialogStart(const QString &kind) {
    const QString kept = kind.isEmpty() ? QString() : QSettings().value(settingOf(kind)).toString();
    // A kept folder that has since gone is skipped but not erased, so it counts again once it is
    // back.
    if (!kept.isEmpty() && QFileInfo(kept).isDir())
        return kept;
    return theme_folder;
}

void rememberDialogFolder(const QString &kind, const QString &chosen, bool folder) {
    if (kind.isEmpty() || chosen.isEmpty())
        return;
    const QFileInfo info(chosen);
    // For the file /themes/a.p3t this keeps /themes; with `folder` true, /themes/a is kept itself.
    QSettings().setValue(settingOf(kind), folder ? info.absoluteFilePath() : info.absolutePath());
}

void setThemeFolder(const QString &folder) { theme_folder = folder; }

QString qtPlatform::openFile(QWidget *parent, const QString &type, const QString &title) {
    // The type serves as the kind too, so each extension, and pictures and sounds, has its own
    // remembered folder.
    const QStringList files = runChooser(parent, QFileDialog::ExistingFile, type, title, type);
    return files.isEmpty() ? QString() : files.first();
}

QStringList qtPlatform::openFiles(QWidget *parent, const QString &type, const QString &title) {
    return runChooser(parent, QFileDialog::ExistingFiles, type, title, type);
}

QString qtPlatform::openFolder(QWidget *parent, const QString &title, const QString &kind) {
    // With an empty kind nothing is remembered, and the dialog starts in the theme's folder.
    const QStringList folders = runChooser(parent, QFileDialog::Directory, QString(), title, kind);
    return folders.isEmpty() ? QString() : folders.first();
}

QString qtPlatform::saveFile(QWidget *parent, const QString &type, const QString &title, const QString &start) {
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filterFor(type));
    dialog.setDefaultSuffix(type);
    // A given path wins over the remembered folder and is split into the folder to show and the
    // name to fill in.
    if (!start.isEmpty()) {
        const QFileInfo file(start);
        dialog.setDirectory(file.absolutePath());
        dialog.selectFile(file.fileName());
    } else if (const QString folder = dialogStart(type); !folder.isEmpty()) {
        dialog.setDirectory(folder);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    rememberDialogFolder(type, dialog.selectedFiles().first());
    // The default suffix is skipped when the typed name already has another one.
    return withExtension(dialog.selectedFiles().first(), type);
}

void qtPlatform::runModal(QDialog *panel) { panel->exec(); }

namespace {
// While a panel runs taking drops, the other windows take drags and nothing else: a modal
// panel would have the system refuse the drags as well.
class dropsOnly : public QObject {
public:
    // Installed on the application, the filter sees the events of all its objects before they do,
    // until the destructor removes it.
    explicit dropsOnly(QDialog *panel) : panel_(panel) { qApp->installEventFilter(this); }
    ~dropsOnly() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        // Returning true swallows an event. Drags, drops, painting and timers aren't listed, so
        // they pass; Close is, so that the other windows stay open while the panel runs.
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::Close:
            break;
        default:
            return false;
        }
        // The panel's own widgets and shortcuts, its popups and the modal dialogs run over it
        // go on as ever.
        const QObject *modal = QApplication::activeModalWidget();
        // The walk up the parents finds the panel from its child widgets, and from popups and
        // dialogs parented to them.
        for (const QObject *owner = watched; owner; owner = owner->parent())
            if (owner == panel_ || (modal && owner == modal))
                return false;
        // Input reaches a native window object first and then a widget, where this filter meets it
        // again, so the first pass is let through. A shortcut may belong to a QAction, which is no
        // widget, and has to be stopped here.
        if (!watched->isWidgetType() && event->type() != QEvent::Shortcut)
            return false;
        // An ignored close event is what tells Qt to keep the window open.
        event->ignore();
        return true;
    }

private:
    QDialog *panel_;
};
}  // namespace

void qtPlatform::runTakingDrops(QDialog *panel) {
    const dropsOnly gate(panel);
    QEventLoop wait;
    // Connected before the panel shows, so that no ending is missed. accept(), reject() and done()
    // emit finished; hide() alone doesn't and would leave the loop waiting.
    QObject::connect(panel, &QDialog::finished, &wait, &QEventLoop::quit);
    // Must come before show(), since a change of modality has no effect on a visible window.
    panel->setWindowModality(Qt::NonModal);
    panel->show();
    panel->raise();
    panel->activateWindow();
    wait.exec();
}

bool p3tPlatform::ask(QWidget *, const QString &, const QString &) { return false; }

QAction *p3tPlatform::popup(QMenu *, QPoint) { return nullptr; }

QAction *qtPlatform::popup(QMenu *menu, QPoint at) { return menu->exec(at); }

std::optional<QSize> p3tPlatform::askSize(QWidget *, const QString &, const QString &, QSize, int) {
    return std::nullopt;
}

bool qtPlatform::ask(QWidget *parent, const QString &title, const QString &question) {
    // Enter answers Yes, the default button; Escape answers No.
    return QMessageBox::question(parent, title, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
           QMessageBox::Yes;
}

std::optional<QSize> qtPlatform::askSize(QWidget *parent, const QString &title, const QString &question, QSize proposed,
                                         int largest) {
    QDialog dialog(parent);
    dialog.setWindowTitle(title);
    auto *layout = new QVBoxLayout(&dialog);
    auto *text = new QLabel(question, &dialog);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto *fields = new QFormLayout;
    auto *width = new QSpinBox(&dialog);
    auto *height = new QSpinBox(&dialog);
    for (QSpinBox *side : {width, height}) {
        // The range must be set before the values: a new spin box stops at 99 and would cut a
        // proposed 1920 down to that. With `largest` 1920, a proposed 4000 x 0 is offered as 1920
        // x 1.
        side->setRange(1, largest);
        side->setSuffix(QObject::tr(" pixels"));
    }
    width->setValue(proposed.width());
    height->setValue(proposed.height());
    fields->addRow(QObject::tr("&Width:"), width);
    fields->addRow(QObject::tr("&Height:"), height);
    layout->addLayout(fields);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.setMinimumWidth(380);
    width->setFocus();
    width->selectAll();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return QSize(width->value(), height->value());
}

int qtPlatform::choose(QWidget *parent, const QString &title, const QString &text, const QStringList &choices,
                       int cancel) {
    // A box that the first choice also cancels only tells something.
    const QMessageBox::Icon icon = cancel == 0 ? QMessageBox::Information : QMessageBox::Question;
    QMessageBox box(icon, title, text, QMessageBox::NoButton, parent);
    QList<QAbstractButton *> buttons;
    for (int i = 0; i < choices.size(); ++i) {
        // `cancel` is tested first, so a lone choice with cancel 0 gets the reject role. Three
        // choices with cancel 2 become accept, destructive, reject.
        const QMessageBox::ButtonRole role = i == cancel ? QMessageBox::RejectRole
                                             : i == 0    ? QMessageBox::AcceptRole
                                                         : QMessageBox::DestructiveRole;
        // Qt may arrange the buttons by role, but this list keeps the order of `choices`, so a
        // position in it is the index to return.
        buttons << box.addButton(choices[i], role);
    }
    if (!buttons.isEmpty())
        box.setDefaultButton(qobject_cast<QPushButton *>(buttons.first()));
    // An index outside the list, such as -1, names no button; the escape button is then left to
    // Qt.
    if (cancel >= 0 && cancel < buttons.size())
        box.setEscapeButton(buttons[cancel]);
    box.exec();
    // indexOf gives -1 when no listed button was clicked, which turns into `cancel`.
    const int chosen = int(buttons.indexOf(box.clickedButton()));
    return chosen < 0 ? cancel : chosen;
}

bool qtPlatform::openUrl(const QUrl &url) { return QDesktopServices::openUrl(url); }

p3tPlatform &platform() { return current_platform ? *current_platform : qt_platform; }

p3tPlatform *setPlatform(p3tPlatform *replacement) {
    // Never null: with no replacement set it is the address of qt_platform, and passing that back
    // later works just as null does.
    p3tPlatform *previous = &platform();
    current_platform = replacement;
    return previous;
}

QString withExtension(const QString &path, const QString &type) {
    const QString suffix = QLatin1Char('.') + type;
    // For "p3t", "a.P3T" stays and "a.v2" becomes "a.v2.p3t". An empty path stays empty, so a
    // cancelled choice isn't turned into a file name.
    if (path.isEmpty() || path.endsWith(suffix, Qt::CaseInsensitive))
        return path;
    return path + suffix;
}
