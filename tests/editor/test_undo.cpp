// SPDX-License-Identifier: MIT
#include "editor/RenderView.h"
#include "editor/editHistory.h"
#include "editor/session.h"
#include "panels/iconView.h"
#include "panels/infoWindow.h"
#include "panels/pointerView.h"
#include "tests/editor/viewHost.h"
#include "tests/panels/windowSupport.h"
#include "tests/support/support.h"

#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The file a theme makes: undo must give back these bytes exactly.
byteVector built() {
    // The counter gives each call a scratch file of its own (undo-1.p3t, undo-2.p3t and so on), so
    // a build that writes nothing can't be taken for an earlier one that did.
    static int count = 0;
    const std::string path = scratchPath("undo-" + std::to_string(++count) + ".p3t");
    // Builds from the global `theme`, not from the file that was opened. A failed build gives an
    // empty vector. Two failures would compare equal, so the caller checks that `before` and
    // `after` are not empty before relying on them.
    if (p3tBuild(path, theme) != 0)
        return {};
    return readBytes(path);
}

// Gives the path of the written picture, or an empty string when saving fails. RGB32 has no alpha
// channel, as a JPEG has none either.
QString writeJPEG(const QString &folder, const QString &name, int width, int height, QColor colour) {
    const QString path = folder + "/" + name + ".jpg";
    return solidImage(width, height, colour, QImage::Format_RGB32).save(path, "JPG") ? path : QString();
}

// The content is no real VAG. It is `size` bytes that all hold the low byte of `size`, so files of
// 100 and 200 bytes differ in content as well as in length. An empty path means that the file
// could not be written in full.
QString writeVAG(const QString &folder, const QString &name, int size) {
    QFile file(folder + "/" + name + ".vag");
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(size, char(size))) != size)
        return {};
    // The QFile closes as it leaves scope, so the bytes are on their way to the file before the
    // caller can open the path.
    return file.fileName();
}
}  // namespace

// One edit of each kind, made through the command that the menu runs, then undone and
// redone: the theme must give back the file it gave before and after, byte for byte.
class TestUndo : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    pictureFiles pictures;
    QString theme_file;

    // A theme with something of every kind, opened as the user opens one.
    void openFixture(viewHost &host) {
        // Lives for this helper only, so errors raised while opening are checked here and don't
        // mix with those that a test collects in a scriptedPlatform of its own.
        scriptedPlatform dialogs;
        QVERIFY(host.editor->openPath(theme_file));
        QVERIFY(dialogs.errors.isEmpty());
        // Open has to leave the history clean, because the tests take isClean() after undoing as
        // the sign that they are back at this state.
        QVERIFY(host.editor->history()->isClean());
    }

    // Closes the information panel after `script` acted on it.
    static void inInfoPanel(scriptedPlatform &dialogs, std::function<void(infoWindow *)> script) {
        // `script` is captured by value, since the panel runs it only after this function has
        // returned.
        dialogs.panels.push_back([script](QDialog *panel) { script(asInfoWindow(panel)); });
    }

