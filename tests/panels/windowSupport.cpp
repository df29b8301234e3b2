// SPDX-License-Identifier: MIT
#include "tests/panels/windowSupport.h"

#include "panels/errorWindow.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <cstring>

// Answers the panels' dialogs from queues that a test fills beforehand, and makes the picture
// files that tests load. The constructor installs the object as the current platform and keeps the
// one it replaced for the destructor to put back, so nested instances must end in reverse order.
// Choosers, questions and popups first log what was asked, then take the front entry of their
// queue, and an empty queue counts as a cancel or a no. Only runModal enters an event loop.
scriptedPlatform::scriptedPlatform() : previous_(setPlatform(this)) {}

scriptedPlatform::~scriptedPlatform() { setPlatform(previous_); }

// All four choosers draw from this one queue, so answers go in the order the dialogs open,
// whatever their kind.
QStringList scriptedPlatform::nextAnswer() {
    if (answers.empty())
        return {};
    QStringList answer = answers.front();
    answers.pop_front();
    return answer;
}

QString scriptedPlatform::openFile(QWidget *, const QString &type, const QString &title) {
    asked << QStringLiteral("openFile ") + type;
    dialog_titles << title;
    const QStringList answer = nextAnswer();
    return answer.isEmpty() ? QString() : answer.first();
}

QStringList scriptedPlatform::openFiles(QWidget *, const QString &type, const QString &title) {
    asked << QStringLiteral("openFiles ") + type;
    dialog_titles << title;
    return nextAnswer();
}

QString scriptedPlatform::openFolder(QWidget *, const QString &title, const QString &kind) {
    folder_kinds << kind;
    asked << QStringLiteral("openFolder");
    dialog_titles << title;
    const QStringList answer = nextAnswer();
    return answer.isEmpty() ? QString() : answer.first();
}

QString scriptedPlatform::saveFile(QWidget *, const QString &type, const QString &title, const QString &start) {
    asked << QStringLiteral("saveFile ") + type;
    dialog_titles << title;
    save_starts << start;
    const QStringList answer = nextAnswer();
    // The extension is added here as well, so a scripted "out" for type "p3t" comes back as
    // "out.p3t".
    return answer.isEmpty() ? QString() : withExtension(answer.first(), type);
}

// The parameter with the labels stays unnamed, so `choices` in the body is the member queue.
int scriptedPlatform::choose(QWidget *, const QString &, const QString &text, const QStringList &, int cancel) {
    questions << text;
    if (choices.empty())
        return cancel;
    const int choice = choices.front();
    choices.pop_front();
    return choice;
}

bool scriptedPlatform::openUrl(const QUrl &url) {
    opened_urls << url.toString();
    return true;
}

void scriptedPlatform::runModal(QDialog *panel) {
    modal_runs << (panel->objectName().isEmpty() ? QString::fromLatin1(panel->metaObject()->className())
                                                 : panel->objectName());
    titles << panel->windowTitle();
    // Read before the panel runs, as it may be gone afterwards. The panel is not shown yet, so
    // isVisible() would be false for the advice in any case; isVisibleTo() tells whether it will
    // show with the panel.
    if (auto *error = qobject_cast<errorWindow *>(panel)) {
        errors << error->message_field->text();
        advice << (error->advice_field->isVisibleTo(error) ? error->advice_field->text() : QString());
    }
    std::function<void(QDialog *)> script;
    // Taken off the queue before exec(), so a panel opened by this script gets the next entry and
    // not the same one again.
    if (!panels.empty()) {
        script = panels.front();
        panels.pop_front();
    }
    QPointer<QDialog> guarded(panel);
    // exec() blocks, so the script is posted first and runs from the panel's own event loop.
    QTimer::singleShot(0, panel, [guarded, script] {
        if (guarded && script)
            script(guarded);
        // The script may have closed or even deleted the panel. Closing only a visible one keeps
        // the result the script gave it.
        if (guarded && guarded->isVisible())
            guarded->close();
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, panel, [this, guarded] {
        ++stuck;
        if (guarded)
            guarded->reject();
    });
    // The five seconds cover the whole run, including panels that the script opens in turn.
    watchdog.start(5000);
    panel->exec();
}

// Texts go to `questions`, which choose() fills too, but titles do not, so the two lists stop
// matching by index once choose() has been called.
bool scriptedPlatform::ask(QWidget *, const QString &title, const QString &question) {
    question_titles << title;
    questions << question;
    if (replies.empty())
        return false;
    const bool reply = replies.front();
    replies.pop_front();
    return reply;
}

std::optional<QSize> scriptedPlatform::askSize(QWidget *, const QString &title, const QString &question, QSize proposed,
                                               int largest) {
    question_titles << title;
    // An offer of 64x32 with a limit of 256 is logged as "size: Size? [64x32 of at most 256]" for
    // the question "Size?".
    questions << QStringLiteral("size: %1 [%2x%3 of at most %4]")
                     .arg(question)
                     .arg(proposed.width())
                     .arg(proposed.height())
                     .arg(largest);
    if (sizes.empty())
        return std::nullopt;
    // An entry may itself be empty, which scripts a cancel while later answers stay queued.
    const std::optional<QSize> size = sizes.front();
    sizes.pop_front();
    return size;
}

QImage solidImage(int width, int height, QColor colour, QImage::Format format) {
    QImage image(width, height, format);
    // A new QImage has undefined pixels until it is filled.
    image.fill(colour);
    return image;
}

QString writePNG(const QString &folder, const QString &name, const QImage &image) {
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    return image.save(path, "PNG") ? path : QString();
}

bool pictureFiles::written() const {
    return !rgba64.isEmpty() && !opaque.isEmpty() && !untemplated.isEmpty() && !undecodable.isEmpty();
}

pictureFiles writePictureFiles(const QString &folder) {
    pictureFiles files;
    files.rgba64 = writePNG(folder, QStringLiteral("a64"), solidImage(64, 64, QColor(10, 200, 30)));
    files.opaque = writePNG(folder, QStringLiteral("opaque"), solidImage(64, 64, Qt::blue, QImage::Format_RGB32));
    files.untemplated = writePNG(folder, QStringLiteral("huge"), solidImage(2000, 2, Qt::green));
    QFile broken(folder + QStringLiteral("/broken.png"));
    // The path is set only once bytes were written; otherwise it stays empty and written() returns
    // false.
    if (broken.open(QIODevice::WriteOnly) && broken.write("not a picture at all") > 0)
        files.undecodable = broken.fileName();
    return files;
}

QAction *scriptedPlatform::popup(QMenu *menu, QPoint) {
    QStringList entries;
    for (const QAction *action : menu->actions())
        entries << action->text();
    popups << entries.join(QLatin1Char('|'));
    if (popup_choices.empty())
        return nullptr;
    const int choice = popup_choices.front();
    popup_choices.pop_front();
    // The index counts separators as well, and one outside the menu, such as -1, dismisses it. The
    // action is returned, not triggered.
    return choice >= 0 && choice < menu->actions().size() ? menu->actions()[choice] : nullptr;
}
