// SPDX-License-Identifier: MIT
#include "media/reasons.h"
#include "theme/p3t.h"
#include "theme/plainFile.h"
#include "theme/reasons.h"

#include <QtTest>

#include <cerrno>

Q_DECLARE_METATYPE(p3tMessage)

// A reason is worded from its id and values alike by p3t (English) and by the window
// (through the translator, here none): the same words either way.
class TestReasons : public QObject {
    Q_OBJECT

private slots:
    void wording_data() {
        QTest::addColumn<p3tMessage>("reason");
        QTest::addColumn<QString>("english");
        using enum p3tReason;
        QTest::newRow("no values") << p3tMessage(noSuchFile) << "no such file";
        QTest::newRow("values in order") << p3tMessage(rateRefused, {"1", "4000", "96000"})
                                         << "a rate of 1 Hz cannot be used; choose one from 4000 to 96000 Hz";
        QTest::newRow("count and a reason within")
            << p3tMessage(lasts, {p3tMessage(minutes, {}, 10)}, 700)
            << "it lasts 700 seconds, longer than the 10 minutes a sound may last";
        QTest::newRow("the system's words within")
            << p3tMessage(cannotBeWritten, {systemMessage(ENOSPC)})
            << "cannot be written: " + QString::fromStdString(systemReason(ENOSPC));
        QTest::newRow("four values, one holding a marker")
            << p3tMessage(numbersShape, {"icon[%2]", "[x, y]", "0", "9"})
            << "\"icon[%2]\" must be [x, y], each a whole number from 0 to 9";
        QTest::newRow("a status unknown to the reader") << p3tStatusReason(77) << "cannot be read (status 77)";
        QTest::newRow("another library's words") << p3tMessage(said, {"libsndfile: %1 50%"}) << "libsndfile: %1 50%";
    }
    void wording() {
        QFETCH(p3tMessage, reason);
        QFETCH(QString, english);
        QCOMPARE(QString::fromStdString(reasonText(reason)), english);
        QCOMPARE(windowReason(reason), english);
    }

    // The reader's statuses keep their words: p3t prints them, and the window words them
    // by the same ids.
    void statusWords() {
        QCOMPARE(p3tStatusText(p3tShortIdTable), std::string("its id table is cut short"));
        QCOMPARE(windowStatusText(p3tNotATheme), QString("is not a theme file (it does not begin with \"P3TF\")"));
    }

    // Failures compare by what they say, not by their words: two alike ones are equal,
    // another errno is not.
    void reasonsCompareByIdAndValues() {
        const p3tMessage full(p3tReason::cannotBeWritten, {systemMessage(ENOSPC)});
        QCOMPARE(full, p3tMessage(p3tReason::cannotBeWritten, {systemMessage(ENOSPC)}));
        QVERIFY(!(full == p3tMessage(p3tReason::cannotBeWritten, {systemMessage(EACCES)})));
        QVERIFY(!(full == p3tMessage(p3tReason::cannotBeRead, {systemMessage(ENOSPC)})));
    }
};

QTEST_GUILESS_MAIN(TestReasons)
#include "test_reasons.moc"
