// SPDX-License-Identifier: MIT
#include "cli/commands.h"
#include "tests/cli/fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>
#include <filesystem>

// Runs the built p3t program as a user would and checks what it prints, where it prints it and how
// it exits. Most tests are pairs: a _data slot fills a table of command lines and the slot of the
// same name runs once per row through the fixture's helpers. Exit code 0 goes with help and
// version text on standard output, 2 with a usage error on standard error. Other tests take their
// rows from commandTable(), so a command added there is checked without a change here. The last
// one reads the dynamic loader's record to see which runs load Qt.
class TestCommands : public QObject {
    Q_OBJECT

private slots:
    void overview_data();
    void overview();
    void version_data();
    void version();
    void commandHelp_data();
    void commandHelp();
    void usageErrors_data();
    void usageErrors();
    void outputThatCannotBeWritten();
    void argumentBytesUnchanged_data();
    void argumentBytesUnchanged();
    void partsTakeOnlyHandedCommands_data();
    void partsTakeOnlyHandedCommands();
    void everyCommandHasItsWork_data();
    void everyCommandHasItsWork();
    void documentedAsDeclared_data();
    void documentedAsDeclared();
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
    // The newline put in front ties each entry to the start of a line, so the same words inside
    // another line do not count.
    for (const char *line :
         {"  info    FILE [--json]", "  check   FILE... ", "  export  FILE DIR ", "  build   DIR OUT.p3t "})
        QVERIFY2(out.contains(QString("\n") + line), line);
}

void TestCommands::version_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("--version") << QStringList{"--version"};
    QTest::newRow("-v") << QStringList{"-v"};
    // Nothing after -v is judged: the unknown --frob would be a usage error in an info command
    // line, yet the version is printed with exit code 0.
    QTest::newRow("-v, whatever follows") << QStringList{"-v", "info", "--frob"};
}

void TestCommands::version() {
    QFETCH(QStringList, arguments);
    const cliResult run = runCli(arguments);
    QCOMPARE(run.exit_code, 0);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out, QByteArray("p3t " P3T_VERSION "\n"));
}

