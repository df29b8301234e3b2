// SPDX-License-Identifier: MIT
#include "tests/cli/fixture.h"
#include "theme/p3t.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Whatever reaches the terminal from a theme, a file name or a library passes one escaper:
// controls that reorder or break what a terminal shows would make "safe\u202egnp.exe" read
// as "safeexe.png", or forge a line.
class TestTerminalText : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        QVERIFY(writeFixtureTheme(path("fixture.p3t").toStdString()));
    }
    void reorderingControlsAreEscaped_data();
    void reorderingControlsAreEscaped();
    void checkEscapesTheFileName();
    void longTextsAreCut();

private:
    QString path(const QString &name) const { return folder_.filePath(name); }
    QTemporaryDir folder_;
};

void TestTerminalText::reorderingControlsAreEscaped_data() {
    QTest::addColumn<uint>("code");
    for (const uint code : {0x202au, 0x202bu, 0x202cu, 0x202du, 0x202eu, 0x2066u, 0x2067u, 0x2068u, 0x2069u, 0x200eu,
                            0x200fu, 0x061cu, 0x2028u, 0x2029u})
        QTest::newRow(qPrintable(QString("U+%1").arg(code, 4, 16, QLatin1Char('0')).toUpper())) << code;
}

void TestTerminalText::reorderingControlsAreEscaped() {
    QFETCH(uint, code);
    const QByteArray raw = QString(QChar(char16_t(code))).toUtf8();
    const QByteArray escaped = QString("\\u%1").arg(code, 4, 16, QLatin1Char('0')).toLatin1();
    const QString tag = QString::number(code, 16);

    // A theme's text in `info`.
    p3tTheme theme;
    QCOMPARE(p3tRip(path("fixture.p3t").toStdString(), theme), 0);
    theme.infotable.info.name = ("safe" + raw + "gnp.exe").toStdString();
    const QString file = path("text-" + tag + ".p3t");
    QCOMPARE(p3tBuild(file.toStdString(), theme), 0);
    const cliResult info = runCli({"info", file});
    QCOMPARE(info.exit_code, 0);
    QVERIFY(!info.out.contains(raw));
    QVERIFY2(info.out.contains("  name        \"safe" + escaped + "gnp.exe\"\n"), info.out.constData());

    // A file name in check's message.
    const QString missing = path("x" + QString(QChar(char16_t(code))) + ".p3t");
    const cliResult check = runCli({"check", missing});
    QCOMPARE(check.exit_code, 2);
    QVERIFY(!check.err.contains(raw));
    QVERIFY2(check.err.startsWith("p3t: " + QFile::encodeName(path("x")) + escaped + ".p3t: "), check.err.constData());
    QCOMPARE(check.err.count('\n'), 1);

    // A library's message: Qt's picture reader quotes the broken colour of an XPM.
    const QString built = path("build-" + tag);
    QVERIFY(QDir().mkpath(built));
    QFile manifest(built + "/theme.json");
    QVERIFY(manifest.open(QIODevice::WriteOnly) && manifest.write(R"({"icon": [{"id": "i", "src": "i.xpm"}]})") > 0);
    manifest.close();
    QFile xpm(built + "/i.xpm");
    QVERIFY(xpm.open(QIODevice::WriteOnly));
    xpm.write("/* XPM */\nstatic char *x[] = {\n\"2 2 1 1\",\n\"a z" + raw + "q\",\n\"aa\",\n\"aa\"};\n");
    xpm.close();
    const cliResult build = runCli({"build", built, path("out-" + tag + ".p3t")});
    QCOMPARE(build.exit_code, 1);
    QVERIFY(!build.err.contains(raw));
    // The decoder's own words around the colour it could not read, escaped.
    QVERIFY2(
        build.err.contains("(the decoder says: XPM color ") && build.err.endsWith(" is missing: z" + escaped + "q)\n"),
        build.err.constData());
    QCOMPARE(build.err.count('\n'), 1);  // no bare line of the library's own
}

// The name of a file that cannot be read is a text from anywhere like any other.
void TestTerminalText::checkEscapesTheFileName() {
    const QString name = path("a\x1b[2J\nb.p3t");
    QFile empty(name);
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    const QByteArray shown = QFile::encodeName(path("a")) + "\\x1b[2J\\nb.p3t";
    for (const QStringList &arguments : {QStringList{"check", name}, QStringList{"check", name, name}}) {
        const cliResult run = runCli(arguments);
        QCOMPARE(run.exit_code, 2);
        QVERIFY(!run.err.contains('\x1b'));
        QVERIFY2(run.err.startsWith("p3t: " + shown + ": "), run.err.constData());
    }
    const cliResult summary = runCli({"check", "--summary", name});
    QVERIFY2(summary.out.startsWith(shown + ": unreadable: "), summary.out.constData());
}

// A 1 MB name would print as one line of 2 MB.
void TestTerminalText::longTextsAreCut() {
    p3tTheme theme;
    QCOMPARE(p3tRip(path("fixture.p3t").toStdString(), theme), 0);
    theme.infotable.info.name = std::string(1 << 20, '\x01');
    const QString file = path("long.p3t");
    QCOMPARE(p3tBuild(file.toStdString(), theme), 0);
    const cliResult run = runCli({"info", file});
    QCOMPARE(run.exit_code, 0);
    const QList<QByteArray> lines = run.out.split('\n');
    const auto name =
        std::find_if(lines.begin(), lines.end(), [](const QByteArray &line) { return line.startsWith("  name "); });
    QVERIFY(name != lines.end());
    // 1024 escapes of four bytes fill the 4 KiB; the other 1047552 bytes are counted.
    QVERIFY2(name->endsWith("\\x01\\x01... (1047552 of 1048576 bytes left out)\""), name->right(80).constData());
    for (const QByteArray &line : lines)
        QVERIFY(line.size() < 4200);
}

QTEST_GUILESS_MAIN(TestTerminalText)
#include "test_terminalText.moc"
