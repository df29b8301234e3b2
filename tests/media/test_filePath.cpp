// SPDX-License-Identifier: MIT
#include "media/filePath.h"

#include <QtTest>

// A file name is bytes; the texts that stand for it in Qt give back exactly those bytes,
// and show them without a replacement character that two names would share.
class TestFilePath : public QObject {
    Q_OBJECT

private slots:
    void namesKeepTheirBytes_data();
    void namesKeepTheirBytes();
};

void TestFilePath::namesKeepTheirBytes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << QByteArray("/tmp/theme.p3t") << QString("/tmp/theme.p3t");
    QTest::newRow("UTF-8") << QByteArray("Zo\xc3\xab/\xe6\x97\xa5.p3t")
                           << QString::fromUtf8("Zo\xc3\xab/\xe6\x97\xa5.p3t");
    QTest::newRow("Latin-1") << QByteArray("caf\xe9.p3t") << QString("caf\\xe9.p3t");
    QTest::newRow("0xff and 0xfe") << QByteArray("\xff\xfe") << QString("\\xff\\xfe");
    QTest::newRow("cut short") << QByteArray("a\xe2\x82") << QString("a\\xe2\\x82");
    QTest::newRow("surrogate in UTF-8 form") << QByteArray("\xed\xb3\xa9") << QString("\\xed\\xb3\\xa9");
    QTest::newRow("four bytes beside a stray one")
        << QByteArray("\xf0\x9f\x98\x80\xe9") << QString::fromUtf8("\xf0\x9f\x98\x80") + "\\xe9";
}

void TestFilePath::namesKeepTheirBytes() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    const std::string name = bytes.toStdString();
    QCOMPARE(filePathBytes(filePathText(name)), name);
    QCOMPARE(filePathShown(name), shown);
    // A name chosen in a dialog is a text already.
    QCOMPARE(filePathBytes(QString::fromUtf8("Zo\xc3\xab")), std::string("Zo\xc3\xab"));
}

QTEST_GUILESS_MAIN(TestFilePath)
#include "test_filePath.moc"
