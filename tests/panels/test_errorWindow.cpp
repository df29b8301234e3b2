// SPDX-License-Identifier: MIT
#include "panels/errorWindow.h"
#include "tests/panels/windowSupport.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QtTest>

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
        // setText does not return until the panel is closed, so whatever acts on the panel must be
        // started beforehand and run from the panel's own event loop.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal != &window)
                return;
            // Stopped before the panel is closed, so that the handler acts once.
            poll.stop();
            was_modal = true;
            shown = window.message_field->text();
            window.close();
        });
        poll.start(20);
        QTimer watchdog;
        watchdog.setSingleShot(true);
        // Ends the wait if the poll never finds the panel, so a failure cannot hang the run.
        QObject::connect(&watchdog, &QTimer::timeout, &window, &QDialog::reject);
        watchdog.start(5000);
        window.setText("Could not load theme");
        // A single-shot timer turns inactive when it fires; still active means that close, not the
        // watchdog, ended the wait.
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
                // A failed check here leaves only this lambda, and the test function goes on.
                QCOMPARE(panel, static_cast<QDialog *>(&window));
                QVERIFY(panel->isVisible());
                seen << window.message_field->text();
            });
        window.setText("first");
        // The first message has been shown and closed by the time setText returns, before the
        // second is given.
        QCOMPARE(seen, QStringList{"first"});
        window.setText("second");
        QCOMPARE(seen, (QStringList{"first", "second"}));
        QCOMPARE(dialogs.errors, (QStringList{"first", "second"}));
        QCOMPARE(dialogs.stuck, 0);
    }
};

QTEST_MAIN(TestErrorWindow)
#include "test_errorWindow.moc"
