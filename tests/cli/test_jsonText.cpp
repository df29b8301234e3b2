// SPDX-License-Identifier: MIT
#include "cli/jsonText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <cmath>
#include <limits>

// The JSON of `p3t info` is written without Qt; it has to be the bytes that Qt writes.
class TestJsonText : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls the slot whose name ends in _data first and then runs its partner once per
    // row, so both names of a pair have to change together.
    void textsAsQtWritesThem_data();
    void textsAsQtWritesThem();
    void bytesThatAreNoUtf8StayApart_data();
    void bytesThatAreNoUtf8StayApart();
    void numbersAsQtWritesThem_data();
    void numbersAsQtWritesThem();
    void layoutAsQtWritesIt();
};

void TestJsonText::textsAsQtWritesThem_data() {
    QTest::addColumn<QByteArray>("bytes");
    // The two bytes c3 ab are one character and have to pass through as they are; the slash is
    // there because some JSON writers escape it.
    QTest::newRow("plain") << QByteArray("Zo\xc3\xab Tester / 1");
    QTest::newRow("escapes") << QByteArray("\"\\\b\f\n\r\t");
    // The zero byte is added by count, since a QByteArray made from a plain literal ends at the
    // first zero byte and would lose what follows.
    QTest::newRow("controls and DEL") << QByteArray("\x01\x1f\x7f", 3) + QByteArray(1, '\0') + "end";
    // QString::fromUtf8 strips this mark only at the very start, so behind the "a" Qt keeps it and
    // can still serve as the reference.
    QTest::newRow("byte order mark later") << QByteArray("a\xef\xbb\xbf");
    QTest::newRow("four bytes") << QByteArray("\xf0\x9f\x98\x80");
}

void TestJsonText::textsAsQtWritesThem() {
    QFETCH(QByteArray, bytes);
    // The text is wrapped in an array because a QJsonDocument holds only an array or an object at
    // its top, so brackets, indent and final line break are compared too.
    jsonValue array = jsonValue::array();
    array.append(jsonValue::text(bytes.toStdString()));
    const QByteArray qt = QJsonDocument(QJsonArray{QString::fromUtf8(bytes)}).toJson(QJsonDocument::Indented);
    QCOMPARE(QByteArray::fromStdString(array.document()), qt);
}

// Qt writes every broken byte as U+FFFD and drops a leading byte order mark, so that the
// ids "\xff" and "\xfe" would look the same; each byte keeps an escape of its own instead.
void TestJsonText::bytesThatAreNoUtf8StayApart_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("written");  // inside the quotes
    // A broken byte becomes the escape for 0xDC00 plus its value: 0xff gives dcff. Valid UTF-8
    // decodes to no surrogate, so such an escape cannot be mistaken for a character of the text.
    QTest::newRow("0xff") << QByteArray("\xff") << QByteArray(R"(\udcff)");
    QTest::newRow("0xfe") << QByteArray("\xfe") << QByteArray(R"(\udcfe)");
    QTest::newRow("Latin-1 name") << QByteArray("caf\xe9.p3t") << QByteArray(R"(caf\udce9.p3t)");
    // 0x80 continues a sequence that was not begun, 0xc0 and 0xc1 could start only overlong forms,
    // and 0xf5 would lead past U+10FFFF.
    QTest::newRow("lone bytes") << QByteArray("\x80\xc0\xc1\xf5") << QByteArray(R"(\udc80\udcc0\udcc1\udcf5)");
    // e2 82 lacks its third byte and f0 9f 98 its fourth. Each byte of the stump gets its own
    // escape, and the bracket after the first stump must survive as plain text.
    QTest::newRow("cut short") << QByteArray("\xe2\x82(\xf0\x9f\x98")
                               << QByteArray(R"(\udce2\udc82(\udcf0\udc9f\udc98)");
    // These three bytes would decode to U+D800, a surrogate half, which UTF-8 does not allow.
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80z") << QByteArray(R"(\udced\udca0\udc80z)");
    QTest::newRow("overlong") << QByteArray("\xc0\xaf") << QByteArray(R"(\udcc0\udcaf)");
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << QByteArray(R"(\udcf4\udc90\udc80\udc80)");
    QTest::newRow("byte order mark first") << QByteArray("\xef\xbb\xbfname") << QByteArray(R"(\ufeffname)");
}

void TestJsonText::bytesThatAreNoUtf8StayApart() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, written);
    jsonValue array = jsonValue::array();
    array.append(jsonValue::text(bytes.toStdString()));
    // The expected bytes are spelled out by hand, with four spaces of indent and a closing line
    // break, because Qt's own output loses the difference being tested.
    QCOMPARE(QByteArray::fromStdString(array.document()), "[\n    \"" + written + "\"\n]\n");
}

void TestJsonText::numbersAsQtWritesThem_data() {
    QTest::addColumn<double>("value");
    // The values sit where the notation may change: around 2^53 (9007199254740992), past the
    // 64-bit integers, at small exponents, at the smallest subnormal 5e-324, and at NaN and
    // infinity, for which JSON has no number.
    const double cases[] = {0.5,
                            1.0 / 3,
                            28.0 / 44100,
                            2,
                            -0.0,
                            100000,
                            1e15,
                            9007199254740992.0,
                            9007199254740994.0,
                            1e16,
                            12345678901234568.0,
                            38231806447429279744.0,
                            1e-4,
                            1e-5,
                            0.0001234,
                            2.5e-7,
                            1e300,
                            5e-324,
                            -1.5,
                            std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity()};
    // Seventeen significant digits tell any two different doubles apart, so the neighbours ending
    // in 992 and 994 get different row names.
    for (const double value : cases)
        QTest::newRow(qPrintable(QString::number(value, 'g', 17))) << value;
}

void TestJsonText::numbersAsQtWritesThem() {
    QFETCH(double, value);
    jsonValue array = jsonValue::array();
    array.append(jsonValue::real(value));
    array.append(jsonValue::integer(std::int64_t(std::fmod(value, 1e18))));
    const QByteArray qt =
        QJsonDocument(QJsonArray{value, qint64(std::fmod(value, 1e18))}).toJson(QJsonDocument::Indented);
    QCOMPARE(QByteArray::fromStdString(array.document()), qt);
}

void TestJsonText::layoutAsQtWritesIt() {
    jsonValue inner = jsonValue::object();
    inner.insert("x", jsonValue::integer(1));
    jsonValue items = jsonValue::array();
    items.append(std::move(inner));
    // A default-made jsonValue stands for null, as the QJsonValue::Null in the expected array
    // shows.
    items.append(jsonValue());
    items.append(jsonValue::array());
    jsonValue document = jsonValue::object();
    // "b" goes in before "a" on purpose: QJsonObject keeps its keys sorted, so the document has to
    // come out by key and not in the order of insertion.
    document.insert("b", jsonValue::boolean(true));
    document.insert("a", std::move(items));
    document.insert("empty", jsonValue::object());
    document.insert("none", jsonValue::array());
    document.insert("b", jsonValue::boolean(false));  // replaces the first
    const QJsonObject qt{{"b", false},
                         {"a", QJsonArray{QJsonObject{{"x", 1}}, QJsonValue::Null, QJsonArray{}}},
                         {"empty", QJsonObject{}},
                         {"none", QJsonArray{}}};
    QCOMPARE(QByteArray::fromStdString(document.document()), QJsonDocument(qt).toJson(QJsonDocument::Indented));
}

// The guiless main starts a QCoreApplication, so no display is needed. The moc file is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestJsonText)
#include "test_jsonText.moc"
