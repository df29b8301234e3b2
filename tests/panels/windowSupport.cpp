#include "tests/panels/windowSupport.h"

#include "panels/errorWindow.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <cstring>

scriptedPlatform::scriptedPlatform() : previous_(setPlatform(this)) {}

scriptedPlatform::~scriptedPlatform() { setPlatform(previous_); }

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

QString scriptedPlatform::openFolder(QWidget *, const QString &title) {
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
    return answer.isEmpty() ? QString() : withExtension(answer.first(), type);
}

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
    if (auto *error = qobject_cast<errorWindow *>(panel))
        errors << error->message_field->text();
    std::function<void(QDialog *)> script;
    if (!panels.empty()) {
        script = panels.front();
        panels.pop_front();
    }
    QPointer<QDialog> guarded(panel);
    QTimer::singleShot(0, panel, [guarded, script] {
        if (guarded && script)
            script(guarded);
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
    watchdog.start(5000);
    panel->exec();
}

bool scriptedPlatform::ask(QWidget *, const QString &question) {
    questions << question;
    if (replies.empty())
        return false;
    const bool reply = replies.front();
    replies.pop_front();
    return reply;
}

std::optional<QSize> scriptedPlatform::askSize(QWidget *, const QString &question, QSize proposed, int largest) {
    questions << QStringLiteral("size: %1 [%2x%3 of at most %4]")
                     .arg(question)
                     .arg(proposed.width())
                     .arg(proposed.height())
                     .arg(largest);
    if (sizes.empty())
        return std::nullopt;
    const std::optional<QSize> size = sizes.front();
    sizes.pop_front();
    return size;
}

p3tGIM makeGIM(int width, int height, QColor colour) {
    const std::uint32_t stride = 16u * ((static_cast<std::uint32_t>(width) + 3u) / 4u);
    const std::uint32_t pixels = stride * static_cast<std::uint32_t>(height);
    p3tGIM gim = p3tBuffer::allocate(128 + pixels);
    std::uint8_t *b = gim.bytes();
    std::memset(b, 0, gim.size);
    const auto be16 = [b](int at, std::uint32_t v) {
        b[at] = static_cast<std::uint8_t>(v >> 8);
        b[at + 1] = static_cast<std::uint8_t>(v);
    };
    const auto be32 = [&be16](int at, std::uint32_t v) {
        be16(at, v >> 16);
        be16(at + 2, v & 0xFFFF);
    };
    std::memcpy(b, "\x2E\x47\x49\x4D\x31\x2E\x30\x30\x00\x50\x53\x50", 12);
    be16(16, 2);
    be32(20, 0x70 + pixels);
    be32(24, 0x10);
    be32(28, 0x10);
    be16(32, 3);
    be32(36, 0x60 + pixels);
    be32(40, 0x10);
    be32(44, 0x10);
    be16(48, 4);
    be32(52, 0x50 + pixels);
    be32(56, 0x50 + pixels);
    be32(60, 0x10);
    be16(64, 0x30);
    be16(68, 3);
    be16(72, static_cast<std::uint32_t>(width));
    be16(74, static_cast<std::uint32_t>(height));
    be16(76, 0x20);
    be16(78, 0x10);
    be16(80, 1);
    be16(82, 2);
    be32(88, 0x30);
    be32(92, 0x40);
    be32(96, 0x40 + pixels);
    be16(104, 1);
    be16(106, 1);
    be16(108, 3);
    be16(110, 1);
    be32(112, 0x40);
    for (int y = 0; y < height; ++y) {
        std::uint8_t *row = b + 128 + stride * static_cast<std::uint32_t>(y);
        for (int x = 0; x < width; ++x) {
            row[4 * x] = static_cast<std::uint8_t>(colour.red());
            row[4 * x + 1] = static_cast<std::uint8_t>(colour.green());
            row[4 * x + 2] = static_cast<std::uint8_t>(colour.blue());
            row[4 * x + 3] = static_cast<std::uint8_t>(colour.alpha());
        }
    }
    return gim;
}

QImage solidImage(int width, int height, QColor colour, QImage::Format format) {
    QImage image(width, height, format);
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
    if (broken.open(QIODevice::WriteOnly) && broken.write("not a picture at all") > 0)
        files.undecodable = broken.fileName();
    return files;
}
