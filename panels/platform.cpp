#include "panels/platform.h"

#include "media/audio.h"

#include <QDialog>
#include <QFileDialog>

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

QStringList runChooser(QWidget *parent, QFileDialog::FileMode mode, const QString &type) {
    QFileDialog dialog(parent);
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

QString qtPlatform::openFile(QWidget *parent, const QString &type) {
    const QStringList files = runChooser(parent, QFileDialog::ExistingFile, type);
    return files.isEmpty() ? QString() : files.first();
}

QStringList qtPlatform::openFiles(QWidget *parent, const QString &type) {
    return runChooser(parent, QFileDialog::ExistingFiles, type);
}

QString qtPlatform::openFolder(QWidget *parent) {
    const QStringList folders = runChooser(parent, QFileDialog::Directory, QString());
    return folders.isEmpty() ? QString() : folders.first();
}

QString qtPlatform::saveFile(QWidget *parent, const QString &type) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filterFor(type));
    dialog.setDefaultSuffix(type);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // The default suffix is skipped when the typed name already has another one.
    return withExtension(dialog.selectedFiles().first(), type);
}

void qtPlatform::runModal(QDialog *panel) { panel->exec(); }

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
