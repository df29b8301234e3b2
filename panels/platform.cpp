#include "panels/platform.h"

#include "media/audio.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace {
qtPlatform qt_platform;
p3tPlatform *current_platform = nullptr;

QString filterFor(const QString &type) {
    if (type == sound_type) {
        QStringList patterns;
        for (const char *extension : soundFileExtensions)
            patterns << QStringLiteral("*.%1").arg(QLatin1String(extension))
                     << QStringLiteral("*.%1").arg(QString::fromLatin1(extension).toUpper());
        return QStringLiteral("Sounds (%1);;All files (*)").arg(patterns.join(QLatin1Char(' ')));
    }
    return QStringLiteral("%1 files (*.%2 *.%3)").arg(type.toUpper(), type.toLower(), type.toUpper());
}

QStringList runChooser(QWidget *parent, QFileDialog::FileMode mode, const QString &type, const QString &title) {
    QFileDialog dialog(parent, title);
    dialog.setFileMode(mode);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (mode == QFileDialog::Directory)
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
    else
        dialog.setNameFilter(filterFor(type));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}
}  // namespace

QString qtPlatform::openFile(QWidget *parent, const QString &type, const QString &title) {
    const QStringList files = runChooser(parent, QFileDialog::ExistingFile, type, title);
    return files.isEmpty() ? QString() : files.first();
}

QStringList qtPlatform::openFiles(QWidget *parent, const QString &type, const QString &title) {
    return runChooser(parent, QFileDialog::ExistingFiles, type, title);
}

QString qtPlatform::openFolder(QWidget *parent, const QString &title) {
    const QStringList folders = runChooser(parent, QFileDialog::Directory, QString(), title);
    return folders.isEmpty() ? QString() : folders.first();
}

QString qtPlatform::saveFile(QWidget *parent, const QString &type, const QString &title, const QString &start) {
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filterFor(type));
    dialog.setDefaultSuffix(type);
    if (!start.isEmpty()) {
        const QFileInfo file(start);
        dialog.setDirectory(file.absolutePath());
        dialog.selectFile(file.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // The default suffix is skipped when the typed name already has another one.
    return withExtension(dialog.selectedFiles().first(), type);
}

void qtPlatform::runModal(QDialog *panel) { panel->exec(); }

int qtPlatform::ask(QWidget *parent, const QString &title, const QString &text, const QStringList &choices,
                    int cancel) {
    // A box that the first choice also cancels only tells something.
    const QMessageBox::Icon icon = cancel == 0 ? QMessageBox::Information : QMessageBox::Question;
    QMessageBox box(icon, title, text, QMessageBox::NoButton, parent);
    QList<QAbstractButton *> buttons;
    for (int i = 0; i < choices.size(); ++i) {
        const QMessageBox::ButtonRole role = i == cancel ? QMessageBox::RejectRole
                                             : i == 0    ? QMessageBox::AcceptRole
                                                         : QMessageBox::DestructiveRole;
        buttons << box.addButton(choices[i], role);
    }
    if (!buttons.isEmpty())
        box.setDefaultButton(qobject_cast<QPushButton *>(buttons.first()));
    if (cancel >= 0 && cancel < buttons.size())
        box.setEscapeButton(buttons[cancel]);
    box.exec();
    const int chosen = int(buttons.indexOf(box.clickedButton()));
    return chosen < 0 ? cancel : chosen;
}

bool qtPlatform::openUrl(const QUrl &url) { return QDesktopServices::openUrl(url); }

p3tPlatform &platform() { return current_platform ? *current_platform : qt_platform; }

p3tPlatform *setPlatform(p3tPlatform *replacement) {
    p3tPlatform *previous = &platform();
    current_platform = replacement;
    return previous;
}

QString withExtension(const QString &path, const QString &type) {
    const QString suffix = QLatin1Char('.') + type;
    if (path.isEmpty() || path.endsWith(suffix, Qt::CaseInsensitive))
        return path;
    return path + suffix;
}
