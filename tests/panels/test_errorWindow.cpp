// SPDX-License-Identifier: MIT
#include "panels/errorWindow.h"
#include "tests/panels/windowSupport.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QtTest>

// Checks that errorWindow::setText shows a message and returns only when the panel has been dealt
// with, and that its words fit. The first test lets Qt run the modal loop and closes the panel
// from a timer. The others queue functions in a scriptedPlatform, which run while setText is
// waiting, so they must be queued before the call they are meant for.
class TestErrorWindow : public QObject {
    Q_OBJECT

private slots:
    // With Qt's own modal run: the message is up while setText waits, and closing the
    // panel by its close control ends the wait.
    void closingThePanelEndsTheWait() {
        errorWindow window;
        QString shown;
        bool was_modal = false;
        QTimer poll;
        // setText blocks, so the panel can only be inspected from a timer that fires inside its
        // modal loop. Ticks that come before the panel is the active modal widget do nothing.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal != &window)
                return;
            // Stopped before closing, so that no later tick acts on the panel again.
            poll.stop();
            was_modal = true;
            shown = window.message_field->text();
            window.close();
        });
        poll.start(20);
        QTimer watchdog;
        watchdog.setSingleShot(true);
        // Ends the wait after five seconds if close() does not, so that a failure cannot hang the
        // test run.
        QObject::connect(&watchdog, &QTimer::timeout, &window, &QDialog::reject);
        watchdog.start(5000);
        window.setText("Could not load theme");
        // A single-shot timer is inactive once it has fired, so this shows that close() ended the
        // wait and not the watchdog.
        QVERIFY(watchdog.isActive());
        QVERIFY(was_modal);
        QCOMPARE(shown, QString("Could not load theme"));
        QVERIFY(!window.isVisible());
    }

    void messagesWaitOneAfterTheOther() {
        scriptedPlatform dialogs;
        errorWindow window;
        QStringList seen;
        for (int i = 0; i < 2; ++i)
            dialogs.panels.push_back([&seen, &window](QDialog *panel) {
                QCOMPARE(panel, static_cast<QDialog *>(&window));
                QVERIFY(panel->isVisible());
                // A failed check above returns from this function only, not from the test, but
                // then the message is missing from `seen` and the comparisons below fail too.
                seen << window.message_field->text();
            });
        window.setText("first");
        // Two functions are queued, yet one call may use up only one of them.
        QCOMPARE(seen, QStringList{"first"});
        window.setText("second");
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(seen, (QStringList{"first", "second"}));
        QCOMPARE(dialogs.errors, (QStringList{"first", "second"}));
        QCOMPARE(dialogs.stuck, 0);
    }

    // The advice stands beneath the message only when there is one, and every wrapped line
    // of both is inside the panel, also when a shorter message follows a longer one.
    void wordsFitThePanel_data() {
        // The two lists run in parallel: advice[i] is shown with messages[i], and an empty string
        // means no advice. Rows with two entries reuse one window, so sizes left over from the
        // first message would show.
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("advice");
        const QString sentence = QStringLiteral("A failure worded at some length, so that it wraps. ");
        const QString longer = sentence.repeated(6);
        QTest::newRow("message alone") << QStringList{"Could not load theme"} << QStringList{QString()};
        QTest::newRow("message and advice") << QStringList{"Could not load theme"} << QStringList{"Choose another."};
        QTest::newRow("long message and advice") << QStringList{longer} << QStringList{longer};
        QTest::newRow("short after long")
            << QStringList{longer, "Could not load theme"} << QStringList{longer, "Choose another."};
        QTest::newRow("advice gone for the next") << QStringList{longer, longer} << QStringList{longer, QString()};
    }
    void wordsFitThePanel() {
        QFETCH(QStringList, messages);
        QFETCH(QStringList, advice);
        scriptedPlatform dialogs;
        errorWindow window;
        QStringList cut;
        for (qsizetype i = 0; i < messages.size(); ++i) {
            // Misfits are collected and not asserted here, since a failing macro would leave only
            // this function. A label is too low when heightForWidth() at its present width exceeds
            // its height, and a hidden one is not measured.
            dialogs.panels.push_back([&window, &cut](QDialog *) {
                for (const QLabel *label : {window.message_field, window.advice_field})
                    if (label->isVisible() && (label->height() < label->heightForWidth(label->width()) ||
                                               !window.rect().contains(label->geometry())))
                        cut << label->objectName() + ": " + label->text().left(30);
            });
            window.setText(messages[i], advice[i]);
            QCOMPARE(dialogs.advice.last(), advice[i]);
            // In the last row the second advice is empty, so the description set for the first
            // must be gone.
            QCOMPARE(window.advice_field->accessibleDescription(), advice[i]);
        }
        QCOMPARE(dialogs.errors, messages);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
        QCOMPARE(dialogs.stuck, 0);
    }
};

QTEST_MAIN(TestErrorWindow)
#include "test_errorWindow.moc"
