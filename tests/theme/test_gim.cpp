// SPDX-License-Identifier: MIT
#include "tests/support/support.h"
#include "theme/diagnostics.h"
#include "theme/gim.h"

#include <QtTest>

#include <zlib.h>

#include <random>

namespace {
// Exercises the zlib wrappers for GIM payloads: compression into a caller's buffer, inflation into
// memory the wrapper allocates, and the ceiling on the inflated size. A success returns a byte
// count and the failures tested return -6, while zlib's own code for a failed inflate goes to the
// diagnostics, so those tests hold a capture across the call. The ceiling tests take their input
// from zeroStream, which counts in units of this constant, 1048576 bytes.
constexpr std::uint64_t zeroPiece = 1u << 20;

// A stream of `pieces` MiB of zero bytes. One piece is deflated with a full flush, which
// makes it independent of what came before, and then repeated: a stream that inflates to
// hundreds of megabytes costs no deflating.
byteVector zeroStream(std::uint64_t pieces) {
    const byteVector zeros(zeroPiece, 0);
    z_stream stream{};
    deflateInit(&stream, 9);
    // Each run is one deflate call on the shared stream state, so the order of the runs matters.
    // The output buffer is the bound plus 64 spare bytes, enough for one call to take all the
    // input, and is then cut by what avail_out says was left unused.
    const auto run = [&](const std::uint8_t *in, std::size_t length, int flush) {
        byteVector out(compressBound(uLong(length)) + 64);
        stream.next_in = const_cast<Bytef *>(in);
        stream.avail_in = uInt(length);
        stream.next_out = out.data();
        stream.avail_out = uInt(out.size());
        deflate(&stream, flush);
        out.resize(out.size() - stream.avail_out);
        return out;
    };
    // Only this first run carries the two header bytes, so it appears once and the headerless
    // second run is what gets repeated. At least one piece is assumed: zero would still emit this
    // one while the trailer counted none.
    byteVector out = run(zeros.data(), zeros.size(), Z_FULL_FLUSH);  // with the zlib header
    const byteVector piece = run(zeros.data(), zeros.size(), Z_FULL_FLUSH);
    // Finishing without input writes the last block and a checksum that covers the two pieces
    // deflated here, not the number asked for, so its four bytes are replaced below.
    byteVector end = run(nullptr, 0, Z_FINISH);
    deflateEnd(&stream);
    for (std::uint64_t i = 1; i < pieces; ++i)
        out.insert(out.end(), piece.begin(), piece.end());
    // The trailer's Adler-32 of zeros only: the sum stays 1, the sum of sums is the length.
    const std::uint64_t length = pieces * zeroPiece;
    end.resize(end.size() - 4);
    // For 3 pieces the length is 3145728, which leaves 720 modulo 65521, so the value is
    // 0x02D00001.
    const std::uint32_t adler = std::uint32_t(length % 65521) << 16 | 1u;
    // zlib stores the checksum with the high byte first, here 02 D0 00 01 for 3 pieces.
    for (int shift : {24, 16, 8, 0})
        end.push_back(std::uint8_t(adler >> shift));
    out.insert(out.end(), end.begin(), end.end());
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
    void inflateStopsAtTheCeiling_data();
    void inflateStopsAtTheCeiling();
    void uncompressKeepsTheRealCeiling();
};

void TestGim::compressedStreamStartsLikeLevelNineAndInflatesBack() {
    const byteVector zeros(4096, 0);
    byteVector stream(4096);
    const int length = compressGIMBuffer(zeros.data(), 4096, stream.data(), 4096);
    QVERIFY(length > 2 && length < 4096);
    // 0x78 means deflate with a 32 KiB window and 0xDA marks the strongest compression. Read as
    // one number the pair is 30938 = 31 * 998, the multiple of 31 that a zlib header must be.
    QCOMPARE(int(stream[0]), 0x78);
    QCOMPARE(int(stream[1]), 0xDA);

    std::unique_ptr<std::uint8_t[]> plain;
    QCOMPARE(uncompressGIMBuffer(stream.data(), std::uint32_t(length), plain), 4096);
    QVERIFY(plain);
    QCOMPARE(byteVector(plain.get(), plain.get() + 4096), zeros);
}

void TestGim::noiseDoesNotFitIntoItsOwnSize() {
    // The seed is constant and the generator's sequence is set by the standard, so each run sees
    // the same bytes. Random bytes do not shrink, and the header and trailer push the stream past
    // the 10000 bytes offered.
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
    // The stream is longer than its input, which shows that a buffer of the input's size would not
    // do and the bound is needed.
    QVERIFY(length > 10000);
    std::unique_ptr<std::uint8_t[]> plain;
    QCOMPARE(uncompressGIMBuffer(stream.data(), std::uint32_t(length), plain), 10000);
    QCOMPARE(byteVector(plain.get(), plain.get() + 10000), noise);
}

void TestGim::inflateGrowsUntilTheStreamFits() {
    // Output many times the stream's size needs several doublings; the result is still whole.
    const p3tBuffer image = patternPayload(200000, 3);
    const byteVector stream = zlibCompress(toBytes(image));
    // Makes sure the data really forces growth: the stream must be under 25000 bytes for 200000
    // bytes of output.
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
    // Flipping all bits turns the method nibble 8 of a zlib header into 7, so inflate rejects the
    // stream at once with its data error, -3.
    first[0] ^= 0xFF;
    QTest::newRow("first byte damaged") << first << "*** Uncompress failure: =-3\n";
    // Nothing in the first half is malformed; the input just runs out, which zlib reports as -5
    // and not as a data error. The empty stream ends the same way.
    byteVector cut(good.begin(), good.begin() + good.size() / 2);
    QTest::newRow("cut in the middle") << cut << "*** Uncompress failure: =-5\n";
    QTest::newRow("empty") << byteVector() << "*** Uncompress failure: =-5\n";
    byteVector checksum = good;
    // The body still inflates completely and only the trailer disagrees, so this failure comes
    // after all the output has been produced.
    checksum.back() ^= 0x01;
    QTest::newRow("checksum wrong") << checksum << "*** Uncompress failure: =-3\n";
}

void TestGim::damagedStreamsFail() {
    QFETCH(byteVector, stream);
    QFETCH(QString, printed);
    // Starts out owning a byte, so that the null check at the end proves the failure released it.
    std::unique_ptr<std::uint8_t[]> plain(new std::uint8_t[1]);
    diagnosticsCapture capture;
    const int result = uncompressGIMBuffer(stream.data(), std::uint32_t(stream.size()), plain);
    QCOMPARE(QString::fromStdString(capture.finish()), printed);
    QCOMPARE(result, -6);
    QVERIFY(!plain);
}

// A stream that would inflate past the ceiling fails as a damaged one, with inflate's own
// verdict (-5: no room left) in the diagnostics; one that reaches the ceiling exactly inflates.
void TestGim::inflateStopsAtTheCeiling_data() {
    QTest::addColumn<std::uint64_t>("pieces");
    QTest::addColumn<std::uint32_t>("ceiling");
    QTest::addColumn<int>("result");
    QTest::newRow("under the ceiling") << std::uint64_t(2) << std::uint32_t(3 * zeroPiece) << int(2 * zeroPiece);
    QTest::newRow("at the ceiling") << std::uint64_t(3) << std::uint32_t(3 * zeroPiece) << int(3 * zeroPiece);
    QTest::newRow("past the ceiling") << std::uint64_t(4) << std::uint32_t(3 * zeroPiece) << -6;
    // The output is 3145728 bytes against a ceiling of 3145727.
    QTest::newRow("past it by one byte") << std::uint64_t(3) << std::uint32_t(3 * zeroPiece - 1) << -6;
}

void TestGim::inflateStopsAtTheCeiling() {
    QFETCH(std::uint64_t, pieces);
    QFETCH(std::uint32_t, ceiling);
    QFETCH(int, result);
    const byteVector bomb = zeroStream(pieces);
    QVERIFY(bomb.size() < pieces * 4096);
    std::unique_ptr<std::uint8_t[]> plain;
    // Starts as true, so the rows that succeed show that the call clears it.
    bool exceeded = true;
    diagnosticsCapture capture;
    QCOMPARE(uncompressGIMBufferWithin(bomb.data(), std::uint32_t(bomb.size()), ceiling, plain, exceeded), result);
    const std::string diagnostics = capture.finish();
    QCOMPARE(exceeded, result < 0);
    QCOMPARE(bool(plain), result >= 0);
    QCOMPARE(QString::fromStdString(diagnostics), result < 0 ? QString("*** Uncompress failure: =-5\n") : QString());
}

// The file functions inflate within the real ceiling.
void TestGim::uncompressKeepsTheRealCeiling() {
    // The division rounds down, so one more piece passes the ceiling even if it is not a whole
    // number of MiB.
    const byteVector bomb = zeroStream(gimInflateCeiling / zeroPiece + 1);
    std::unique_ptr<std::uint8_t[]> plain;
    diagnosticsCapture quiet;
    QCOMPARE(uncompressGIMBuffer(bomb.data(), std::uint32_t(bomb.size()), plain), -6);
    QVERIFY(!plain);
    // A stream built the same way but small still inflates, so the refusal above came from the
    // size and not from the repeated pieces.
    const byteVector small = zeroStream(3);
    QCOMPARE(uncompressGIMBuffer(small.data(), std::uint32_t(small.size()), plain), int(3 * zeroPiece));
}

QTEST_APPLESS_MAIN(TestGim)
#include "test_gim.moc"
