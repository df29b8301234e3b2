// SPDX-License-Identifier: MIT
#include "theme/plainFile.h"
#include "theme/reasons.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// What the plain-file reader refuses, and the kind each refusal has: callers choose
// their messages by the kind.
class TestPlainFile : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the rows, and a failed QVERIFY here skips them. The file
    // "five" holds exactly five bytes, the boundary that the limits 5 and 4 in the table test.
    void initTestCase() {
        QVERIFY(folder_.isValid());
        QFile file(path("five"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("12345") == 5);
        file.close();
        QVERIFY(QDir(folder_.path()).mkdir("folder"));
        // Nothing ever opens the pipe for writing, so a plain blocking open for reading would hang
        // the test instead of failing it.
        QVERIFY(mkfifo(path("pipe").toLocal8Bit().constData(), 0600) == 0);
        QVERIFY(QFile::link(path("five"), path("link")));
    }

    void refusals_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<std::uint64_t>("limit");
        QTest::addColumn<bool>("follow_links");
        QTest::addColumn<bool>("read");
        // The two rows that read carry the kind "invalid" only to fill the column; refusals()
        // returns before it compares kinds for them.
        QTest::addColumn<p3tErrorKind>("kind");
        using enum p3tErrorKind;
        QTest::newRow("a plain file") << "five" << std::uint64_t(5) << false << true << invalid;
        QTest::newRow("a link followed") << "link" << std::uint64_t(5) << true << true << invalid;
        QTest::newRow("missing") << "gone" << std::uint64_t(5) << true << false << missing;
        QTest::newRow("a folder") << "folder" << std::uint64_t(5) << true << false << folder;
        QTest::newRow("a pipe") << "pipe" << std::uint64_t(5) << true << false << notPlainFile;
        QTest::newRow("a link refused") << "link" << std::uint64_t(5) << false << false << notPlainFile;
        // The limit is inclusive: 5 bytes pass under limit 5 in the first row and are refused here
        // under 4.
        QTest::newRow("over the limit") << "five" << std::uint64_t(4) << false << false << tooLarge;
    }
    void refusals() {
        QFETCH(QString, name);
        QFETCH(std::uint64_t, limit);
        QFETCH(bool, follow_links);
        QFETCH(bool, read);
        QFETCH(p3tErrorKind, kind);
        const std::string file = path(name).toStdString();
        // The vector starts with one byte so that the later empty() check proves a refused read
        // clears it.
        std::vector<std::uint8_t> bytes{9};
        const p3tStatus got = readPlainFile(file, limit, follow_links, bytes);
        // The buffer overload has the opposite rule on failure: these four bytes must survive a
        // refusal, while a successful read replaces them with five.
        p3tBuffer payload = p3tBuffer::copyOf(reinterpret_cast<const std::uint8_t *>("kept"), 4);
        const p3tStatus into_payload = readPlainFile(file, limit, follow_links, payload);
        QCOMPARE(got.ok(), read);
        QCOMPARE(into_payload.ok(), read);
        if (read) {
            QCOMPARE(bytes, std::vector<std::uint8_t>({'1', '2', '3', '4', '5'}));
            QCOMPARE(payload.size, 5u);
            return;
        }
        QCOMPARE(got.error().kind, kind);
        QCOMPARE(into_payload.error().kind, kind);
        QCOMPARE(got.error().file, file);
        QVERIFY(!reasonText(got.error().reason).empty());
        QVERIFY(bytes.empty());
        QCOMPARE(payload.size, 4u);  // left as it was
        // Opening alone refuses the same, except for the size.
        if (kind != p3tErrorKind::tooLarge)
            QCOMPARE(checkPlainFile(file, follow_links).error().kind, kind);
    }

private:
    QString path(const QString &name) const { return folder_.filePath(name); }
    // The folder and all that initTestCase made in it are removed when the test object is
    // destroyed.
    QTemporaryDir folder_;
};

// The Q_OBJECT class is defined in a .cpp file, so its moc output has to be included below, after
// the class.
QTEST_APPLESS_MAIN(TestPlainFile)
#include "test_plainFile.moc"
