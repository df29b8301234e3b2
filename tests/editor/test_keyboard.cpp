// SPDX-License-Identifier: MIT
#include "editor/RenderView.h"
#include "editor/editHistory.h"
#include "editor/session.h"
#include "panels/iconView.h"
#include "panels/iconWindow.h"
#include "preview/menuOrder.h"
#include "preview/xmb.h"
#include "tests/editor/viewHost.h"
#include "tests/panels/windowSupport.h"
#include "tests/support/sampleTheme.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(menuSlot)

namespace {
// The slot's icon id in the menu: the category's own for item -1.
std::string idOf(menuSlot slot) {
    const horizontalIcon &row = horizontal_icons[std::size_t(slot.category)];
    return slot.item < 0 ? row.id : row.vertical_icons[std::size_t(slot.item)].id;
}
}  // namespace

// The keyboard on the preview and the icon panel's steps through the menu.
class TestKeyboard : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

private slots:
    void initTestCase() { buildXMBLayout(); }

    void stepsInMenuOrder_data() {
        QTest::addColumn<menuSlot>("from");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a category to its first item") << menuSlot{0, -1} << 1 << "icon_poweroff";
        QTest::newRow("the last item to the next category") << menuSlot{0, 1} << 1 << "icon_setting";
        QTest::newRow("back from a category to the last item before") << menuSlot{1, -1} << -1 << "icon_newuser";
        QTest::newRow("the very last slot to the first") << menuSlot{9, 8} << 1 << "icon_user";
        QTest::newRow("the first slot back to the very last") << menuSlot{0, -1} << -1 << "icon_usbaad";
    }
    void stepsInMenuOrder() {
        QFETCH(menuSlot, from);
        QFETCH(int, step);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(idOf(stepMenuSlot(horizontal_icons, from, step))), expected);
    }

    // Left and Right change the category, Up and Down the item; Up from the first item
    // reaches the category itself; the ends stop the selection.
    void arrowsWalkTheMenu() {
        viewHost host;
        host.editor->setupThemeData();
        host.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(host.window.get()));
        host.editor->selectSlot(1, 0);
        QStringList said;
        QObject::connect(host.editor, &themeEditor::hoverTextChanged, [&said](const QString &text) { said << text; });
        const auto press = [&host](Qt::Key key) { QTest::keyClick(host.view, key); };
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        QCOMPARE(host.editor->focusedItem(), 2);
        QVERIFY(said.last().startsWith(QStringLiteral("icon_bdvd_setting")));
        press(Qt::Key_Right);
        QCOMPARE(selected_horizontal_icon, 2);
        press(Qt::Key_Left);
        QCOMPARE(selected_horizontal_icon, 1);
        QCOMPARE(host.editor->focusedItem(), 2);  // the category remembered its item
        press(Qt::Key_Up);
        press(Qt::Key_Up);
        press(Qt::Key_Up);
        press(Qt::Key_Up);
        QCOMPARE(host.editor->focusedItem(), -1);
        QVERIFY(said.last().startsWith(QStringLiteral("icon_setting")));
        for (int i = 0; i < 12; ++i)
            press(Qt::Key_Right);
        QCOMPARE(selected_horizontal_icon, xmb_category_count - 1);
    }

    // Enter opens the icon panel of the slot under the keyboard; Delete clears it as one
    // step; the Menu key offers both.
    void enterDeleteAndMenu() {
        viewHost host;
        host.editor->setupThemeData();
        scriptedPlatform dialogs;
        const QString png = writePNG(folder.path(), "green", solidImage(64, 64, Qt::green));
        host.editor->selectSlot(5, 1);  // icon_savedata
        dialogs.panels.push_back([png](QDialog *panel) {
            auto *icons = qobject_cast<iconWindow *>(panel);
            QVERIFY(icons && icons->image->loadFile(png));
        });
        QTest::keyClick(host.view, Qt::Key_Return);
        QVERIFY(theme.findIcon("icon_savedata"));
        QTest::keyClick(host.view, Qt::Key_Delete);
        QVERIFY(!theme.findIcon("icon_savedata"));
        host.editor->history()->undo();
        QVERIFY(theme.findIcon("icon_savedata"));

        dialogs.popup_choices.push_back(1);  // Clear Icon
        QTest::keyClick(host.view, Qt::Key_F10, Qt::ShiftModifier);
        QCOMPARE(dialogs.popups, QStringList{"&Change Icon…|C&lear Icon"});
        QVERIFY(!theme.findIcon("icon_savedata"));
    }

    // Next Slot stores the icon and opens the next slot of the menu, each its own step,
    // with the preview showing the slot.
    void nextAndPreviousSlot() {
        viewHost host;
        host.editor->setupThemeData();
        host.editor->history()->clear();
        scriptedPlatform dialogs;
        const QString png = writePNG(folder.path(), "blue", solidImage(64, 64, Qt::blue));
        QStringList titles;
        const auto loadAndStep = [&](const char *button) {
            dialogs.panels.push_back([&titles, png, button](QDialog *panel) {
                auto *icons = qobject_cast<iconWindow *>(panel);
                titles << icons->windowTitle();
                QVERIFY(icons->image->loadFile(png));
                icons->findChild<QPushButton *>(QLatin1String(button))->click();
            });
        };
        loadAndStep("next_button");
        loadAndStep("next_button");
        loadAndStep("previous_button");
        dialogs.panels.push_back([&titles](QDialog *panel) { titles << panel->windowTitle(); });
        host.editor->alterIcon(true, 0, 0);
        QCOMPARE(titles, (QStringList{"icon_user (?x?)", "icon_poweroff (?x?)", "icon_newuser (?x?)",
                                      "icon_poweroff (64x64)"}));
        QVERIFY(theme.findIcon("icon_user") && theme.findIcon("icon_poweroff") && theme.findIcon("icon_newuser"));
        QCOMPARE(host.editor->focusedItem(), 0);  // icon_poweroff is shown
        host.editor->history()->undo();
        QVERIFY(!theme.findIcon("icon_newuser"));
        QVERIFY(theme.findIcon("icon_poweroff"));
    }
};

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
