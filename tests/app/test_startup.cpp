// SPDX-License-Identifier: MIT
#include "app/startup.h"

#include <QtTest>

using Action = startupRequest::Action;
// Runs parseStartup over a table of command lines and checks the action, the file and the printed
// text of the startupRequest it returns. Qt Test calls commandLine once for each row that
// commandLine_data adds, and QFETCH picks the row's values by column name. Action has to be a
// declared metatype before it can serve as a column type.
Q_DECLARE_METATYPE(startupRequest::Action)

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void commandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("text");  // a part of what is printed
        QTest::newRow("nothing") << QStringList{} << Action::run << ""
                                 << "";
        QTest::newRow("a file") << QStringList{"mine.p3t"} << Action::run << "mine.p3t"
                                << "";
        QTest::newRow("a file named like an option, after --")
            << QStringList{"--", "-odd.p3t"} << Action::run << "-odd.p3t"
            << "";
        // The values of -platform and -style must not be taken for files: were "offscreen" or
        // "Fusion" counted, this line would name more than one file and be refused like the row
        // with two files.
        QTest::newRow("Qt's options are let through")
            << QStringList{"-platform", "offscreen", "-style", "Fusion", "-reverse", "mine.p3t"} << Action::run
            << "mine.p3t"
            << "";
        QTest::newRow("--version") << QStringList{"--version"} << Action::print << ""
                                   << "p3t-studio " + programVersion() + "\n";
        QTest::newRow("-v") << QStringList{"-v"} << Action::print << ""
                            << "p3t-studio " + programVersion();
        QTest::newRow("--help") << QStringList{"--help"} << Action::print << ""
                                << "Usage: p3t-studio [options] [FILE]";
        QTest::newRow("-h lists --version") << QStringList{"-h"} << Action::print << ""
                                            << "--version";
        QTest::newRow("a second file") << QStringList{"one.p3t", "two.p3t"} << Action::refuse << ""
                                       << "opens one theme at a time; \"two.p3t\"";
        QTest::newRow("an unknown option") << QStringList{"--frobnicate"} << Action::refuse << ""
                                           << "p3t-studio: Unknown option 'frobnicate'.";
        QTest::newRow("a Qt option without its value") << QStringList{"-platform"} << Action::refuse << ""
                                                       << "Missing value after '-platform'";
    }
    void commandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(QString, file);
        QFETCH(QString, text);
        // The first element stands for the program's path, as in argv, so the row "nothing" passes
        // a list of one element.
        const startupRequest request = parseStartup(QStringList{"/some/where/p3t-studio"} + arguments);
        QCOMPARE(request.action, action);
        QCOMPARE(request.file, file);
        // Only a part has to match, so "-h" passes once the help mentions "--version"; the whole
        // text goes into the failure message.
        QVERIFY2(request.text.contains(text), qPrintable(request.text));
        if (action == Action::run)
            QCOMPARE(request.text, QString());
        // Help is not a list of Qt's own options.
        QVERIFY(!request.text.contains("-platform <value>"));
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "test_startup.moc"
