// SPDX-License-Identifier: MIT
#include "editor/RenderView.h"
#include "editor/editHistory.h"
#include "editor/session.h"
#include "editor/slotBoard.h"
#include "preview/xmb.h"
#include "tests/editor/viewHost.h"
#include "tests/panels/windowSupport.h"
#include "tests/support/sampleTheme.h"

#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUrl>
#include <QtTest>

namespace {
// The entries are children of group items, hence the recursive match, which compares the first
// column. The result is null when no entry has the name, and most callers dereference it directly,
// so a renamed slot has to be renamed in these tests too.
QTreeWidgetItem *entryNamed(QTreeWidget *entries, const QString &name) {
    const QList<QTreeWidgetItem *> found = entries->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// Hiding a group does not set the hidden flag of its children, so both are asked. Entries that are
// merely scrolled away or in a collapsed group still count as shown.
QStringList shownEntries(QTreeWidget *entries) {
    QStringList shown;
    for (int g = 0; g < entries->topLevelItemCount(); ++g)
        for (int i = 0; i < entries->topLevelItem(g)->childCount(); ++i)
            if (!entries->topLevelItem(g)->isHidden() && !entries->topLevelItem(g)->child(i)->isHidden())
                shown << entries->topLevelItem(g)->child(i)->text(0);
    return shown;
}
}  // namespace

// The slot board: every slot with its state, the counts, the filters, and what its
// entries do to the theme and the preview.
class TestSlotBoard : public QObject {
    Q_OBJECT

private slots:
    // A hidden board decodes no thumbnail and lays out no group (Open would do both for
    // nothing); shown, it has them all.
    void makesThumbnailsOnceShown() {
        viewHost host;
        fillFixtureTheme(theme);
        host.editor->setupThemeData();
        // Looks for a pixel that is not fully transparent, because an icon can be non-null and
        // still have nothing drawn in it. A null icon gives an image of height 0, so the loops do
        // not run and the result is false.
        const auto painted = [](const QTreeWidgetItem *item) {
            const QImage shown = item->icon(0).pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    if (qAlpha(shown.pixel(x, y)) != 0)
                        return true;
            return false;
        };
        slotBoard board(host.editor);
        QVERIFY(!painted(entryNamed(board.entries, "icon_user")));
        board.show();
        // No event loop runs between show() and this check, so the thumbnails have to be made
        // within the show() call itself.
        QVERIFY(painted(entryNamed(board.entries, "icon_user")));
        QVERIFY(entryNamed(board.entries, "icon_user")->parent()->isExpanded());
        QVERIFY(entryNamed(board.entries, "icon_user")->parent()->isFirstColumnSpanned());
        QCOMPARE(entryNamed(board.entries, "icon_user")->text(2), QStringLiteral("filled"));
    }

