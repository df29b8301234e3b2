// SPDX-License-Identifier: MIT
#include "editor/RenderView.h"
#include "editor/editHistory.h"
#include "editor/session.h"
#include "media/tools.h"
#include "panels/iconView.h"
#include "panels/infoWindow.h"
#include "panels/pointerView.h"
#include "panels/soundWindow.h"
#include "preview/render.h"
#include "tests/editor/viewHost.h"
#include "tests/panels/windowSupport.h"
#include "tests/support/support.h"

#include <QAbstractButton>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

namespace {
// Drags `files` onto `target` at `at` and drops them; true when both were accepted.
// The command runs once the drop is over, so the events that follow are handled too.
bool drop(QWidget *target, const QStringList &files, QPoint at) {
    QMimeData mime;
    QList<QUrl> urls;
    for (const QString &file : files)
        urls << QUrl::fromLocalFile(file);
    mime.setUrls(urls);
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    if (!move.isAccepted())
        return false;
    QDropEvent dropped(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &dropped);
    QCoreApplication::processEvents();
    return dropped.isAccepted();
}

// The widget point of a point of the menu (its units, y upward from the bottom edge).
QPoint widgetPoint(const RenderView *view, QPointF menu) {
    return QPoint(int(menu.x() * view->zoom()), int((preview_height - menu.y()) * view->zoom()));
}

// With category 1 (icon_setting) selected, as at start: inside its slot in the row, and
// inside its first item (icon_update) just below the row.
const QPointF selected_category(240, 170);
const QPointF first_item(240, 100);

QString writeJPEG(const QString &folder, const QString &name, int width, int height) {
    const QString path = folder + "/" + name + ".jpg";
    return solidImage(width, height, Qt::darkCyan, QImage::Format_RGB32).save(path, "JPG") ? path : QString();
}
}  // namespace

// Every drop runs the command that its menu entry runs, with the same checks and
// messages, and is one undo step.
class TestDrops : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    pictureFiles pictures;

