// SPDX-License-Identifier: MIT
#include "panels/platform.h"
#include "tests/panels/windowSupport.h"
#include "tests/support/support.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

class TestPlatform : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

    // Acts on Qt's file dialog once it is up: types `name` and presses Return, or
    // cancels it when `name` is empty.
    void answerDialog(const QString &name, bool &seen) {
        auto *poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [poll, name, &seen] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            poll->stop();
            poll->deleteLater();
            seen = true;
            if (name.isEmpty()) {
                dialog->reject();
                return;
            }
            auto *edit = dialog->findChild<QLineEdit *>("fileNameEdit");
            QVERIFY(edit);
            edit->setText(name);
            QTest::keyClick(edit, Qt::Key_Return);
        });
        poll->start(20);
        // Watchdog: a dialog that never closes must not hang the run.
        QTimer::singleShot(5000, this, [] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                dialog->reject();
        });
    }

private slots:
    void initTestCase() {
        // The dialogs remember their folders in the tests' own settings.
        usePrivateSettings();
        QVERIFY(folder.isValid());
        QFile picture(folder.path() + "/pick.png");
        QVERIFY(picture.open(QIODevice::WriteOnly));
        picture.close();
        // The dialogs open without a start folder, that is in the current one.
        QVERIFY(QDir::setCurrent(folder.path()));
    }

    void withExtension_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("appended") << "/tmp/theme"
                                  << "/tmp/theme.p3t";
        QTest::newRow("kept") << "/tmp/theme.p3t"
                              << "/tmp/theme.p3t";
        QTest::newRow("kept in capitals") << "/tmp/THEME.P3T"
                                          << "/tmp/THEME.P3T";
        QTest::newRow("another extension") << "/tmp/theme.png"
                                           << "/tmp/theme.png.p3t";
        QTest::newRow("cancelled stays empty") << ""
                                               << "";
    }

    void withExtension() {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(::withExtension(path, "p3t"), expected);
    }

    void scriptedPlatformIsCurrentWhileItLives() {
        p3tPlatform *qt = &platform();
        QVERIFY(dynamic_cast<qtPlatform *>(qt));
        {
            scriptedPlatform dialogs;
            QCOMPARE(&platform(), static_cast<p3tPlatform *>(&dialogs));
        }
        QCOMPARE(&platform(), qt);
    }

    void qtDialogsAnswer_data() {
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        const QString dir = QDir(folder.path()).canonicalPath();
        QTest::newRow("open a png") << false << "pick.png" << dir + "/pick.png";
        QTest::newRow("open cancelled") << false << ""
                                        << "";
        QTest::newRow("save gets its extension") << true << "out" << dir + "/out.p3t";
        QTest::newRow("save cancelled") << true << ""
                                        << "";
    }

    void qtDialogsAnswer() {
        QFETCH(bool, save);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        bool seen = false;
        answerDialog(typed, seen);
        const QString answer = save ? platform().saveFile(nullptr, "p3t") : platform().openFile(nullptr, "png");
        QVERIFY(seen);
        QCOMPARE(answer, expected);
    }

    // The export's folder chooser takes a folder typed by a name that is not there yet
    // (the export makes it); the others want an existing one and stay open on it.
    void exportChooserTakesNewFolder() {
        const QString dir = QDir(folder.path()).canonicalPath();
        bool seen = false;
        answerDialog(QStringLiteral("fresh-export"), seen);
        QCOMPARE(platform().openFolder(nullptr, QString(), export_kind), dir + "/fresh-export");
        QVERIFY(seen);
        QVERIFY(!QFileInfo::exists(dir + "/fresh-export"));

        seen = false;
        answerDialog(QStringLiteral("fresh-import"), seen);
        // Qt's "Directory not found" box comes up over the dialog; the watchdog closes both.
        QTimer::singleShot(300, this, [] {
            for (int i = 0; i < 2; ++i)
                if (auto *open = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                    open->reject();
        });
        QCOMPARE(platform().openFolder(nullptr, QString(), import_kind), QString());
        QVERIFY(seen);
    }

    // While a panel runs taking drops, the other windows take no clicks or keys; the panel
    // and what it opens take them as ever, and the other windows have them back after.
    void panelTakingDropsKeepsOtherInputAway() {
        QWidget behind;
        auto *button = new QPushButton(QStringLiteral("behind"), &behind);
        behind.show();
        QDialog panel;
        auto *own = new QPushButton(QStringLiteral("own"), &panel);
        int behind_clicks = 0, own_clicks = 0;
        connect(button, &QPushButton::clicked, this, [&] { ++behind_clicks; });
        connect(own, &QPushButton::clicked, this, [&] { ++own_clicks; });
        QTimer::singleShot(50, this, [&] {
            QTest::mouseClick(button, Qt::LeftButton);
            QTest::keyClick(button, Qt::Key_Space);
            QTest::mouseClick(own, Qt::LeftButton);
            panel.accept();
        });
        QTimer::singleShot(5000, &panel, &QDialog::reject);
        qtPlatform().runTakingDrops(&panel);
        QCOMPARE(panel.result(), int(QDialog::Accepted));
        QCOMPARE(behind_clicks, 0);
        QCOMPARE(own_clicks, 1);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(behind_clicks, 1);
    }

    // Each kind of dialog starts where the last one of its kind was used, the first time
    // beside the theme, and a remembered folder that is gone counts as none.
    void dialogsRememberTheirFolder() {
        const QString dir = QDir(folder.path()).canonicalPath();
        QVERIFY(QDir().mkpath(dir + "/theme") && QDir().mkpath(dir + "/pictures") && QDir().mkpath(dir + "/gone"));
        QFile picture(dir + "/pictures/kept.png");
        QVERIFY(picture.open(QIODevice::WriteOnly));
        picture.close();
        setThemeFolder(dir + "/theme");
        QCOMPARE(dialogStart(QStringLiteral("tga")), dir + "/theme");
        rememberDialogFolder(QStringLiteral("tga"), dir + "/pictures/kept.png");
        rememberDialogFolder(export_kind, dir + "/gone", true);
        QCOMPARE(dialogStart(QStringLiteral("tga")), dir + "/pictures");
        QCOMPARE(dialogStart(export_kind), dir + "/gone");
        QCOMPARE(dialogStart(import_kind), dir + "/theme");
        QVERIFY(QDir(dir + "/gone").removeRecursively());
        QCOMPARE(dialogStart(export_kind), dir + "/theme");

        // Qt's own dialog opens there: a bare name is taken from that folder.
        bool seen = false;
        answerDialog(QStringLiteral("kept.png"), seen);
        QCOMPARE(platform().openFile(nullptr, QStringLiteral("tga")), dir + "/pictures/kept.png");
        QVERIFY(seen);
        setThemeFolder(QString());
    }
};

QTEST_MAIN(TestPlatform)
#include "test_platform.moc"
