// SPDX-License-Identifier: MIT
#include "editor/RenderView.h"
#include "editor/session.h"
#include "editor/themeEditor.h"
#include "media/folderImport.h"
#include "media/tools.h"
#include "panels/aboutBox.h"
#include "panels/errorWindow.h"
#include "panels/iconView.h"
#include "panels/iconWindow.h"
#include "preview/render.h"
#include "preview/xmb.h"
#include "tests/panels/windowSupport.h"
#include "tests/support/support.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
// Sends mouse and key events to a preview widget and checks which menu slot they hit and what
// becomes of the theme's icons. A click goes to the host window and from there to the view, which
// says which slot was meant; the editor then changes the selection or opens the icon panel. The
// scripted platform runs those panels from answers and actions queued beforehand and records
// titles and errors. Window, view and editor are made anew before a test, while the theme, the
// slot iterators and the selection are global and are put back around it.
const QString icon_message = "Could not load ICON. Make sure it has the correct dimensions and it's RGBA";
}

// Tests that change the theme do so through the global one, so the order in init and cleanup is
// part of what they rely on.
class TestRenderView : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    // Written once in initTestCase and only read afterwards: two pictures that can become icons,
    // an opaque one, one of a size without header template and a file that is no picture.
    QString png64, png128, png_opaque, png_huge, not_png;
    // Owns the view as its child widget, so the two raw pointers below are not deleted and are
    // valid only while this is set.
    std::unique_ptr<QWidget> host;
    RenderView *view = nullptr;
    themeEditor *editor = nullptr;

    // `point` is measured from the view's bottom edge upward, as the menu is laid out.
    // Clicks go to the window: right clicks reach the view that way, and QTest would
    // read a point (0, 0) as the centre.
    void click(QPoint point, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {}) {
        // The menu's points are unzoomed and count upward. At zoom 2 the view is 540 high, so
        // (240, 100) becomes (480, 540 - 200) = (480, 340).
        const int zoom = view->zoom();
        const QPoint local(point.x() * zoom, view->height() - point.y() * zoom);
        // The event is sent to the window, so the view's position inside the host has to be added.
        QTest::mouseClick(host->windowHandle(), button, modifiers, view->mapTo(host.get(), local));
    }

    // Puts an icon into the theme as if it had been loaded: at the end of the list, with its
    // slot's iterator pointing at it. The caller passes an id that has a slot.
    static void bindIcon(const std::string &id, p3tGIM gim) {
        // Read before the image is moved from, after which its size can no longer be relied on.
        const std::uint32_t size = gim.size;
        theme.icontable.icons.push_back(p3tIconElement{std::move(gim), id, size});
        *iconIteratorFor(id) = std::prev(theme.icontable.icons.end());
    }