private slots:
    void initTestCase() {
        QVERIFY(folder.isValid());
        pictures = writePictureFiles(folder.path());
        QVERIFY(pictures.written());
        // A local theme, so the global one is filled only by opening the file that is built from
        // this one.
        p3tTheme fixture;
        // The theme-wide texts are those of the first locale, as the editor saves them, so
        // that closing the panel after Open changes nothing.
        fixture.infotable.localized_infos.push_back({"en", "Comment", "Fixture", "Ann", "", "1.0", "Art"});
        fixture.infotable.info.name = "Fixture";
        fixture.infotable.info.comment = "Comment";
        fixture.infotable.info.author = "Ann";
        fixture.infotable.info.version = "1.0";
        fixture.infotable.info.genre = "Art";
        fixture.infotable.info.authoricon = makeGIM(64, 64, Qt::red);
        fixture.infotable.info.authoriconsize = fixture.infotable.info.authoricon.size;
        fixture.icontable.icons.push_back({makeGIM(64, 64, Qt::blue), "icon_user", 0});
        // The size can be set only once the element holds its GIM, which was made in place in the
        // push_back above.
        fixture.icontable.icons.back().size = fixture.icontable.icons.back().src.size;
        fixture.pointertable.pointers.push_back({3, makeGIM(32, 32, Qt::black), 0, "pointer_arrow", 4});
        fixture.pointertable.pointers.back().size = fixture.pointertable.pointers.back().src.size;
        // The sides differ in length, 300 and 301 bytes, so that a mix-up of left and right shows.
        // Other tests count on both numbers: heldBytes() must be 300, and undo must bring back 300
        // and 301.
        fixture.setable.sound_effects.push_back({"se_cursor", patternPayload(300, 1), patternPayload(301, 2)});
        const QString hd = writeJPEG(folder.path(), "hd", 1920, 1080, Qt::red);
        const QString sd = writeJPEG(folder.path(), "sd", 640, 480, Qt::green);
        QVERIFY(!hd.isEmpty() && !sd.isEmpty());
        QFile hd_file(hd), sd_file(sd);
        QVERIFY(hd_file.open(QIODevice::ReadOnly) && sd_file.open(QIODevice::ReadOnly));
        const QByteArray hd_bytes = hd_file.readAll(), sd_bytes = sd_file.readAll();
        fixture.bgimagetable.bgimages.push_back({p3tJPEG::copyOf(hd_bytes.data(), std::size_t(hd_bytes.size())),
                                                 p3tJPEG::copyOf(sd_bytes.data(), std::size_t(sd_bytes.size()))});
        theme_file = folder.path() + "/fixture.p3t";
        QCOMPARE(p3tBuild(theme_file.toStdString(), fixture), 0);
    }

    // The row name selects the branch in the test. A name that matches no branch makes no edit and
    // fails at the check that the bytes changed.
    void undoAndRedoGiveTheSameBytes_data() {
        QTest::addColumn<QString>("edit");
        for (const char *edit :
             {"icon replaced", "icon added", "icon removed", "icon dropped", "texts typed", "locale record added",
              "author icon", "pointer hot spot", "pointer added", "pointer removed", "sound loaded", "sound cleared",
              "sound panel", "background added", "background removed"})
            QTest::newRow(edit) << QString(edit);
    }

    // Builds the theme before the edit and after it, then walks the history back, forward and back
    // again, comparing whole files at each stop. Panels are scripted before the command that opens
    // them, since the command runs the panel to its end before it returns.
    void undoAndRedoGiveTheSameBytes() {
        QFETCH(QString, edit);
        viewHost host;
        openFixture(host);
        themeEditor *editor = host.editor;
        const byteVector before = built();
        QVERIFY(!before.empty());

        scriptedPlatform dialogs;
        // Queues a panel script that loads a file into the icon well. The path is captured by
        // value because the script runs later, inside alterIcon.
        const auto loadIntoIconPanel = [&dialogs](const QString &file) {
            dialogs.panels.push_back([file](QDialog *panel) { panel->findChild<iconView *>("image")->loadFile(file); });
        };
        if (edit == "icon replaced") {
            loadIntoIconPanel(pictures.rgba64);
            editor->alterIcon(true, 0, 0);  // icon_user, bound
        } else if (edit == "icon added") {
            loadIntoIconPanel(pictures.rgba64);
            editor->alterIcon(true, 4, 0);
        } else if (edit == "icon removed") {
            dialogs.panels.push_back([](QDialog *panel) { panel->findChild<iconView *>("image")->clear(); });
            editor->alterIcon(true, 0, 0);
        } else if (edit == "icon dropped") {
            // The form without a panel: the dropped file is passed straight to the command, so no
            // script is queued.
            editor->alterIcon(false, 0, 1, pictures.rgba64);  // icon_newuser
        } else if (edit == "texts typed") {
            inInfoPanel(dialogs, [](infoWindow *info) {
                QTest::keyClicks(info->theme_name, " two");
                QTest::keyClicks(info->theme_comment, "!");
            });
            editor->editInfo();
        } else if (edit == "locale record added") {
            host.editor->localizationChanged(2);
            inInfoPanel(dialogs, [](infoWindow *info) { QTest::keyClicks(info->theme_author, "Anne"); });
            editor->editInfo();
        } else if (edit == "author icon") {
            inInfoPanel(dialogs,
                        [](infoWindow *info) { info->theme_author_icon->setImage(solidImage(64, 64, Qt::cyan)); });
            editor->editInfo();
        } else if (edit == "pointer hot spot") {
            // The point is fractional while the theme stores whole numbers. The test doesn't ask
            // how 9.5 is stored, only that undo brings back the fixture's 3 and 4.
            inInfoPanel(dialogs, [](infoWindow *info) { info->theme_pointer_arrow->point = QPointF(9.5, 1); });
            editor->editInfo();
        } else if (edit == "pointer added") {
            // The fixture holds pointer_arrow alone, so a picture in the pen's well has to add an
            // element rather than change one.
            inInfoPanel(dialogs,
                        [](infoWindow *info) { info->theme_pointer_pen->setImage(solidImage(32, 32, Qt::gray)); });
            editor->editInfo();
        } else if (edit == "pointer removed") {
            inInfoPanel(dialogs, [](infoWindow *info) { info->theme_pointer_arrow->clear(); });
            editor->editInfo();
        } else if (edit == "sound loaded") {
            editor->loadSoundEffectFile(5, writeVAG(folder.path(), "cancel", 2048));
        } else if (edit == "sound cleared") {
            // Slot 6 is the left side of se_cursor, the side that undoGivesBackThePayloadItself
            // replaces through the same number.
            editor->clearSoundEffect(6);
        } else if (edit == "sound panel") {
            // Everything done in the panel is one step.
            const QString first = writeVAG(folder.path(), "first", 100),
                          second = writeVAG(folder.path(), "second", 200);
            // The script calls the editor's commands directly and leaves the panel itself alone.
            // Two loads and a clear run while the panel is open, and the canUndo() check after a
            // single undo shows that they were merged.
            dialogs.panels.push_back([editor, first, second](QDialog *) {
                editor->loadSoundEffectFile(0, first);
                editor->loadSoundEffectFile(9, second);
                editor->clearSoundEffect(7);
            });
            editor->editSound();
        } else if (edit == "background added") {
            editor->addBGImageFiles({writeJPEG(folder.path(), "sd2", 640, 480, Qt::blue),
                                     writeJPEG(folder.path(), "hd2", 1920, 1080, Qt::yellow)});
        } else if (edit == "background removed") {
            // Takes away the fixture's only pair, so the table is empty until undo restores it and
            // the background cursor has to be set again.
            editor->removeBGImage();
        }
        QVERIFY2(dialogs.errors.isEmpty(), qPrintable(dialogs.errors.join('\n')));
        QCOMPARE(dialogs.stuck, 0);
        const byteVector after = built();
        QVERIFY(!after.empty());
        // Without this, an edit that did nothing would pass all the undo comparisons below.
        QVERIFY(after != before);
        QVERIFY(!editor->history()->isClean());

        editor->history()->undo();
        QCOMPARE(built(), before);
        QVERIFY(editor->history()->isClean());
        QVERIFY(!editor->history()->canUndo());  // the edit was one step
        // Redo followed by a second undo shows that a step can be run in both directions
        // repeatedly, and doesn't use up the payloads it holds on the first pass.
        editor->history()->redo();
        QCOMPARE(built(), after);
        editor->history()->undo();
        QCOMPARE(built(), before);

        // The cursors follow: the view still edits the theme it shows.
        QVERIFY(cursorsFollowTheme());
        // cursorsFollowTheme() covers icons, pointers and sounds only, so the background cursor is
        // checked here: set exactly when there is a pair to stand on.
        QCOMPARE(global_iterators.bgimage_iterator.has_value(), !theme.bgimagetable.bgimages.empty());
    }

    // Opening the panels and closing them without a change adds no step.
    void untouchedPanelsAddNoStep() {
        viewHost host;
        openFixture(host);
        scriptedPlatform dialogs;
        host.editor->editInfo();
        host.editor->editSound();
        host.editor->alterIcon(true, 0, 0);
        host.editor->alterIcon(true, 5, 0);  // a slot without icon, left empty
        // Shows that all four panels really opened. Otherwise a command that did nothing would
        // leave the history clean as well.
        QCOMPARE(dialogs.modal_runs, (QStringList{"info_window", "sound_window", "iconWindow", "iconWindow"}));
        QVERIFY(host.editor->history()->isClean());
        QVERIFY(!host.editor->history()->canUndo());
    }

    // A replaced payload is kept by the step itself, not copied: the same bytes come back.
    void undoGivesBackThePayloadItself() {
        viewHost host;
        openFixture(host);
        // The address of the payload, not its content, is kept, so that the last check can tell
        // the same buffer from an equal copy.
        const std::uint8_t *old_bytes = (*global_iterators.se_cursor_iterator)->left.bytes();
        host.editor->loadSoundEffectFile(6, writeVAG(folder.path(), "cursor", 64));
        QVERIFY((*global_iterators.se_cursor_iterator)->left.bytes() != old_bytes);
        // The step holds the replaced left side of 300 bytes. The new 64 bytes belong to the
        // theme, and the untouched right side of 301 is not counted.
        QCOMPARE(host.editor->history()->heldBytes(), std::uint64_t(300));
        host.editor->history()->undo();
        QCOMPARE((*global_iterators.se_cursor_iterator)->left.bytes(), old_bytes);
    }

    // Clears both sides of se_cursor as two steps, undoes the second and removes the background in
    // its place. That leaves two steps, so two undos reach the clean state with both sides and the
    // pair back.
    void editsAfterUndoDropTheRedoSteps() {
        viewHost host;
        openFixture(host);
        host.editor->clearSoundEffect(6);
        host.editor->clearSoundEffect(7);
        host.editor->history()->undo();
        QVERIFY(host.editor->history()->canRedo());
        host.editor->removeBGImage();
        QVERIFY(!host.editor->history()->canRedo());
        host.editor->history()->undo();
        host.editor->history()->undo();
        QVERIFY(host.editor->history()->isClean());
        QCOMPARE((*global_iterators.se_cursor_iterator)->left.size, 300u);
        QCOMPARE((*global_iterators.se_cursor_iterator)->right.size, 301u);
        QCOMPARE(theme.bgimagetable.bgimages.size(), std::size_t(1));
    }
};

// The class is defined in this source file, so its moc output is included after it. The main made
// here creates the application object that the widgets need.
QTEST_MAIN(TestUndo)
#include "test_undo.moc"