void TestCommands::commandHelp_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("usage");
    QTest::addColumn<QString>("argument");  // a line that the help must hold
    // Only the first entry spells out the tuple type; the braced entries after it take theirs from
    // it.
    for (const auto &[name, usage, argument] :
         {std::tuple<const char *, const char *, const char *>{"info", "FILE", "  --json "},
          {"check", "FILE...", "Exit status: 0 when there is none, 1 when there are some, 2 when FILE cannot be read;"},
          {"export", "FILE DIR", "  DIR         The folder to write into."},
          {"build", "DIR OUT", "  OUT         The theme to write (a .p3t file)."},
          // A long entry wraps within 79 columns, under its column.
          {"check", "FILE...",
           "  --summary   Prints one line per file instead: its name, then \"ok\", the number\n"
           "              of departures, or \"unreadable\" and why.\n"},
          // A second form of the arguments has a usage line of its own.
          {"diff", "OLD NEW", "   or: p3t diff [options] PATH OLD-FILE OLD-HEX OLD-MODE NEW-FILE NEW-HEX NEW-MODE\n"},
          {"sound", "ACTION IN OUT",
           "Options:\n  -h, --help   Shows this help.\n  --rate <HZ>  encode: the sample rate of the VAG, from 4000 to "
           "96000 (default:\n               IN's own rate, at most 48000).\n"}}) {
        const QString expected = QString("Usage: p3t %1 [options] %2\n").arg(name, usage);
        // The first twelve characters of the expected text keep rows of one command apart: the two
        // for check become "check Exit status:" and "check --summary".
        const QString row = QString(name) + " " + QString(argument).left(12).trimmed();
        QTest::newRow(qPrintable(row + ": --help")) << QStringList{name, "--help"} << expected << argument;
        // The lone "a" need not satisfy the command's argument count, as export wants two and
        // still shows its help. The same goes for the extra "x" in the last form.
        QTest::newRow(qPrintable(row + ": -h with arguments")) << QStringList{name, "a", "-h"} << expected << argument;
        QTest::newRow(qPrintable(row + ": help")) << QStringList{"help", name} << expected << argument;
        QTest::newRow(qPrintable(row + ": --help COMMAND")) << QStringList{"--help", name, "x"} << expected << argument;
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
    // With no command the overview goes to standard error with exit code 2, while "help" prints it
    // on standard output with 0.
    QTest::newRow("no command") << QStringList{} << "";
    QTest::newRow("unknown command") << QStringList{"frob", "x.p3t"}
                                     << "p3t: unknown command \"frob\"; run \"p3t help\"";
    QTest::newRow("help of an unknown command")
        << QStringList{"help", "frob"} << "p3t: unknown command \"frob\"; run \"p3t help\"";
    QTest::newRow("too few arguments") << QStringList{"export", "x.p3t"}
                                       << "p3t export: expects FILE DIR (see \"p3t export --help\")";
    QTest::newRow("too many arguments") << QStringList{"info", "a.p3t", "b.p3t"}
                                        << "p3t info: expects FILE [--json] (see \"p3t info --help\")";
    QTest::newRow("unknown option") << QStringList{"check", "--json", "x.p3t"}
                                    << "p3t check: Unknown option 'json' (see \"p3t check --help\")";
    // All unknown options are gathered into one message, by bare name: "--frob=1" is reported as
    // frob, without dashes or value.
    QTest::newRow("unknown options") << QStringList{"check", "--json", "x.p3t", "--frob=1"}
                                     << "p3t check: Unknown options: json, frob (see \"p3t check --help\")";
    // One dash starts a group of single letters, so "-sq" is two unknown options, s and q, and not
    // one named sq.
    QTest::newRow("short options, each a letter")
        << QStringList{"check", "-sq", "x.p3t"} << "p3t check: Unknown options: s, q (see \"p3t check --help\")";
    // The h in the group is valid, but the unknown x beside it wins, so an error comes out instead
    // of the help.
    QTest::newRow("a letter after -h") << QStringList{"info", "-hx", "x.p3t"}
                                       << "p3t info: Unknown option 'x' (see \"p3t info --help\")";
    QTest::newRow("an option of another command") << QStringList{"export", "--rate", "8000", "x.p3t", "d"}
                                                  << "p3t export: Unknown option 'rate' (see \"p3t export --help\")";
    // --help does not excuse a wrong option, although it does excuse wrong positional arguments
    // (see commandHelp_data).
    QTest::newRow("a wrong option before --help")
        << QStringList{"check", "--json", "--help"} << "p3t check: Unknown option 'json' (see \"p3t check --help\")";
    QTest::newRow("a value of a flag") << QStringList{"info", "--json=1", "x.p3t"}
                                       << "p3t info: Unexpected value after '--json' (see \"p3t info --help\")";
    QTest::newRow("no value at the end") << QStringList{"sound", "encode", "a.wav", "b.vag", "--rate"}
                                         << "p3t sound: Missing value after '--rate' (see \"p3t sound --help\")";
    // "--" ends the options and is no argument itself, so check is left with no FILE at all.
    QTest::newRow("-- and then nothing") << QStringList{"check", "--"}
                                         << "p3t check: expects FILE... (see \"p3t check --help\")";
    // diff has two forms, with two arguments or with seven; three fit neither, and the message
    // names the short form.
    QTest::newRow("neither two nor git's seven")
        << QStringList{"diff", "a", "b", "c"} << "p3t diff: expects OLD NEW (see \"p3t diff --help\")";
    // --rate takes the next word, a.wav, as its value. That leaves encode and b.vag, two arguments
    // where three are expected, so the count is what gets reported.
    QTest::newRow("an option value taking an argument")
        << QStringList{"sound", "encode", "--rate", "a.wav", "b.vag"}
        << "p3t sound: expects ACTION IN OUT (see \"p3t sound --help\")";
    // Checked by the sound command itself, once handed to p3t-sound.
    QTest::newRow("--rate of decode") << QStringList{"sound", "decode", "--rate=8000", "a.vag", "b.wav"}
                                      << "p3t sound: --rate is for encode, a whole number from 4000 to 96000 (see "
                                         "\"p3t sound --help\")";
    // 0x1f40 is 8000 in hexadecimal, which would be in range: the row shows that only decimal
    // digits pass as a whole number.
    QTest::newRow("--rate no number") << QStringList{"sound", "encode", "--rate=0x1f40", "a.wav", "b.vag"}
                                      << "p3t sound: --rate is for encode, a whole number from 4000 to 96000 (see "
                                         "\"p3t sound --help\")";
    QTest::newRow("no such action") << QStringList{"sound", "play", "a.vag", "b.wav"}
                                    << "p3t sound: the ACTION \"play\" is neither decode nor encode (see \"p3t sound "
                                       "--help\")";
}