private slots:
    void initTestCase() {
        QVERIFY(folder.isValid());
        const pictureFiles pictures = writePictureFiles(folder.path());
        QVERIFY(pictures.written());
        png64 = pictures.rgba64;
        png128 = writePNG(folder.path(), "a128", solidImage(128, 128, QColor(200, 10, 30)));
        png_opaque = pictures.opaque;
        png_huge = pictures.untemplated;
        not_png = pictures.undecodable;
        // The tests of failing conversions need a size that has no header template; should one be
        // added for it, this fails first and says why.
        QVERIFY(!gimHeaderTemplate(2000, 2));
    }

    // Runs before each test and data row, so no test sees another's widgets.
    void init() {
        host = std::make_unique<QWidget>();
        view = new RenderView(host.get());
        editor = new themeEditor(view);
        view->move(10, 10);
        // The view's 480x270 with a margin of 10 on each side.
        host->resize(500, 290);
        host->show();
        // The clicks use the window's handle, which has to exist and be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
        // Category 1 has a neighbour on either side, so clicks to the left and to the right both
        // find something.
        selected_horizontal_icon = 1;
    }

    // The widgets go first, as they draw from the theme. The iterators are cleared before the list
    // they point into, since emptying it would leave them dangling.
    void cleanup() {
        host.reset();
        view = nullptr;
        editor = nullptr;
        clearIterators();
        theme.clear();
    }

    void viewIsTheFixedPreview() {
        QCOMPARE(view->size(), QSize(480, 270));
        const auto *about = view->findChild<aboutBox *>("about_box");
        const auto *help = view->findChild<aboutBox *>("help_box");
        QVERIFY(view->findChild<iconWindow *>() && about && help && view->findChild<errorWindow *>());
        QVERIFY(!about->windowTitle().isEmpty());
        QVERIFY(about->windowTitle() != help->windowTitle());
    }

    // The help tells the naming rule of Import Folder with the name of every slot.
    void helpNamesEverySlot() {
        const QString help = view->findChild<aboutBox *>("help_box")->content();
        QVERIFY(help.contains("Import Folder") && help.contains("Open Theme Folder") &&
                help.contains("p3t-names.json"));
        // The word boundaries demand the whole name: icon_game is not satisfied by
        // icon_game_setting, because an underscore counts as part of a word.
        for (const std::string &name : folderSlotNames())
            QVERIFY2(help.contains(QRegularExpression("\\b" + QString::fromStdString(name) + "\\b")), name.c_str());
    }

    // A row names the selected category and item, the click, and what it should hit. Most come in
    // pairs on two neighbouring pixels, one on each side of a zone's edge.
    void plainClickHitZones_data() {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("icon_width");  // of the item that the click aims at; 0 for no icon
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("hit");  // "category", "item" or "" for an ignored click
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("zoom");
        // Every zone at every zoom: the clicks land on the same points of the menu.
        const auto row = [](const char *name, int category, int item, int icon_width, QPoint point, const char *hit,
                            int index) {
            // Multiplies a row by three, with the zoom added to its name so that a failure tells
            // which one it was.
            for (int zoom : {1, 2, 3})
                QTest::addRow("%s, %dx", name, zoom)
                    << category << item << icon_width << point << QString(hit) << index << zoom;
        };

        // From 206 on, the zones of the row are 69 pixels wide: starting there for the selected
        // category 1, the next ones begin at 275, 344 and 413. The category to the left reaches
        // further, from 69 to 205.
        row("row: px 68 is beyond category 0", 1, 0, 0, QPoint(68, 170), "", -1);
        row("row: px 69 category 0", 1, 0, 0, QPoint(69, 170), "category", 0);
        row("row: px 100 category 0", 1, 0, 0, QPoint(100, 170), "category", 0);
        row("row: px 205 category 0", 1, 0, 0, QPoint(205, 170), "category", 0);
        row("row: px 206 category 1", 1, 0, 0, QPoint(206, 170), "category", 1);
        row("row: px 274 category 1", 1, 0, 0, QPoint(274, 170), "category", 1);
        row("row: px 275 category 2", 1, 0, 0, QPoint(275, 170), "category", 2);
        row("row: px 412 category 3", 1, 0, 0, QPoint(412, 170), "category", 3);
        row("row: px 413 category 4", 1, 0, 0, QPoint(413, 170), "category", 4);
        row("row: px 479 category 4", 1, 0, 0, QPoint(479, 170), "category", 4);
        // Both ends belong to the row, which is 69 pixels high, from 135 to 203.
        row("row: py 135 is its bottom", 1, 0, 0, QPoint(240, 135), "category", 1);
        row("row: py 203 is its top", 1, 0, 0, QPoint(240, 203), "category", 1);
        // The selected category keeps the place from 206 to 274 whichever it is, and category 9 is
        // the last, so nothing lies to its right.
        row("row: px 274 from category 9", 9, 0, 0, QPoint(274, 170), "category", 9);
        row("row: nothing right of category 9", 9, 0, 0, QPoint(300, 170), "", -1);

        // The selected item lies below the row, from 134 down to 67, and the one after it from 66
        // downward.
        row("item 0: py 134", 1, 0, 0, QPoint(240, 134), "item", 0);
        row("item 0: py 67", 1, 0, 0, QPoint(240, 67), "item", 0);
        row("item 1: py 66", 1, 0, 0, QPoint(240, 66), "item", 1);
        row("item 1: py 1", 1, 0, 0, QPoint(240, 1), "item", 1);
        // Above the row lies the item before the selected one. Item 0 has none before it, so a
        // click there means item 0 itself.
        row("item 0 above the row: py 204", 1, 0, 0, QPoint(240, 204), "item", 0);
        row("item 0 above the row: py 270", 1, 0, 0, QPoint(240, 270), "item", 0);
        row("item 2 selected: py 204 item 1", 1, 2, 0, QPoint(240, 204), "item", 1);
        row("item 2 selected: py 270 item 1", 1, 2, 0, QPoint(240, 270), "item", 1);
        row("item 2 selected: py 100 item 2", 1, 2, 0, QPoint(240, 100), "item", 2);
        row("item 2 selected: py 50 item 3", 1, 2, 0, QPoint(240, 50), "item", 3);
        // With item 1 selected the click aims at item 2, which this category lacks, so it is
        // ignored.
        row("category 0 has no item 2", 0, 1, 0, QPoint(240, 1), "", -1);

        // An item's zone is as wide as its icon makes it, around pixel 240: 222 to 258 without
        // one, 206 to 274 with one 128 pixels wide.
        row("no icon: px 222", 1, 0, 0, QPoint(222, 100), "item", 0);
        row("no icon: px 221", 1, 0, 0, QPoint(221, 100), "", -1);
        row("no icon: px 258", 1, 0, 0, QPoint(258, 100), "item", 0);
        row("no icon: px 259", 1, 0, 0, QPoint(259, 100), "", -1);
        row("128 wide: px 206", 1, 0, 128, QPoint(206, 100), "item", 0);
        row("128 wide: px 205", 1, 0, 128, QPoint(205, 100), "", -1);
        row("128 wide: px 274", 1, 0, 128, QPoint(274, 100), "item", 0);
        row("128 wide: px 275", 1, 0, 128, QPoint(275, 100), "", -1);
    }

    // Sets up the row's selection, clicks once and compares the selection with the one expected.
    void plainClickHitZones() {
        QFETCH(int, category);
        QFETCH(int, item);
        QFETCH(int, icon_width);
        QFETCH(QPoint, point);
        QFETCH(QString, hit);
        QFETCH(int, index);
        QFETCH(int, zoom);
        scriptedPlatform dialogs;
        view->setZoom(zoom);
        // The view has just grown with the zoom; the host has to follow or clicks near the edges
        // would fall outside the window.
        host->resize(view->width() + 20, view->height() + 20);
        selected_horizontal_icon = category;
        horizontal_icons[category].selected_vertical_icon = item;
        // Bound after the selection is set, to the very item that the click aims at.
        if (icon_width)
            bindIcon(horizontal_icons[category].vertical_icons[item].id, makeGIM(icon_width, 64, Qt::red));

        click(point);
        // With an ignored click both expectations stay at the starting values. With a category hit
        // only the category changes, so the item is looked up in the category the test began with.
        const int expected_category = hit == "category" ? index : category;
        const int expected_item = hit == "item" ? index : item;
        QCOMPARE(selected_horizontal_icon, expected_category);
        QCOMPARE(horizontal_icons[category].selected_vertical_icon, expected_item);
        // A plain click selects; it must not open a panel.
        QVERIFY(dialogs.modal_runs.isEmpty());
    }

    // Without an editor the view changes nothing: it says which slot was clicked or
    // activated, and what the keys ask for.
    void theViewAloneOnlySaysWhatWasAsked() {
        // Replaces the widgets made by init with a view that has no editor, which is why the scene
        // has to be set by hand.
        host.reset();
        host = std::make_unique<QWidget>();
        view = new RenderView(host.get());
        view->move(10, 10);
        view->setScene(sessionScene);
        host->resize(500, 290);
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
        selected_horizontal_icon = 1;
        // Connected before the first click, so that no signal is missed.
        QSignalSpy clicked(view, &RenderView::slotClicked), activated(view, &RenderView::slotActivated),
            cleared(view, &RenderView::focusedSlotCleared), opened(view, &RenderView::focusedSlotActivated),
            moves(view, &RenderView::moveRequested);

        // Nothing acts on the first click, so the second still meets the menu with category 1
        // selected.
        click({290, 170});  // category 2
        click({240, 30});   // item 1 of category 1
        QCOMPARE(clicked.size(), 2);
        // The arguments are category and item, with -1 for a click on the category itself.
        QCOMPARE(clicked[0], (QVariantList{2, -1}));
        QCOMPARE(clicked[1], (QVariantList{1, 1}));
        QCOMPARE(selected_horizontal_icon, 1);
        QCOMPARE(horizontal_icons[1].selected_vertical_icon, 0);
        // Right click and control click ask for the same thing, activation, and both leave the
        // list of plain clicks alone.
        click({370, 170}, Qt::RightButton);
        click({240, 100}, Qt::LeftButton, Qt::ControlModifier);
        QCOMPARE(activated.size(), 2);
        QCOMPARE(activated[0], (QVariantList{3, -1}));
        QCOMPARE(activated[1], (QVariantList{1, 0}));
        click({30, 170}, Qt::RightButton);  // outside every zone
        QCOMPARE(activated.size(), 2);

        view->setFocus();
        QTest::keyClick(view, Qt::Key_Delete);
        QTest::keyClick(view, Qt::Key_Return);
        QTest::keyClick(view, Qt::Key_F2);
        QTest::keyClick(view, Qt::Key_Right);
        QCOMPARE(cleared.size(), 1);
        // Return and F2 both ask for the focused slot to be opened; Delete and the arrow key have
        // signals of their own.
        QCOMPARE(opened.size(), 2);
        QCOMPARE(moves.size(), 1);
        QCOMPARE(moves[0][0].value<controllerKey>(), controllerKey::right);
        QCOMPARE(selected_horizontal_icon, 1);
        QVERIFY(theme.icontable.icons.empty());
    }

    // Follows the selection through several clicks. A click moves the menu, so the same point
    // means something else the next time.
    void selectionIsKeptPerCategory() {
        click({240, 30});  // item 1 of category 1
        QCOMPARE(horizontal_icons[1].selected_vertical_icon, 1);
        // Item 1 has moved to the selected place, which puts item 2 where item 1 was.
        click({240, 30});  // now item 2
        QCOMPARE(horizontal_icons[1].selected_vertical_icon, 2);
        click({290, 170});  // category 2, shown for the first time
        QCOMPARE(selected_horizontal_icon, 2);
        QCOMPARE(horizontal_icons[2].selected_vertical_icon, 0);
        click({240, 30});
        QCOMPARE(horizontal_icons[2].selected_vertical_icon, 1);
        // Category 1 now lies to the left of the selected category 2, where category 0 was at the
        // start.
        click({150, 170});  // back to category 1
        QCOMPARE(selected_horizontal_icon, 1);
        QCOMPARE(horizontal_icons[1].selected_vertical_icon, 2);
        QCOMPARE(horizontal_icons[2].selected_vertical_icon, 1);
    }

    // Runs the same points with both kinds of click. A title with (?x?) belongs to an icon that
    // has no picture yet.
    void alterClicksOpenTheIconPanel_data() {
        QTest::addColumn<bool>("right");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("title");  // "" when no panel opens
        for (bool right : {true, false}) {
            const char *how = right ? "right click" : "control click";
            QTest::addRow("%s on category 3", how) << right << QPoint(370, 170) << "icon_music (?x?)";
            // Pixel 80 is left of where the icon is drawn, yet still in the zone of category 0.
            QTest::addRow("%s on category 0 beyond its slot", how) << right << QPoint(80, 150) << "icon_user (?x?)";
            QTest::addRow("%s on item 1", how) << right << QPoint(240, 30) << "icon_game_setting (?x?)";
            QTest::addRow("%s above the row on item 0", how) << right << QPoint(240, 240) << "icon_update (?x?)";
            QTest::addRow("%s outside every zone", how) << right << QPoint(30, 170) << "";
        }
    }

    // Opens the panel and lets it close untouched, then checks that this left no trace.
    void alterClicksOpenTheIconPanel() {
        QFETCH(bool, right);
        QFETCH(QPoint, point);
        QFETCH(QString, title);
        scriptedPlatform dialogs;
        if (right)
            click(point, Qt::RightButton);
        else
            click(point, Qt::LeftButton, Qt::ControlModifier);
        QCOMPARE(dialogs.titles, title.isEmpty() ? QStringList() : QStringList{title});
        QCOMPARE(dialogs.stuck, 0);
        // Closed with an empty well: the icon made for the panel is gone again.
        QVERIFY(theme.icontable.icons.empty());
        // Goes through the slots one by one, as an iterator left set would point at an icon that
        // no longer exists.
        for (const auto &slot : icon_slots)
            QVERIFY(!(global_iterators.*slot.member));
        QVERIFY(dialogs.errors.isEmpty());
        // Opening the panel for a slot does not select it.
        QCOMPARE(selected_horizontal_icon, 1);
        QCOMPARE(horizontal_icons[1].selected_vertical_icon, 0);
    }

    // Takes one icon through its life: created by the first panel, replaced in the second and
    // removed in the third.
    void iconIsCreatedReplacedAndRemoved() {
        scriptedPlatform dialogs;
        // The platform hands over the open panel as a plain QDialog, so these actions fit only
        // clicks that open the icon panel.
        const auto load = [](QDialog *panel) { static_cast<iconWindow *>(panel)->loadIcon(); };
        const auto clear = [](QDialog *panel) { static_cast<iconWindow *>(panel)->clearIcon(); };

        // The file name and the action are queued before the click, because the panel runs to its
        // end inside it.
        dialogs.answers.push_back({png64});
        dialogs.panels.push_back(load);
        click({150, 170}, Qt::RightButton);  // category 0, icon_user
        QVERIFY(global_iterators.icon_user_iterator);
        QCOMPARE(theme.icontable.icons.size(), std::size_t(1));
        const p3tIconElement &icon = theme.icontable.icons.front();
        QCOMPARE(icon.id, std::string("icon_user"));
        QCOMPARE(getGIMSize(icon.src), QSizeF(64, 64));
        // The element's size attribute has to follow the picture, since it is stored separately
        // from it.
        QCOMPARE(icon.size, icon.src.size);
        QCOMPARE(selected_horizontal_icon, 1);
        // The preview shows it in category 0's slot.
        QCOMPARE(renderPreview(sessionScene()).pixelColor(140 + 20, 270 - 138 - 64 + 20), QColor(10, 200, 30));

        dialogs.answers.push_back({png128});
        dialogs.panels.push_back(load);
        click({150, 170}, Qt::LeftButton, Qt::ControlModifier);
        // Still one icon: the picture was replaced in place and no second element was added.
        QCOMPARE(theme.icontable.icons.size(), std::size_t(1));
        QCOMPARE(getGIMSize(theme.icontable.icons.front().src), QSizeF(128, 128));

        dialogs.panels.push_back(clear);
        click({150, 170}, Qt::RightButton);
        QVERIFY(theme.icontable.icons.empty());
        QVERIFY(!global_iterators.icon_user_iterator);

        // A title shows the picture the icon had when the panel opened, so the size loaded by one
        // panel appears in the title of the next.
        QCOMPARE(dialogs.titles, (QStringList{"icon_user (?x?)", "icon_user (64x64)", "icon_user (128x128)"}));
        QVERIFY(dialogs.errors.isEmpty());
        QCOMPARE(dialogs.stuck, 0);
    }

    // A picture that cannot become the icon is refused while the panel is open, with its
    // reason, and the icon keeps what it had; a new icon that got no picture goes again.
    void refusedPictureKeepsTheIcon_data() {
        QTest::addColumn<bool>("existing");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QStringList>("errors");
        const QStringList unreadable{"Could not load broken.png: it is not a picture that can be read."};
        QTest::newRow("new icon, opaque picture declined") << false << png_opaque << QStringList();
        QTest::newRow("existing icon, opaque picture declined") << true << png_opaque << QStringList();
        QTest::newRow("existing icon, fit of a size without template cancelled") << true << png_huge << QStringList();
        QTest::newRow("existing icon, undecodable file") << true << not_png << unreadable;
        QTest::newRow("new icon, undecodable file") << false << not_png << unreadable;
    }

    void refusedPictureKeepsTheIcon() {
        QFETCH(bool, existing);
        QFETCH(QString, picture);
        QFETCH(QStringList, errors);
        // Stays empty for a new icon, which has nothing to compare with.
        byteVector before;
        if (existing) {
            bindIcon("icon_poweroff", makeGIM(64, 64, Qt::red));
            before = toBytes(theme.icontable.icons.front().src);
        }
        scriptedPlatform dialogs;
        dialogs.answers.push_back({picture});
        QStringList shown_while_open;
        // Copies the errors before the panel closes, so that a message shown only on closing can
        // be told from one shown in time.
        dialogs.panels.push_back([&dialogs, &shown_while_open](QDialog *panel) {
            static_cast<iconWindow *>(panel)->loadIcon();
            shown_while_open = dialogs.errors;
        });
        // Brings item 0 of category 0, icon_poweroff, to the place that is clicked.
        selected_horizontal_icon = 0;
        click({240, 100}, Qt::RightButton);  // item 0 of category 0
        QCOMPARE(shown_while_open, errors);
        // The same list as before closing, so the refusal was not reported a second time.
        QCOMPARE(dialogs.errors, errors);
        // The panel itself and one window for each message.
        QCOMPARE(dialogs.modal_runs.size(), 1 + errors.size());
        QCOMPARE(bool(global_iterators.icon_poweroff_iterator), existing);
        if (existing) {
            QCOMPARE(theme.icontable.icons.size(), std::size_t(1));
            // Compared byte by byte, as an icon built anew from the same picture could still look
            // right.
            QCOMPARE(toBytes(theme.icontable.icons.front().src), before);
        } else {
            QVERIFY(theme.icontable.icons.empty());
        }
        QCOMPARE(dialogs.stuck, 0);
    }

    // Should a picture in the well still fail to convert when the panel closes, the icon
    // keeps its picture and the message says so.
    void conversionFailingOnCloseKeepsTheIcon() {
        bindIcon("icon_poweroff", makeGIM(64, 64, Qt::red));
        const byteVector before = toBytes(theme.icontable.icons.front().src);
        scriptedPlatform dialogs;
        // Puts the picture straight into the well, past the checks of loadIcon, so that the
        // conversion on closing is the first to meet a size without template.
        dialogs.panels.push_back(
            [](QDialog *panel) { static_cast<iconWindow *>(panel)->image->setImage(solidImage(2000, 2, Qt::green)); });
        selected_horizontal_icon = 0;
        click({240, 100}, Qt::RightButton);
        QCOMPARE(dialogs.errors, QStringList{icon_message});
        QVERIFY(global_iterators.icon_poweroff_iterator);
        QCOMPARE(toBytes(theme.icontable.icons.front().src), before);
    }

    // Regression: closing the panel used to rebuild the icon from the well, which swapped
    // its header for a template's and destroyed icons of a size without template.
    void untouchedIconSurvivesThePanel_data() {
        QTest::addColumn<QSize>("size");
        // This size cannot be built again from a picture, whereas the 64x64 one can, but with a
        // different header; the two rows cover both kinds of loss.
        QTest::newRow("size without template") << QSize(2000, 3);
        QTest::newRow("64x64 with its own header") << QSize(64, 64);
    }

    void untouchedIconSurvivesThePanel() {
        QFETCH(QSize, size);
        p3tGIM gim = makeGIM(size.width(), size.height(), QColor(9, 8, 7, 6));
        gim.bytes()[116] = 0x77;  // padding no template has
        bindIcon("icon_user", std::move(gim));
        const QString path = folder.path() + "/untouched.p3t";
        // Saved and read back, so that the icon is one from an opened file and the written bytes
        // can serve as the reference.
        QCOMPARE(p3tBuild(path.toStdString(), theme), 0);
        const byteVector file = readBytes(path.toStdString());
        clearIterators();
        theme.clear();
        QCOMPARE(p3tRip(path.toStdString(), theme), 0);
        // Reading fills the lists but not the slot iterators; this connects them, and the panel
        // finds the icon through them.
        bindIterators(theme);
        QVERIFY(global_iterators.icon_user_iterator);
        // Taken from the icon as read, after the round trip, not from the one built above.
        const byteVector before = toBytes((*global_iterators.icon_user_iterator)->src);
        const std::uint32_t size_before = (*global_iterators.icon_user_iterator)->size;
        QCOMPARE(getGIMSize((*global_iterators.icon_user_iterator)->src), QSizeF(size));

        scriptedPlatform dialogs;
        click({150, 170}, Qt::RightButton);
        // One run is the panel alone, without a message after it.
        QCOMPARE(dialogs.modal_runs.size(), 1);
        QVERIFY(dialogs.errors.isEmpty());
        QVERIFY(global_iterators.icon_user_iterator);
        QCOMPARE(toBytes((*global_iterators.icon_user_iterator)->src), before);
        QCOMPARE((*global_iterators.icon_user_iterator)->size, size_before);
        QCOMPARE(p3tBuild(path.toStdString(), theme), 0);
        // The strictest check: after opening and closing the panel, the saved theme is the same
        // file down to the last byte.
        QCOMPARE(readBytes(path.toStdString()), file);
    }
};

// The tests show real widgets, so they need the full application object.
QTEST_MAIN(TestRenderView)
#include "test_RenderView.moc"
