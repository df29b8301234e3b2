// SPDX-License-Identifier: MIT
#include "editor/editHistory.h"
#include "editor/session.h"
#include "panels/textsWindow.h"
#include "tests/editor/viewHost.h"
#include "tests/panels/windowSupport.h"

#include <QComboBox>
#include <QTableWidget>
#include <QtTest>

namespace {
// The texts of a record as "comment|name|author|url|version|genre", or "none".
std::string textsOf(const char *locale) {
    const auto record = theme.findLocalizedInfo(locale);
    if (!record)
        return "none";
    std::string out;
    for (const auto &[name, member] : localizedTexts)
        out += (out.empty() ? "" : "|") + (**record).*member;
    return out;
}

std::string infoTextsOf() {
    const p3tInfoElement &info = theme.infotable.info;
    return info.comment + "|" + info.name + "|" + info.author + "|" + info.url + "|" + info.version + "|" + info.genre;
}

// Row of a locale code in the table: its place in the locales' order.
int rowOf(const char *code) {
    for (std::size_t i = 0; i < theme_locale_count; ++i)
        if (locales[i] == code)
            return int(i);
    return -1;
}
}  // namespace

// Theme > Texts: every locale in one table, new ones starting from English, the theme-wide
// texts following the locale chosen, all of it one step.
class TestTexts : public QObject {
    Q_OBJECT

private slots:
    void init() {
        theme.infotable.info.name = "Theme";
        theme.infotable.info.comment = "Hello";
        theme.infotable.info.author = "Me";
        theme.infotable.localized_infos.push_back({"en", "Hello", "Theme", "Me", "", "1.0", ""});
        theme.infotable.localized_infos.push_back({"fr", "Bonjour", "Thème", "Moi", "", "1.0", ""});
    }

    void localesInOneTable_data() {
        QTest::addColumn<QString>("follow");
        QTest::addColumn<QString>("wide");
        QTest::newRow("theme-wide texts follow English") << "en"
                                                         << "Hello|Theme|Myself||1.0|";
        QTest::newRow("theme-wide texts follow German") << "de"
                                                        << "Hallo|Theme|Me||1.0|";
    }
    void localesInOneTable() {
        QFETCH(QString, follow);
        QFETCH(QString, wide);
        viewHost host;
        bindIterators(theme);
        host.editor->history()->clear();
        scriptedPlatform dialogs;
        QStringList seen;
        dialogs.panels.push_back([&](QDialog *panel) {
            auto *texts = qobject_cast<textsWindow *>(panel);
            QVERIFY(texts);
            QTableWidget *table = texts->texts_table;
            QCOMPARE(table->rowCount(), int(theme_locale_count));
            // The column of the comment, then the name, as the model lists them.
            QCOMPARE(table->item(rowOf("fr"), 0)->text(), QString("Bonjour"));
            // A locale without texts shows English until it is typed into.
            QCOMPARE(table->item(rowOf("de"), 1)->text(), QString("Theme"));
            QCOMPARE(texts->follow_box->currentIndex(), rowOf("en"));
            table->item(rowOf("de"), 0)->setText("Hallo");
            table->item(rowOf("jp"), 4)->setText("2.0");
            // English typed afterwards reaches the locales that still borrow it, not those
            // that have texts of their own by then.
            table->item(rowOf("en"), 2)->setText("Myself");
            QCOMPARE(table->item(rowOf("sv"), 2)->text(), QString("Myself"));
            texts->follow_box->setCurrentIndex(rowOf(follow.toLatin1().constData()));
            seen << texts->follow_box->currentText();
            panel->accept();
        });
        host.editor->editTexts();
        QCOMPARE(seen.size(), 1);
        QCOMPARE(textsOf("de"), std::string("Hallo|Theme|Me||1.0|"));
        QCOMPARE(textsOf("jp"), std::string("Hello|Theme|Me||2.0|"));
        QCOMPARE(textsOf("en"), std::string("Hello|Theme|Myself||1.0|"));
        QCOMPARE(textsOf("fr"), std::string("Bonjour|Thème|Moi||1.0|"));
        QCOMPARE(textsOf("sv"), std::string("none"));
        QCOMPARE(infoTextsOf(), wide.toStdString());
        QCOMPARE(host.editor->history()->stack().count(), 1);
        host.editor->history()->undo();
        QCOMPARE(textsOf("de"), std::string("none"));
        QCOMPARE(textsOf("jp"), std::string("none"));
        QCOMPARE(infoTextsOf(), std::string("Hello|Theme|Me|||"));
    }

    // Cancel changes nothing; the theme-wide texts start on the locale they are the texts of.
    void cancelKeepsAndFollowIsFound() {
        theme.infotable.info.comment = "Bonjour";
        theme.infotable.info.name = "Thème";
        theme.infotable.info.author = "Moi";
        theme.infotable.info.version = "1.0";
        viewHost host;
        bindIterators(theme);
        host.editor->history()->clear();
        scriptedPlatform dialogs;
        int follows = -1;
        dialogs.panels.push_back([&](QDialog *panel) {
            auto *texts = qobject_cast<textsWindow *>(panel);
            follows = texts->follows();
            texts->texts_table->item(rowOf("de"), 0)->setText("Hallo");
            panel->reject();
        });
        host.editor->editTexts();
        QCOMPARE(follows, rowOf("fr"));
        QCOMPARE(textsOf("de"), std::string("none"));
        QVERIFY(!host.editor->history()->canUndo());
    }

    // Tab walks the cells: along a row, then on to the next row.
    void tabWalksTheCells() {
        viewHost host;
        bindIterators(theme);
        scriptedPlatform dialogs;
        QList<QPoint> walked;
        dialogs.panels.push_back([&](QDialog *panel) {
            QTableWidget *table = qobject_cast<textsWindow *>(panel)->texts_table;
            table->setFocus();
            table->setCurrentCell(0, table->columnCount() - 2);
            for (int i = 0; i < 3; ++i) {
                QTest::keyClick(table, Qt::Key_Tab);
                walked << QPoint(table->currentColumn(), table->currentRow());
            }
            panel->reject();
        });
        host.editor->editTexts();
        QCOMPARE(walked, (QList<QPoint>{{5, 0}, {0, 1}, {1, 1}}));
    }
};

QTEST_MAIN(TestTexts)
#include "test_texts.moc"
