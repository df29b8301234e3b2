// SPDX-License-Identifier: MIT
#include "tests/cli/fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>

// Checks the p3t command line from outside: a test runs the program through runCli and compares
// its exit status, standard output and standard error with fixed texts or with a second run
// through runCliWithQt. The methods ending in _data fill tables, and Qt Test calls the method of
// the same name once per row. Tests that need a theme write one into a temporary folder of their
// own, so rows share no files. The expected statuses are 0 for success, 1 for output that cannot
// be written and 2 for wrong usage.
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
    void sameWithQt_data();
    void sameWithQt();
    void loadsQtOnlyForPictures_data();
    void loadsQtOnlyForPictures();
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
    // The line break in front lets a text count only at the start of a line, so a mention of the
    // command elsewhere in the help does not pass.
    for (const char *line : {"  info    FILE [--json]", "  check   FILE... ", "  export  FILE DIR ", "  build   DIR OUT.p3t "})
        QVERIFY2(out.contains(QString("\n") + line), line);
}

void TestCommands::commandHelp_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("usage");
    QTest::addColumn<QString>("argument");  // a line that the help must hold
    // Four commands in three spellings give twelve rows. The first entry spells out its tuple type
    // because the list takes its element type from it; the bare braces after it give none.
    for (const auto &[name, usage, argument] :
         {std::tuple<const char *, const char *, const char *>{"info", "FILE", "  --json "},
          {"check", "FILE...", "Exit status: 0 when there is none, 1 when there are some, 2 when FILE cannot be read;"},
          {"export", "FILE DIR", "  DIR         The folder to write into."},
          {"build", "DIR OUT", "  OUT         The theme to write (a .p3t file)."}}) {
        // For "info" this gives "Usage: p3t info [options] FILE" and a line break.
        const QString expected = QString("Usage: p3t %1 [options] %2\n").arg(name, usage);
        QTest::newRow(qPrintable(QString("%1 --help").arg(name))) << QStringList{name, "--help"} << expected << argument;
        // The argument "a" names nothing that exists: a request for help has to win before
        // arguments are counted or opened.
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
    // An empty message makes usageErrors look for the overview on standard error instead of one
    // exact line.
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
    // A wrong call leaves standard output empty, so a script that reads it never takes a usage
    // text for a result.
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
    // Every write to /dev/full fails as on a full disk. The theme is a good one, so the failed
    // write is the one reason left for status 1.
    const cliResult run = runCli({"info", file}, "/dev/full");
    QCOMPARE(QString::fromUtf8(run.err), QString("p3t: standard output: cannot be written\n"));
    QCOMPARE(run.exit_code, 1);
}

void TestCommands::sameWithQt_data() {
    QTest::addColumn<QStringList>("arguments");  // FILE stands for a theme, DIR for a folder
    QTest::newRow("info") << QStringList{"info", "FILE"};
    QTest::newRow("info of a folder") << QStringList{"info", "DIR"};
    QTest::newRow("check, options last") << QStringList{"check", "FILE", "DIR", "--summary", "--quiet"};
    QTest::newRow("check after --") << QStringList{"check", "--", "FILE", "--summary"};
    // FILE becomes the fixture theme here, which is no sound file, so this row compares how both
    // halves report a failure.
    QTest::newRow("sound decode of no VAG") << QStringList{"sound", "decode", "FILE", "DIR/out.wav"};
    QTest::newRow("sound, no such action") << QStringList{"sound", "play", "FILE", "DIR/out.wav"};
    QTest::newRow("--rate of decode") << QStringList{"sound", "decode", "--rate=8000", "FILE", "DIR/o.wav"};
    QTest::newRow("--rate out of range") << QStringList{"sound", "encode", "--rate", "100", "FILE", "DIR/o.vag"};
    QTest::newRow("too few arguments") << QStringList{"sound", "encode", "FILE"};
    QTest::newRow("--version") << QStringList{"-v"};
    QTest::newRow("info --json") << QStringList{"info", "--json", "FILE"};
}

