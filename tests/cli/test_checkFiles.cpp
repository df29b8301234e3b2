// SPDX-License-Identifier: MIT
#include "tests/cli/fixture.h"
#include "tests/support/support.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
// Runs the check command over several files at once and compares its output and exit status. Each
// test builds a checkFolder, calls make() to write one file of each kind, and passes their paths
// to runCli in some order. The expected texts are spelled out in full, so a change in the
// program's wording or in the stream it writes to shows up here.
constexpr int file_count = 1000;

// The three kinds of file a check meets: clean, with a departure, and not a theme at all.
struct checkFolder {
    // Deletes the folder with everything in it when the checkFolder goes, so the object must
    // outlive the runs that use its files.
    QTemporaryDir dir;
    QString clean, departing, unreadable;

    // Must succeed before the three files are used, as the paths are empty until then.
    bool make() {
        clean = dir.filePath("clean.p3t");
        departing = dir.filePath("departing.p3t");
        unreadable = dir.filePath("unreadable.p3t");
        if (!writeFixtureTheme(clean.toStdString()))
            return false;
        byteVector bytes = readBytes(clean.toStdString());
        // The version is a four-byte number at offset 4 with its lowest byte last, so byte 7 turns
        // 0x110 into 0x111.
        bytes[7] = 0x11;  // format_version 0x111 where the writer stores 0x110
        // 46 characters three times make 138 bytes, so the file is turned down for how it begins
        // and not for being short.
        const QByteArray words = QByteArray("not a theme, though long enough for a header. ").repeated(3);
        QFile text(unreadable);
        return writeBytes(departing.toStdString(), bytes) && text.open(QIODevice::WriteOnly) &&
               text.write(words) == words.size();
    }
    // `count` copies of `source`, named in an order that a sort would not keep.
    QStringList copies(const QString &source, int count, const QString &stem) {
        QStringList names;
        for (int i = 0; i < count; ++i) {
            // With a count of 1000 the numbers run 0, 919, 838, 757 and so on. 7919 shares no
            // factor with 1000, so no number comes twice.
            const QString name = dir.filePath(QStringLiteral("%1-%2.p3t").arg(stem).arg((i * 7919) % count));
            // QFile::copy does not overwrite, so a name that came up before is used again as it
            // is. A failed copy returns an empty list, which the caller notices by its size.
            if (!QFile::exists(name) && !QFile::copy(source, name))
                return {};
            names << name;
        }
        return names;
    }
};
}  // namespace

