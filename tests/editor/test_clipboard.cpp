// SPDX-License-Identifier: MIT
#include "editor/editHistory.h"
#include "editor/session.h"
#include "media/tools.h"
#include "tests/editor/viewHost.h"
#include "tests/panels/windowSupport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

namespace {
// The picture in the slot (category `c` itself for item -1), null when it has none.
QImage slotPicture(int c, int item) {
    // Neither index is checked here, so a caller has to pass a category and an item that exist. A
    // negative item takes the category's own cursor.
    const horizontalIcon &row = horizontal_icons[std::size_t(c)];
    const p3tIconPosition *cursor = item < 0 ? row.icon_iterator : row.vertical_icons[std::size_t(item)].icon_iterator;
    // Two things can be missing: the cursor and the position it holds. Both are tested before the
    // position is followed to its element.
    return cursor && *cursor ? createImageFromGIM((**cursor)->src) : QImage();
}
}  // namespace

// Edit > Copy and Paste on the selected slot, through the icon panel's intake.
class TestClipboard : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

private slots:
    void pasteFillsTheSlotAsOneStep_data() {
        QTest::addColumn<bool>("as_file");
        // Both rows run the same checks, so an image and a file's address must end in the same
        // slot contents and the same history.
        QTest::newRow("an image") << false;
        QTest::newRow("a picture file") << true;
    }

    void pasteFillsTheSlotAsOneStep() {
        QFETCH(bool, as_file);
        viewHost host;
        host.editor->selectSlot(2, -1);
        QVERIFY(slotPicture(2, -1).isNull());
        // An alpha of 200 keeps the picture from being fully opaque, which would bring up the
        // question tested in pasteAsksAsLoadPictureDoes.
        const QImage picture = solidImage(64, 64, QColor(10, 200, 30, 200));
        auto *mime = new QMimeData;
        if (as_file)
            mime->setUrls({QUrl::fromLocalFile(writePNG(folder.path(), "pasted.png", picture))});
        else
            mime->setImageData(picture);
        // The clipboard takes ownership of the QMimeData, so the test must not delete it.
        QGuiApplication::clipboard()->setMimeData(mime);

        scriptedPlatform dialogs;
        host.editor->pasteSlot();
        QVERIFY(dialogs.errors.isEmpty() && dialogs.modal_runs.isEmpty() && dialogs.questions.isEmpty());
        const QImage filled = slotPicture(2, -1);
        QCOMPARE(filled.size(), QSize(64, 64));
        QCOMPARE(filled.pixelColor(10, 10), QColor(10, 200, 30, 200));
        // The whole paste is one entry, so the single undo below has to bring back both the empty
        // slot and the clean state.
        QCOMPARE(host.editor->history()->stack().count(), 1);
        QVERIFY(!host.editor->history()->isClean());
        host.editor->history()->undo();
        QVERIFY(slotPicture(2, -1).isNull());
        QVERIFY(host.editor->history()->isClean());
    }

    void pasteAsksAsLoadPictureDoes() {
        viewHost host;
        host.editor->selectSlot(0, 0);
        // Format_RGB32 carries no alpha channel, which is what makes the paste ask.
        QGuiApplication::clipboard()->setImage(solidImage(64, 64, Qt::blue, QImage::Format_RGB32));
        scriptedPlatform dialogs;
        dialogs.replies.push_back(false);  // not as an opaque picture
        host.editor->pasteSlot();
        QCOMPARE(dialogs.question_titles, QStringList{"Picture Without Transparency"});
        QVERIFY(slotPicture(0, 0).isNull());
        // A declined paste must not leave an empty step behind for Undo.
        QCOMPARE(host.editor->history()->stack().count(), 0);
    }

    void nothingToPasteChangesNothing() {
        viewHost host;
        host.editor->selectSlot(1, -1);
        // Text alone gives the clipboard no image and no file address.
        QGuiApplication::clipboard()->setText("not a picture");
        QSignalSpy said(host.editor, &themeEditor::statusMessage);
        scriptedPlatform dialogs;
        host.editor->pasteSlot();
        // The user is told by one status message instead of a dialog.
        QCOMPARE(said.count(), 1);
        QVERIFY(dialogs.modal_runs.isEmpty() && dialogs.errors.isEmpty());
        QCOMPARE(host.editor->history()->stack().count(), 0);
    }

    void copyPutsTheSlotsPictureOnTheClipboard() {
        viewHost host;
        host.editor->selectSlot(3, -1);
        QGuiApplication::clipboard()->setImage(solidImage(32, 48, QColor(200, 10, 10, 100)));
        host.editor->pasteSlot();
        // Emptied so that a picture found later must come from copySlot and not from the paste
        // above.
        QGuiApplication::clipboard()->clear();
        host.editor->selectSlot(4, -1);
        host.editor->copySlot();
        QVERIFY(QGuiApplication::clipboard()->image().isNull());  // an empty slot copies nothing
        host.editor->selectSlot(3, -1);
        host.editor->copySlot();
        const QImage copied = QGuiApplication::clipboard()->image();
        QCOMPARE(copied.size(), QSize(32, 48));
        // The clipboard may hand back another pixel format, so the picture is converted before its
        // colour and alpha are compared.
        QCOMPARE(copied.convertToFormat(QImage::Format_RGBA8888).pixelColor(5, 5), QColor(200, 10, 10, 100));
    }
};

QTEST_MAIN(TestClipboard)
#include "test_clipboard.moc"