// What p3t runs itself gives the same bytes and status as its half with Qt.
void TestCommands::sameWithQt() {
    QFETCH(QStringList, arguments);
    QTemporaryDir folder;
    const QString file = folder.filePath("fixture.p3t");
    QVERIFY(writeFixtureTheme(file.toStdString()));
    // Arguments are changed in place before both runs, "DIR/out.wav" becoming a path in the
    // temporary folder. Both runs then get the same paths, and messages that quote them can be
    // compared byte for byte.
    for (QString &argument : arguments)
        argument.replace("FILE", file).replace("DIR", folder.path());
    const cliResult plain = runCli(arguments);
    const cliResult with_qt = runCliWithQt(arguments);
    // Without this, two runs that both came back with a negative status would compare as equal.
    QVERIFY(plain.exit_code >= 0);
    QCOMPARE(plain.exit_code, with_qt.exit_code);
    QCOMPARE(plain.out, with_qt.out);
    QCOMPARE(plain.err, with_qt.err);
    // The JSON is written without Qt: it reads back into the same bytes from Qt.
    if (arguments.contains("--json"))
        QCOMPARE(QJsonDocument::fromJson(plain.out).toJson(QJsonDocument::Indented), plain.out);
}

void TestCommands::loadsQtOnlyForPictures_data() {
    QTest::addColumn<QStringList>("arguments");  // FILE stands for a theme, DIR for a folder
    QTest::addColumn<bool>("loads_qt");
    QTest::newRow("--version") << QStringList{"--version"} << false;
    QTest::newRow("overview") << QStringList{"help"} << false;
    QTest::newRow("info") << QStringList{"info", "FILE"} << false;
    QTest::newRow("info --json") << QStringList{"info", "--json", "FILE"} << false;
    QTest::newRow("check") << QStringList{"check", "--summary", "FILE", "FILE"} << false;
    QTest::newRow("sound decode") << QStringList{"sound", "decode", "FILE", "DIR/out.wav"} << false;
    QTest::newRow("sound encode") << QStringList{"sound", "encode", "--rate", "8000", "FILE", "DIR/out.vag"}
                                  << false;
    QTest::newRow("export") << QStringList{"export", "FILE", "DIR/export"} << true;
    // Help of one command is expected to load Qt although it handles no picture, unlike the
    // overview above.
    QTest::newRow("help of a command") << QStringList{"info", "--help"} << true;
}

// The dynamic loader's own record of the files it opened, for this run and any program
// that the run went on to.
void TestCommands::loadsQtOnlyForPictures() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, loads_qt);
    QTemporaryDir folder;
    const QString file = folder.filePath("fixture.p3t");
    QVERIFY(writeFixtureTheme(file.toStdString()));
    // The loader creates its record file but no folder for it, so the folder has to be there
    // before the run.
    QVERIFY(QDir(folder.path()).mkdir("record"));
    for (QString &argument : arguments)
        argument.replace("FILE", file).replace("DIR", folder.path());
    const QByteArray record = QFile::encodeName(folder.filePath("record/loader"));
    // The variables are set in the callback of the run. The loader adds a dot and the process id
    // to the name in LD_DEBUG_OUTPUT, which is why the folder is listed below instead of one file
    // being opened.
    const cliResult run = runCli(arguments, {}, [&record] {
        setenv("LD_DEBUG", "files", 1);
        setenv("LD_DEBUG_OUTPUT", record.constData(), 1);
    });
    // A failed run might stop before it loads anything and so pass a row that expects no Qt. The
    // sound rows are let off because the theme they are given is not a sound.
    QVERIFY2(run.exit_code == 0 || arguments.first() == "sound", run.err.constData());
    QByteArray loaded;
    for (const QFileInfo &entry : QDir(folder.filePath("record")).entryInfoList(QDir::Files)) {
        QFile part(entry.filePath());
        QVERIFY(part.open(QIODevice::ReadOnly));
        loaded += part.readAll();
    }
    // An empty record would satisfy all rows that expect no Qt; a program that ran must at least
    // have loaded the C library.
    QVERIFY2(loaded.contains("libc.so"), "the loader kept no record");
    // Core and Gui have to be loaded together or not at all, so linking just one of them to the
    // plain half fails the test.
    QCOMPARE(loaded.contains("libQt6Core"), loads_qt);
    QCOMPARE(loaded.contains("libQt6Gui"), loads_qt);
}

// The guiless main makes a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestCommands)
#include "test_commands.moc"