class TestCheckFiles : public QObject {
    Q_OBJECT

private slots:
    // A thousand files: one summary line each, in the order given, and the worst status.
    void thousandFilesInArgumentOrder() {
        checkFolder folder;
        QVERIFY(folder.make());
        QStringList files = folder.copies(folder.clean, file_count, "theme");
        QCOMPARE(files.size(), file_count);
        // Both stand well inside the list, with clean files after them, so the check has to carry
        // on past a bad file and remember the worst status.
        const int departing_at = 517, unreadable_at = 998;
        files[departing_at] = folder.departing;
        files[unreadable_at] = folder.unreadable;

        const cliResult run = runCli(QStringList{"check", "--summary"} + files);
        QCOMPARE(run.exit_code, 2);
        // With --summary an unreadable file is reported on standard output along with the others,
        // and standard error stays empty.
        QCOMPARE(run.err, QByteArray());
        const QStringList lines = QString::fromUtf8(run.out).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), file_count);
        for (int i = 0; i < file_count; ++i) {
            QString expected = files[i] + ": ok";
            if (i == departing_at)
                expected = files[i] + ": 1 departure";
            if (i == unreadable_at)
                expected = files[i] + ": unreadable: is not a theme file (it does not begin with \"P3TF\")";
            QCOMPARE(lines[i], expected);
        }
    }

    // The exit status is the worst of the files', wherever that file stands.
    void worstStatus_data() {
        QTest::addColumn<QStringList>("kinds");  // c clean, d departing, u unreadable
        QTest::addColumn<int>("status");
        QTest::newRow("all clean") << QStringList{"c", "c", "c"} << 0;
        QTest::newRow("one departs") << QStringList{"c", "d", "c"} << 1;
        QTest::newRow("the first unreadable") << QStringList{"u", "d", "c"} << 2;
        QTest::newRow("the last unreadable") << QStringList{"d", "c", "u"} << 2;
    }
    void worstStatus() {
        QFETCH(QStringList, kinds);
        QFETCH(int, status);
        checkFolder folder;
        QVERIFY(folder.make());
        QStringList files;
        // The same path may be passed several times, as in the row of three clean files.
        for (const QString &kind : kinds)
            files << (kind == "c" ? folder.clean : kind == "d" ? folder.departing : folder.unreadable);
        QCOMPARE(runCli(QStringList{"check", "--summary"} + files).exit_code, status);
        // --quiet takes away text but not the status: a departure still gives 1.
        QCOMPARE(runCli(QStringList{"check", "--quiet"} + files).exit_code, status);
    }

    // Without --summary each departure names its file once there are several; --quiet
    // leaves only the files that cannot be read.
    void severalFiles_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("departures_shown");
        QTest::newRow("plain") << QStringList{} << true;
        QTest::newRow("--quiet") << QStringList{"--quiet"} << false;
        QTest::newRow("--summary --quiet") << QStringList{"--summary", "--quiet"} << false;
    }
    void severalFiles() {
        QFETCH(QStringList, options);
        QFETCH(bool, departures_shown);
        checkFolder folder;
        QVERIFY(folder.make());
        const bool summary = options.contains("--summary");
        const cliResult run =
            runCli(QStringList{"check"} + options + QStringList{folder.departing, folder.unreadable, folder.clean});
        QCOMPARE(run.exit_code, 2);
        // 0x00000004 is the offset of the version field that make() altered in its last byte.
        const QString departure =
            folder.departing + ": 0x00000004: format_version is 0x111 where the writer stores 0x110\n";
        const QString reason = "is not a theme file (it does not begin with \"P3TF\")\n";
        if (summary) {
            // The summary line for the departing file is missing because the row with --summary
            // also has --quiet; the clean file has no line either.
            QCOMPARE(QString::fromUtf8(run.out), folder.unreadable + ": unreadable: " + reason);
            QCOMPARE(run.err, QByteArray());
        } else {
            QCOMPARE(QString::fromUtf8(run.out), departures_shown ? departure : QString());
            // Without --summary the reason goes to standard error, behind the program's name.
            QCOMPARE(QString::fromUtf8(run.err), "p3t: " + folder.unreadable + ": " + reason);
        }
    }

    // After "--", a name that begins with "-" is a file, not an option.
    void dashDashEndsOptions() {
        checkFolder folder;
        QVERIFY(folder.make());
        const QString odd = folder.dir.filePath("-odd.p3t");
        QVERIFY(QFile::copy(folder.departing, odd));
        // The program inherits this folder, so the file can be named without a path; with one in
        // front, the argument would no longer begin with "-".
        QVERIFY(QDir::setCurrent(folder.dir.path()));
        const cliResult refused = runCli({"check", "--summary", "-odd.p3t"});
        QCOMPARE(refused.exit_code, 2);
        QVERIFY2(refused.err.startsWith("p3t check: Unknown option"), refused.err.constData());
        // The first --summary is still an option. The one after "--" is a file name, and as no
        // such file exists it is reported as unreadable, which makes the status 2.
        const cliResult run = runCli({"check", "--summary", "--", "-odd.p3t", "--summary"});
        QCOMPARE(QString::fromUtf8(run.out),
                 QString("-odd.p3t: 1 departure\n--summary: unreadable: cannot be opened for reading: no such file\n"));
        QCOMPARE(run.exit_code, 2);
        // No files at all is a usage error with status 2, not an empty check that succeeds.
        const cliResult none = runCli({"check", "--summary"});
        QCOMPARE(QString::fromUtf8(none.err), QString("p3t check: expects FILE... (see \"p3t check --help\")\n"));
        QCOMPARE(none.exit_code, 2);
    }
};

QTEST_GUILESS_MAIN(TestCheckFiles)
#include "test_checkFiles.moc"
