#include "tests/support/support.h"
#include "theme/diagnostics.h"
#include "theme/gim.h"

#include <QtTest>

#include <zlib.h>

#include <random>

namespace {
// A stream of `plain_size` zero bytes made in pieces, so that a huge output costs little memory.
byteVector zeroStream(std::uint64_t plain_size) {
    z_stream stream{};
    deflateInit(&stream, 9);
    byteVector out;
    std::vector<std::uint8_t> zeros(1 << 20, 0), chunk(1 << 16);
    std::uint64_t left = plain_size;
    int flush = Z_NO_FLUSH;
    do {
        const std::uint64_t piece = std::min<std::uint64_t>(left, zeros.size());
        left -= piece;
        flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        stream.next_in = zeros.data();
        stream.avail_in = uInt(piece);
        do {
            stream.next_out = chunk.data();
            stream.avail_out = uInt(chunk.size());
            deflate(&stream, flush);
            out.insert(out.end(), chunk.data(), chunk.data() + (chunk.size() - stream.avail_out));
        } while (stream.avail_out == 0);
    } while (flush != Z_FINISH);
    deflateEnd(&stream);
    return out;
}
}  // namespace

class TestGim : public QObject {
    Q_OBJECT

private slots:
    void compressedStreamStartsLikeLevelNineAndInflatesBack();
    void noiseDoesNotFitIntoItsOwnSize();
    void noiseFitsIntoTheBound();
    void inflateGrowsUntilTheStreamFits();
    void damagedStreamsFail_data();
    void damagedStreamsFail();
    void inflateStopsAtTheCeiling();
};

void TestGim::compressedStreamStartsLikeLevelNineAndInflatesBack() {
    const byteVector zeros(4096, 0);
    byteVector stream(4096);
    const int length = compressGIMBuffer(zeros.data(), 4096, stream.data(), 4096);
    QVERIFY(length > 2 && length < 4096);
    QCOMPARE(int(stream[0]), 0x78);
    QCOMPARE(int(stream[1]), 0xDA);

    std::unique_ptr<std::uint8_t[]> plain;
    QCOMPARE(uncompressGIMBuffer(stream.data(), std::uint32_t(length), plain), 4096);
    QVERIFY(plain);
    QCOMPARE(byteVector(plain.get(), plain.get() + 4096), zeros);
}

void TestGim::noiseDoesNotFitIntoItsOwnSize() {
    std::mt19937 random(7);
    byteVector noise(10000);
    for (auto &byte : noise)
        byte = std::uint8_t(random());
    byteVector stream(noise.size());
    QCOMPARE(compressGIMBuffer(noise.data(), 10000, stream.data(), 10000), -6);
}

void TestGim::noiseFitsIntoTheBound() {
    std::mt19937 random(8);
    byteVector noise(10000);
    for (auto &byte : noise)
        byte = std::uint8_t(random());
    byteVector stream(compressGIMBound(10000));
    const int length = compressGIMBuffer(noise.data(), 10000, stream.data(), std::uint32_t(stream.size()));
    QVERIFY(length > 10000);
    std::unique_ptr<std::uint8_t[]> plain;
    QCOMPARE(uncompressGIMBuffer(stream.data(), std::uint32_t(length), plain), 10000);
    QCOMPARE(byteVector(plain.get(), plain.get() + 10000), noise);
}

void TestGim::inflateGrowsUntilTheStreamFits() {
    // Output many times the stream's size needs several doublings; the result is still whole.
    const p3tBuffer image = patternPayload(200000, 3);
    const byteVector stream = zlibCompress(toBytes(image));
    QVERIFY(stream.size() * 8 < image.size);
    std::unique_ptr<std::uint8_t[]> plain;
    QCOMPARE(uncompressGIMBuffer(stream.data(), std::uint32_t(stream.size()), plain), 200000);
    QCOMPARE(byteVector(plain.get(), plain.get() + 200000), toBytes(image));
}

void TestGim::damagedStreamsFail_data() {
    QTest::addColumn<byteVector>("stream");
    QTest::addColumn<QString>("printed");
    const byteVector good = zlibCompress(toBytes(patternPayload(50000, 4)));

    byteVector first = good;
    first[0] ^= 0xFF;
    QTest::newRow("first byte damaged") << first << "*** Uncompress failure: =-3\n";
    byteVector cut(good.begin(), good.begin() + good.size() / 2);
    QTest::newRow("cut in the middle") << cut << "*** Uncompress failure: =-5\n";
    QTest::newRow("empty") << byteVector() << "*** Uncompress failure: =-5\n";
    byteVector checksum = good;
    checksum.back() ^= 0x01;
    QTest::newRow("checksum wrong") << checksum << "*** Uncompress failure: =-3\n";
}

void TestGim::damagedStreamsFail() {
    QFETCH(byteVector, stream);
    QFETCH(QString, printed);
    std::unique_ptr<std::uint8_t[]> plain(new std::uint8_t[1]);
    diagnosticsCapture capture;
    const int result = uncompressGIMBuffer(stream.data(), std::uint32_t(stream.size()), plain);
    QCOMPARE(QString::fromStdString(capture.finish()), printed);
    QCOMPARE(result, -6);
    QVERIFY(!plain);
}

void TestGim::inflateStopsAtTheCeiling() {
    // Well under a megabyte of stream that would inflate to 300 MiB.
    const byteVector bomb = zeroStream(300ull << 20);
    QVERIFY(bomb.size() < (1 << 20));
    std::unique_ptr<std::uint8_t[]> plain;
    diagnosticsCapture capture;
    const int result = uncompressGIMBuffer(bomb.data(), std::uint32_t(bomb.size()), plain);
    QCOMPARE(QString::fromStdString(capture.finish()), QString("*** Uncompress failure: =-5\n"));
    QCOMPARE(result, -6);
    QVERIFY(!plain);

    // Just under the ceiling still inflates.
    const byteVector large = zeroStream(gimInflateCeiling - 16);
    QCOMPARE(uncompressGIMBuffer(large.data(), std::uint32_t(large.size()), plain),
             int(gimInflateCeiling - 16));
}

QTEST_APPLESS_MAIN(TestGim)
#include "test_gim.moc"
