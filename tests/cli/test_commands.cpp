// SPDX-License-Identifier: MIT
#include "tests/cli/fixture.h"

#include <QTemporaryDir>
#include <QtTest>

class TestCommands : public QObject {
    Q_OBJECT

private slots:
    void overview_data();
    void overview();
    void commandHelp_data();
    void commandHelp();
    void usageErrors_data();
    void usageErrors();
    void outputThatCannotBeWritten();
};

void TestCommands::overview_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("--help") << QStringList{"--help"};
    QTest::newRow("-h") << QStringList{"-h"};
    QTest::newRow("help") << QStringList{"help"};
}

void TestCommands::overview() {
    QFETCH(QStringList, arguments);
    const cliResult run = runCli(arguments);
    QCOMPARE(run.exit_code, 0);
    QCOMPARE(run.err, QByteArray());
    const QString out = QString::fromUtf8(run.out);
    QVERIFY2(out.startsWith("Usage: p3t COMMAND [options] ARGUMENTS\n"), qPrintable(out));
    for (const char *line : {"  info    FILE [--json]", "  check   FILE... ", "  export  FILE DIR ", "  build   DIR OUT.p3t "})
        QVERIFY2(out.contains(QString("\n") + line), line);
}

void TestCommands::commandHelp_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("usage");
    QTest::addColumn<QString>("argument");  // a line that the help must hold
    for (const auto &[name, usage, argument] :
         {std::tuple<const char *, const char *, const char *>{"info", "FILE", "  --json "},
          {"check", "FILE...", "Exit status: 0 when there is none, 1 when there are some, 2 when FILE cannot be read;"},
          {"export", "FILE DIR", "  DIR         The folder to write into."},
          {"build", "DIR OUT", "  OUT         The theme to write (a .p3t file)."}}) {
        const QString expected = QString("Usage: p3t %1 [options] %2\n").arg(name, usage);
        QTest::newRow(qPrintable(QString("%1 --help").arg(name))) << QStringList{name, "--help"} << expected << argument;
        QTest::newRow(qPrintable(QString("%1 -h with arguments").arg(name)))
            << QStringList{name, "a", "-h"} << expected << argument;
        QTest::newRow(qPrintable(QString("help %1").arg(name))) << QStringList{"help", name} << expected << argument;
    }
}

void TestCommands::commandHelp() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, usage);
    QFETCH(QString, argument);
    const cliResult run = runCli(arguments);
    QCOMPARE(run.exit_code, 0);
    QCOMPARE(run.err, QByteArray());
    const QString out = QString::fromUtf8(run.out);
    QVERIFY2(out.startsWith(usage), qPrintable(out));  // the program's name, not its path
    QVERIFY2(out.contains(argument), qPrintable(out));
}

void TestCommands::usageErrors_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");  // the one line on standard error; "" for the overview
    QTest::newRow("no command") << QStringList{} << "";
    QTest::newRow("unknown command") << QStringList{"frob", "x.p3t"} << "p3t: unknown command \"frob\"; run \"p3t help\"";
    QTest::newRow("help of an unknown command") << QStringList{"help", "frob"}
                                                << "p3t: unknown command \"frob\"; run \"p3t help\"";
    QTest::newRow("too few arguments") << QStringList{"export", "x.p3t"}
                                       << "p3t export: expects FILE DIR (see \"p3t export --help\")";
    QTest::newRow("too many arguments") << QStringList{"info", "a.p3t", "b.p3t"}
                                        << "p3t info: expects FILE [--json] (see \"p3t info --help\")";
    QTest::newRow("unknown option") << QStringList{"check", "--json", "x.p3t"}
                                    << "p3t check: Unknown option 'json' (see \"p3t check --help\")";
}

void TestCommands::usageErrors() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const cliResult run = runCli(arguments);
    QCOMPARE(run.exit_code, 2);
    QCOMPARE(run.out, QByteArray());
    if (message.isEmpty())
        QVERIFY2(run.err.startsWith("Usage: p3t COMMAND"), run.err.constData());
    else
        QCOMPARE(QString::fromUtf8(run.err), message + "\n");
}

void TestCommands::outputThatCannotBeWritten() {
    QTemporaryDir folder;
    const QString file = folder.filePath("fixture.p3t");
    QVERIFY(writeFixtureTheme(file.toStdString()));
    if (!QFile::exists("/dev/full"))
        QSKIP("no /dev/full here");
    const cliResult run = runCli({"info", file}, "/dev/full");
    QCOMPARE(QString::fromUtf8(run.err), QString("p3t: standard output: cannot be written\n"));
    QCOMPARE(run.exit_code, 1);
}

QTEST_GUILESS_MAIN(TestCommands)
#include "test_commands.moc"