    void showsEverySlotAndFollowsTheTheme() {
        viewHost host;
        fillFixtureTheme(theme);
        host.editor->setupThemeData();
        // Empties the history, so that the undo further down cannot reach back into the setup.
        host.editor->history()->clear();
        slotBoard board(host.editor);
        // The sounds are counted by channel: 5 sound effects with a left and a right side each
        // give 10 entries, such as se_cancel_left.
        QCOMPARE(board.head->text(), QStringLiteral("2 of 67 icons, 1 of 6 pointers, 3 of 10 sounds, 2 of 16 locales"));
        QTreeWidgetItem *user = entryNamed(board.entries, "icon_user");
        QVERIFY(user);
        // Column 1 holds the picture's size and column 2 the slot's state.
        QCOMPARE(user->text(1), QStringLiteral("64x64"));
        QCOMPARE(user->text(2), QStringLiteral("filled"));
        QVERIFY(!user->icon(0).isNull());
        QCOMPARE(entryNamed(board.entries, "icon_update")->text(2), QStringLiteral("empty"));
        QCOMPARE(entryNamed(board.entries, "se_cancel_left")->text(2), QStringLiteral("empty"));
        QVERIFY(entryNamed(board.entries, "bg_sd02"));

        // Search by name, and only the empty slots.
        board.search->setText(QStringLiteral("pointer_"));
        QCOMPARE(shownEntries(board.entries).size(), 6);
        board.empty_only->setChecked(true);
        // The two filters combine: of the 6 pointers only pointer_arrow is filled, which leaves 5.
        QCOMPARE(shownEntries(board.entries).size(), 5);
        QVERIFY(!shownEntries(board.entries).contains(QStringLiteral("pointer_arrow")));
        // Both filters are lifted before the next step, as "pointer_" would keep icon_trophy
        // hidden.
        board.search->clear();
        board.empty_only->setChecked(false);

        // Selecting an icon shows it in the preview.
        board.entries->setCurrentItem(entryNamed(board.entries, "icon_trophy"));
        QCOMPARE(selected_horizontal_icon, 5);
        QCOMPARE(host.editor->focusedItem(), 2);

        // Delete clears the selected slots as one step; undo brings them back.
        board.entries->clearSelection();
        entryNamed(board.entries, "icon_user")->setSelected(true);
        entryNamed(board.entries, "pointer_arrow")->setSelected(true);
        entryNamed(board.entries, "se_cursor_right")->setSelected(true);
        entryNamed(board.entries, "bg_hd01")->setSelected(true);
        QTest::keyClick(board.entries, Qt::Key_Delete);
        QVERIFY(!theme.findIcon("icon_user") && !theme.findPointerIcon("pointer_arrow"));
        // Only the right side is emptied. The se_cursor element itself has to stay, since the left
        // side is a slot of its own, and the sound count drops by one, from 3 to 2.
        QVERIFY((*theme.findSoundEffect("se_cursor"))->right.empty());
        // A background is removed from the list rather than emptied, so the size goes from 2 to 1.
        // The head line does not count backgrounds, hence the separate check.
        QCOMPARE(theme.bgimagetable.bgimages.size(), std::size_t(1));
        QCOMPARE(board.head->text(), QStringLiteral("1 of 67 icons, 0 of 6 pointers, 2 of 10 sounds, 2 of 16 locales"));
        QCOMPARE(entryNamed(board.entries, "icon_user")->text(2), QStringLiteral("empty"));
        // A single undo has to restore all four slots, which it could not do if Delete had made a
        // step for each.
        host.editor->history()->undo();
        QVERIFY(theme.findIcon("icon_user") && theme.findPointerIcon("pointer_arrow"));
        QCOMPARE(theme.bgimagetable.bgimages.size(), std::size_t(2));
        QCOMPARE(board.head->text(), QStringLiteral("2 of 67 icons, 1 of 6 pointers, 3 of 10 sounds, 2 of 16 locales"));
    }

    // A picture dropped on an icon's entry fills that icon, with the icon panel's checks.
    void pictureDroppedOnAnEntry() {
        viewHost host;
        host.editor->setupThemeData();
        slotBoard board(host.editor);
        // The drop is aimed by pixel, so the board needs a real size and a finished layout before
        // an entry's rectangle means anything.
        board.resize(500, 700);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        QTemporaryDir folder;
        const QString png = writePNG(folder.path(), "red", solidImage(64, 64, Qt::red));
        QTreeWidgetItem *target = entryNamed(board.entries, "icon_photo");
        // Scrolling comes before the rectangle is read: visualItemRect() is in viewport
        // coordinates, which move with the scroll position, and a point outside the viewport would
        // miss the entry.
        board.entries->scrollToItem(target);
        const QPoint at = board.entries->visualItemRect(target).center();
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(png)});
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // Item views take drag events on their viewport, not on the tree itself. As in a real
        // drag, the enter comes first and must be accepted before a drop can follow.
        QCoreApplication::sendEvent(board.entries->viewport(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent dropped(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(board.entries->viewport(), &dropped);
        QVERIFY(dropped.isAccepted());
        // Keeps the event loop running while it waits, so the icon may be filled after the drop
        // event has returned.
        QTRY_VERIFY(theme.findIcon("icon_photo"));
        QCOMPARE(entryNamed(board.entries, "icon_photo")->text(2), QStringLiteral("filled"));
    }

    // Enter on an icon opens its icon panel.
    void enterOpensTheEditor() {
        viewHost host;
        host.editor->setupThemeData();
        slotBoard board(host.editor);
        scriptedPlatform dialogs;
        QStringList titles;
        // The script is queued before the activation, because the panel opens and is answered
        // inside that call; the titles are compared right after it.
        dialogs.panels.push_back([&titles](QDialog *panel) { titles << panel->windowTitle(); });
        board.entries->setCurrentItem(entryNamed(board.entries, "icon_game"));
        // Emits the tree's activation signal directly, since which key or click activates an item
        // depends on the platform.
        emit board.entries->itemActivated(board.entries->currentItem(), 0);
        // The size reads "?x?" because icon_game has no picture here.
        QCOMPARE(titles, QStringList{"icon_game (?x?)"});
    }
};

QTEST_MAIN(TestSlotBoard)
#include "test_slotBoard.moc"