private slots:
    void initTestCase() {
        QVERIFY(folder.isValid());
        pictures = writePictureFiles(folder.path());
        QVERIFY(pictures.written());
    }

    // What a drop does is decided by the files alone, and by whether it lands on a slot.
    void dropActionFollowsTheFiles_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("on_slot");
        QTest::addColumn<int>("action");
        const QString dir = folder.path();
        QTest::newRow("nothing") << QStringList{} << true << int(dropAction::none);
        QTest::newRow("a theme file, any case") << QStringList{dir + "/a.P3T"} << false << int(dropAction::openTheme);
        QTest::newRow("two theme files") << QStringList{dir + "/a.p3t", dir + "/b.p3t"} << true
                                         << int(dropAction::none);
        QTest::newRow("a folder") << QStringList{dir} << false << int(dropAction::importFolder);
        QTest::newRow("two JPEG files") << QStringList{dir + "/a.jpg", dir + "/b.JPEG"} << false
                                        << int(dropAction::addBackground);
        QTest::newRow("three JPEG files")
            << QStringList{dir + "/a.jpg", dir + "/b.jpg", dir + "/c.jpg"} << false << int(dropAction::addBackground);
        QTest::newRow("a picture on a slot") << QStringList{pictures.rgba64} << true << int(dropAction::changeIcon);
        QTest::newRow("a picture beside the slots") << QStringList{pictures.rgba64} << false << int(dropAction::none);
        QTest::newRow("a JPEG and a PNG")
            << QStringList{dir + "/a.jpg", pictures.rgba64} << true << int(dropAction::none);
        QTest::newRow("a text file") << QStringList{dir + "/notes.txt"} << true << int(dropAction::none);
    }

    void dropActionFollowsTheFiles() {
        QFETCH(QStringList, files);
        QFETCH(bool, on_slot);
        QFETCH(int, action);
        QCOMPARE(int(dropActionOf(files, on_slot)), action);
    }

    // A folder dropped on the preview is imported, through the summary, as one step.
    void aFolderImports() {
        const QString dropped = folder.path() + "/to-import";
        QVERIFY(QDir().mkpath(dropped));
        QVERIFY(QFile::copy(pictures.rgba64, dropped + "/icon_game.png"));
        viewHost host;
        host.editor->setupThemeData();
        host.editor->history()->clear();
        scriptedPlatform dialogs;
        dialogs.panels.push_back([](QDialog *panel) { panel->accept(); });
        QVERIFY(drop(host.view, {dropped}, widgetPoint(host.view, selected_category)));
        QCOMPARE(dialogs.modal_runs, QStringList{"import_summary"});
        QVERIFY(theme.findIcon("icon_game"));
        host.editor->history()->undo();
        QVERIFY(!theme.findIcon("icon_game"));
    }

    void themeFileOpens() {
        const QString file = folder.path() + "/dropped.p3t";
        p3tTheme fixture;
        fixture.icontable.icons.push_back({makeGIM(64, 64, Qt::red), "icon_game", 0});
        QCOMPARE(p3tBuild(file.toStdString(), fixture), 0);
        viewHost host;
        host.editor->clearSoundEffect(0);  // no change: nothing to ask
        scriptedPlatform dialogs;
        QVERIFY(drop(host.view, {file}, QPoint(10, 10)));
        QCOMPARE(dialogs.modal_runs, QStringList{"info_window"});
        QVERIFY(dialogs.questions.isEmpty());
        QCOMPARE(host.editor->documentPath(), file);
        QVERIFY(global_iterators.icon_game_iterator);

        // With unsaved changes the drop asks first, as Open does; Cancel keeps the theme.
        host.editor->removeBGImage();
        host.editor->loadSoundEffectFile(0, pictures.rgba64);  // not a sound: a message, no change
        QVERIFY(host.editor->history()->isClean());
        global_iterators.icon_game_iterator.reset();
        host.editor->alterIcon(true, 5, 0, pictures.rgba64);
        QVERIFY(!host.editor->history()->isClean());
        dialogs.choices.push_back(2);
        QVERIFY(drop(host.view, {file}, QPoint(10, 10)));
        QCOMPARE(dialogs.questions.size(), 1);
        QCOMPARE(theme.icontable.icons.size(), std::size_t(2));
    }

    // A picture dropped on a slot replaces its icon exactly as loading it in the icon
    // panel does; dropped beside the slots it is refused.
    void pictureReplacesTheSlotsIcon_data() {
        QTest::addColumn<int>("zoom");
        QTest::newRow("1x") << 1;
        QTest::newRow("2x") << 2;
        QTest::newRow("3x") << 3;
    }

    void pictureReplacesTheSlotsIcon() {
        QFETCH(int, zoom);
        byteVector by_menu;
        {
            viewHost host;
            scriptedPlatform dialogs;
            const QString picture = pictures.rgba64;
            dialogs.panels.push_back(
                [picture](QDialog *panel) { panel->findChild<iconView *>("image")->loadFile(picture); });
            host.editor->alterIcon(false, 1, 0);
            QVERIFY(global_iterators.icon_update_iterator);
            by_menu = toBytes((*global_iterators.icon_update_iterator)->src);
        }
        viewHost host;
        host.view->setZoom(zoom);
        scriptedPlatform dialogs;
        QVERIFY(!drop(host.view, {pictures.rgba64}, widgetPoint(host.view, QPointF(20, 20))));
        QVERIFY(drop(host.view, {pictures.rgba64}, widgetPoint(host.view, first_item)));
        QVERIFY(dialogs.modal_runs.isEmpty());  // the panel is not shown
        QVERIFY(global_iterators.icon_update_iterator);
        QCOMPARE(toBytes((*global_iterators.icon_update_iterator)->src), by_menu);
        QVERIFY(drop(host.view, {pictures.rgba64}, widgetPoint(host.view, selected_category)));
        QVERIFY(global_iterators.icon_setting_iterator);

        host.editor->history()->undo();
        QVERIFY(!global_iterators.icon_setting_iterator);
        QVERIFY(global_iterators.icon_update_iterator);
        host.editor->history()->undo();
        QVERIFY(theme.icontable.icons.empty());
        QVERIFY(host.editor->history()->isClean());
    }

    // A picture of a size without template is offered a fit, as when it is loaded in the
    // icon panel; declined, nothing changes.
    void unusablePictureGetsTheMenusQuestion() {
        viewHost host;
        scriptedPlatform dialogs;
        QVERIFY(drop(host.view, {pictures.untemplated}, widgetPoint(host.view, first_item)));
        QCOMPARE(dialogs.questions.size(), 1);
        QVERIFY2(dialogs.questions.first().startsWith("size: "), qPrintable(dialogs.questions.first()));
        QVERIFY(theme.icontable.icons.empty());
        QVERIFY(host.editor->history()->isClean());
    }

    // JPEG files dropped on the preview are a background pair, checked as Add Background
    // checks the files it is given.
    void jpegFilesAddABackgroundPair() {
        viewHost host;
        scriptedPlatform dialogs;
        const QString hd = writeJPEG(folder.path(), "hd", 1920, 1080), sd = writeJPEG(folder.path(), "sd", 640, 480);
        QVERIFY(drop(host.view, {sd, hd}, QPoint(5, 5)));
        QVERIFY(dialogs.errors.isEmpty());
        QCOMPARE(theme.bgimagetable.bgimages.size(), std::size_t(1));
        QVERIFY(global_iterators.bgimage_iterator);
        QCOMPARE(background_image.sourceSize(), QSize(640, 480));

        QVERIFY(drop(host.view, {hd, hd}, QPoint(5, 5)));
        QVERIFY(drop(host.view, {sd, hd, sd}, QPoint(5, 5)));
        QCOMPARE(dialogs.errors, (QStringList{"You cannot select 2 HD pictures", "Please select 2 JPG files to load"}));
        QCOMPARE(theme.bgimagetable.bgimages.size(), std::size_t(1));
        host.editor->history()->undo();
        QVERIFY(theme.bgimagetable.bgimages.empty());
        QVERIFY(!global_iterators.bgimage_iterator);
        QVERIFY(host.editor->history()->isClean());
    }

    void otherFilesAreRefused() {
        viewHost host;
        QFile text(folder.path() + "/notes.txt");
        QVERIFY(text.open(QIODevice::WriteOnly) && text.write("x") == 1);
        text.close();
        QVERIFY(!drop(host.view, {text.fileName()}, widgetPoint(host.view, first_item)));
        QVERIFY(!drop(host.view, {pictures.rgba64, pictures.opaque}, widgetPoint(host.view, first_item)));
        QVERIFY(theme.icontable.icons.empty());
    }

    // A picture dropped on a well of the information panel goes into the well, as one
    // chosen by double-click does; the panel's changes are one step when it closes.
    void pictureOnAWell() {
        viewHost host;
        host.editor->setupThemeData();
        scriptedPlatform dialogs;
        const QString picture = pictures.rgba64;
        bool dropped = false;
        dialogs.panels.push_back([&dropped, picture](QDialog *panel) {
            infoWindow *info = asInfoWindow(panel);
            dropped = drop(info->theme_icon, {picture}, QPoint(10, 10)) &&
                      drop(info->theme_pointer_grab, {picture}, QPoint(10, 10));
        });
        host.editor->editInfo();
        QVERIFY(dropped);
        QCOMPARE(getGIMSize(theme.infotable.info.icon), QSizeF(64, 64));
        QVERIFY(global_iterators.pointer_grab_iterator);
        host.editor->history()->undo();
        QVERIFY(theme.infotable.info.icon.empty());
        QVERIFY(!global_iterators.pointer_grab_iterator);
        QVERIFY(!host.editor->history()->canUndo());
    }

    // A sound file dropped on a row of the sound panel loads into that row's side.
    void soundOnAPanelRow() {
        viewHost host;
        QFile vag(folder.path() + "/dropped.vag");
        QVERIFY(vag.open(QIODevice::WriteOnly) && vag.write(QByteArray(512, 'v')) == 512);
        vag.close();
        scriptedPlatform dialogs;
        bool dropped = false;
        int side = -1;
        const QString file = vag.fileName();
        dialogs.panels.push_back([&dropped, &side, file](QDialog *panel) {
            auto *sounds = qobject_cast<soundWindow *>(panel);
            QAbstractButton *load = panel->findChild<QAbstractButton *>("load_se_cancel_right");
            const QPoint on_row = load->mapTo(panel, QPoint(2, load->height() / 2));
            side = sounds->sideAt(on_row);
            dropped = drop(panel, {file}, on_row);
        });
        host.editor->editSound();
        QVERIFY(dropped);
        QCOMPARE(side, 5);
        QVERIFY(global_iterators.se_cancel_iterator);
        QCOMPARE((*global_iterators.se_cancel_iterator)->right.size, 512u);
        QVERIFY((*global_iterators.se_cancel_iterator)->left.empty());
        host.editor->history()->undo();
        QVERIFY(!global_iterators.se_cancel_iterator);
        QVERIFY(theme.setable.sound_effects.empty());
    }
};

QTEST_MAIN(TestDrops)
#include "test_drops.moc"