void TestCommands::usageErrors() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const cliResult run = runCli(arguments);
    QCOMPARE(run.exit_code, 2);
    QCOMPARE(run.out, QByteArray());
    // An empty message stands for the overview, of which only the start is compared. Otherwise the
    // whole of standard error must be that one line, so a second message or a missing newline
    // fails too.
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
    // /dev/full opens normally and refuses each write with "no space left", so the failure shows
    // only once the output is written out. The theme itself is readable, hence exit code 1 and not
    // the 2 of a usage error.
    const cliResult run = runCli({"info", file}, "/dev/full");
    QCOMPARE(QString::fromUtf8(run.err), QString("p3t: standard output: cannot be written\n"));
    QCOMPARE(run.exit_code, 1);
}

void TestCommands::argumentBytesUnchanged_data() {
    QTest::addColumn<QStringList>("arguments");  // FILE stands for the theme, DIR for a folder
    QTest::newRow("run by p3t") << QStringList{"info", "--json", "FILE"};
    QTest::newRow("check after --") << QStringList{"check", "--", "FILE"};
    QTest::newRow("handed to p3t-pictures") << QStringList{"export", "FILE", "DIR/out"};
}

// A file's name is bytes, none of them UTF-8 here: they reach the command as they were
// given, through the hand-off too.
void TestCommands::argumentBytesUnchanged() {
    QFETCH(QStringList, arguments);
    QTemporaryDir folder;
    // Byte 0xe8 would open a three-byte sequence in UTF-8, but "m" follows, and 0xff occurs
    // nowhere in UTF-8. Each hex escape ends at the next character, since neither "m" nor "." is a
    // hex digit.
    const QByteArray name = QFile::encodeName(folder.path()) + "/th\xe8me\xff.p3t";
    QVERIFY(writeFixtureTheme(name.toStdString()));
    // QProcess would take the arguments as text: a shell puts the bytes together.
    QStringList words;
    // FILE becomes a double-quoted word, so that the shell expands $1 and the printf calls; octal
    // 350 and 377 are the bytes 0xe8 and 0xff. The other words are single-quoted and reach the
    // program unexpanded.
    for (const QString &argument : arguments)
        words << (argument == "FILE" ? "\"$1/th$(printf '\\350')me$(printf '\\377').p3t\""
                                     : "'" + QString(argument).replace("DIR", folder.path()) + "'");
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    // After -c and its script, sh takes the next word as $0, here the program, and the one after
    // as $1, the folder. With exec the program replaces the shell, so the exit code read below is
    // its own.
    process.start("/bin/sh", {"-c", "exec \"$0\" " + words.join(' '), cliProgram(), folder.path()});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.readAllStandardError(), QByteArray());
    QCOMPARE(process.exitCode(), 0);
    // Only export writes anything; its theme.json shows that the program behind the hand-off
    // opened the theme under its byte name.
    if (arguments.first() == "export")
        QVERIFY(QFile::exists(folder.filePath("out/theme.json")));
    QVERIFY(std::filesystem::remove(name.constData()));  // which QTemporaryDir cannot name
}

void TestCommands::partsTakeOnlyHandedCommands_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("an ordinary command line") << QStringList{"export", "x.p3t", "out"};
    QTest::newRow("no word for an option") << QStringList{"--checked-by-p3t", "sound", "decode", "a.vag", "b.wav"};
    // The leading word alone opens nothing: export needs FILE and DIR, and with only one of them
    // the part still refuses.
    QTest::newRow("a wrong count") << QStringList{"--checked-by-p3t", "export", "x.p3t"};
}

// The parts that p3t starts run only what p3t checked and handed over.
void TestCommands::partsTakeOnlyHandedCommands() {
    QFETCH(QStringList, arguments);
    const cliResult run = runCliWithQt(arguments);
    QCOMPARE(run.exit_code, 2);
    // Only the end of the message is compared, so the test does not depend on what stands before
    // the colon.
    QVERIFY2(run.err.endsWith(": is a part of p3t that runs only what p3t hands it; run \"p3t help\"\n"),
             run.err.constData());
    QCOMPARE(run.out, QByteArray());
}

void TestCommands::everyCommandHasItsWork_data() {
    QTest::addColumn<QStringList>("arguments");
    for (const commandEntry &command : commandTable()) {
        QStringList arguments{command.name};
        // As many arguments as the table declares get the command past the count check, so the
        // refusal has to come from a later step.
        for (std::size_t i = 0; i < command.positional.size(); ++i)
            arguments << "/nonexistent/p3t-argument";
        QTest::newRow(command.name) << arguments;
    }
}

// Each command of the table reaches its work in the program of its part, which refuses the
// missing file in its own words.
void TestCommands::everyCommandHasItsWork() {
    QFETCH(QStringList, arguments);
    const cliResult run = runCli(arguments);
    // Greater than 0 also rules out -1, the result of a run that crashed, timed out or never
    // started.
    QVERIFY2(run.exit_code > 0 && !run.err.isEmpty(), run.err.constData());
    // Either of these two messages would mean that the command was lost on its way: the part does
    // not know it, or the part's program did not start.
    QVERIFY2(!run.err.contains("is no command of this part"), run.err.constData());
    QVERIFY2(!run.err.contains("cannot be started"), run.err.constData());
}

void TestCommands::documentedAsDeclared_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("options");
    for (const commandEntry &command : commandTable()) {
        QStringList options;
        // The table holds option names without dashes; they are added here to match the spelling
        // in the completion script.
        for (const optionEntry &option : command.options)
            options << QString("--") + option.name;
        QTest::newRow(command.name) << QString(command.name) << options;
    }
}

// The manual page and the bash completion name every command of the table with its options,
// and the completion offers no option that the command does not take.
void TestCommands::documentedAsDeclared() {
    QFETCH(QString, command);
    QFETCH(QStringList, options);
    QFile manual(P3T_SOURCE_DIR "/data/p3t.1");
    QFile completion(P3T_SOURCE_DIR "/data/p3t.bash-completion");
    QVERIFY(manual.open(QIODevice::ReadOnly) && completion.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(manual.readAll());
    const QString script = QString::fromUtf8(completion.readAll());
    // The multiline option lets ^ match at each line start, and \b ends the name, so a longer word
    // that merely begins with the command's name is not taken for it.
    QVERIFY2(page.contains(QRegularExpression("^\\.B p3t " + command + "\\b", QRegularExpression::MultilineOption)),
             "no synopsis in the manual page");
    // Without a match captured(1) is empty, so a script that lost its list fails on the next line.
    const QRegularExpressionMatch commands = QRegularExpression("local commands=\"([^\"]*)\"").match(script);
    QVERIFY(commands.captured(1).split(' ').contains(command));
    QStringList offered;
    // Matches a case branch of the script that offers words starting with a dash. From a line
    // like: a | b) COMPREPLY=($(compgen -W "--x --help" the first group takes "a | b" and the
    // second "--x --help". A branch that offers only file names or plain words is passed over.
    const QRegularExpression offer("^\\s*([a-z |]+)\\) COMPREPLY=\\(\\$\\(compgen -W \"(-[^\"]*)\"",
                                   QRegularExpression::MultilineOption);
    // A later branch naming the command replaces what an earlier one offered; with no branch the
    // list stays empty, which is right only for a command without options.
    for (const QRegularExpressionMatch &line : offer.globalMatch(script))
        if (line.captured(1).split(" | ").contains(command))
            offered = line.captured(2).split(' ');
    // --help and the "--" that ends the options are no entries of the table's options, so they are
    // taken out before comparing.
    offered.removeAll("--help");
    offered.removeAll("--");
    // Lists are equal only in the same order, so the script must offer the options in the order of
    // the table.
    QCOMPARE(offered, options);
    // The manual page writes a literal dash as \-, so "--json" is searched for as "\-\-json".
    for (const QString &option : options)
        QVERIFY2(page.contains(QString(option).replace("-", "\\-")), qPrintable(option));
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
    QTest::newRow("sound encode") << QStringList{"sound", "encode", "--rate", "8000", "FILE", "DIR/out.vag"} << false;
    QTest::newRow("export") << QStringList{"export", "FILE", "DIR/export"} << true;
    QTest::newRow("help of a command") << QStringList{"info", "--help"} << false;
    QTest::newRow("help of sound") << QStringList{"sound", "--help"} << false;
    // Help for export loads no Qt although export itself does: p3t answers it before handing
    // anything over.
    QTest::newRow("help of export") << QStringList{"export", "--help"} << false;
    QTest::newRow("help export") << QStringList{"help", "export"} << false;
    QTest::newRow("help of render") << QStringList{"render", "--help"} << false;
    QTest::newRow("help of diff") << QStringList{"diff", "--help"} << false;
    // The option decides here, not only the command: plain info and info --json do without Qt.
    QTest::newRow("info --text") << QStringList{"info", "--text", "FILE"} << true;
    // The argument count is checked before the hand-off, so this export ends without starting the
    // part that has Qt.
    QTest::newRow("a usage error of export") << QStringList{"export", "FILE"} << false;
}

// The dynamic loader's own record of the files it opened, for this run and any program
// that the run went on to.
void TestCommands::loadsQtOnlyForPictures() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, loads_qt);
    QTemporaryDir folder;
    const QString file = folder.filePath("fixture.p3t");
    QVERIFY(writeFixtureTheme(file.toStdString()));
    // A folder of its own for the loader's files, since everything in it is read back below; the
    // theme and the exported files must not get in.
    QVERIFY(QDir(folder.path()).mkdir("record"));
    // Placeholders may be part of a word: "DIR/out.wav" becomes a path inside the temporary
    // folder.
    for (QString &argument : arguments)
        argument.replace("FILE", file).replace("DIR", folder.path());
    const QByteArray record = QFile::encodeName(folder.filePath("record/loader"));
    // Set in the child, the variables leave the test's own environment alone. They must be there
    // before the program starts, because the loader reads them at startup, and they are inherited
    // by whatever the program starts in turn.
    const cliResult run = runCli(arguments, {}, [&record] {
        setenv("LD_DEBUG", "files", 1);
        setenv("LD_DEBUG_OUTPUT", record.constData(), 1);
    });
    // No sound file to read, or a usage error.
    const bool refused = arguments.first() == "sound" || arguments == QStringList({"export", file});
    QVERIFY2(run.exit_code == 0 || refused, run.err.constData());
    QByteArray loaded;
    // The loader adds the process id to the name it was given, so the files cannot be named
    // beforehand and the whole folder is read.
    for (const QFileInfo &entry : QDir(folder.filePath("record")).entryInfoList(QDir::Files)) {
        QFile part(entry.filePath());
        QVERIFY(part.open(QIODevice::ReadOnly));
        loaded += part.readAll();
    }
    // Without this check an empty record would let each row that expects no Qt pass.
    QVERIFY2(loaded.contains("libc.so"), "the loader kept no record");
    // Core and Gui are checked separately: a row without Qt may load neither, a row with Qt must
    // load both.
    QCOMPARE(loaded.contains("libQt6Core"), loads_qt);
    QCOMPARE(loaded.contains("libQt6Gui"), loads_qt);
}

// Sets up a core application only; the tests start programs and read files, so no display is
// needed.
QTEST_GUILESS_MAIN(TestCommands)
#include "test_commands.moc"
