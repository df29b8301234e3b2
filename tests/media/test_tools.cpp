// SPDX-License-Identifier: MIT
#include "media/tools.h"
#include "tests/media/pictures.h"
#include "tests/support/support.h"
#include "theme/diagnostics.h"

#include <QtTest>

#include <cstring>

namespace {

// The 64x64 header exactly as the format describes it.
const unsigned char header64x64[128] = {
    0x2E, 0x47, 0x49, 0x4D, 0x31, 0x2E, 0x30, 0x30, 0x00, 0x50, 0x53, 0x50, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00,
    0x00, 0x00, 0x00, 0x40, 0x70, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x10, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00,
    0x40, 0x60, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x10, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00, 0x40, 0x50, 0x00,
    0x00, 0x40, 0x50, 0x00, 0x00, 0x00, 0x10, 0x00, 0x30, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x40, 0x00, 0x40,
    0x00, 0x20, 0x00, 0x10, 0x00, 0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x30, 0x00, 0x00, 0x00,
    0x40, 0x00, 0x00, 0x40, 0x40, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x03, 0x00, 0x01, 0x00, 0x00,
    0x00, 0x40, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
};

// Reads a big-endian number byte by byte, whatever the machine's own order: 00 00 40 70 gives
// 0x4070. The bytes go through an unsigned type so that values from 0x80 up neither turn negative
// nor overflow when shifted. The caller must make sure that at + 4 lies within the array.
std::uint32_t be32(const QByteArray &bytes, int at) {
    const auto *b = reinterpret_cast<const std::uint8_t *>(bytes.constData()) + at;
    return std::uint32_t(b[0]) << 24 | std::uint32_t(b[1]) << 16 | std::uint32_t(b[2]) << 8 | b[3];
}

std::uint32_t be16(const QByteArray &bytes, int at) {
    const auto *b = reinterpret_cast<const std::uint8_t *>(bytes.constData()) + at;
    return std::uint32_t(b[0]) << 8 | b[1];
}

// Copies the first 128 bytes without looking at the size, so it may be called only on a GIM that
// holds a whole header.
QByteArray headerOf(const p3tGIM &gim) { return QByteArray(reinterpret_cast<const char *>(gim.bytes()), 128); }

p3tGIM gimOfBytes(const QByteArray &bytes) { return p3tBuffer::copyOf(bytes.constData(), std::size_t(bytes.size())); }

// A GIM whose header claims width x height, with `length` bytes in all.
p3tGIM claimedGIM(int width, int height, std::uint32_t length) {
    // Everything but the size fields is the filler 0x5A, so the header is not a valid template,
    // yet the size can be read from it. That lets a test set the claimed size and the real length
    // apart from each other.
    p3tGIM gim = p3tBuffer::allocate(length);
    if (length > 0)
        std::memset(gim.bytes(), 0x5A, length);
    // The size lies in bytes 72 to 75, high byte first: a width of 1100 is stored as 04 4C. A
    // shorter buffer has no room for it and keeps only filler.
    if (length >= 76) {
        gim.bytes()[72] = std::uint8_t(width >> 8);
        gim.bytes()[73] = std::uint8_t(width);
        gim.bytes()[74] = std::uint8_t(height >> 8);
        gim.bytes()[75] = std::uint8_t(height);
    }
    return gim;
}

}  // namespace

class TestTools : public QObject {
    Q_OBJECT

private slots:
    void templateMatchesTheWorkedExample();
    void templateSizeFields_data();
    void templateSizeFields();
    void noTemplateBeyondTheLargestSize_data();
    void noTemplateBeyondTheLargestSize();

    void nullImageEmptiesTheGIM();
    void rgbaPictureBecomesRows_data();
    void rgbaPictureBecomesRows();
    void pictureWithoutAlphaFails_data();
    void pictureWithoutAlphaFails();
    void sizeWithoutTemplateFailsSilently_data();
    void sizeWithoutTemplateFailsSilently();

    void sizeFromHeader_data();
    void sizeFromHeader();
    void shortOrEmptyGIMIsNoPicture_data();
    void shortOrEmptyGIMIsNoPicture();
    void pictureOwnsItsPixels();
    void opaqueRoundTripIsByteForByte_data();
    void opaqueRoundTripIsByteForByte();
    void translucentSamplesSurviveBothWays();
    void premultipliedPictureConvertsUnpremultiplied();
    void roundTripIsToldFromTheGIMAlone_data();
    void roundTripIsToldFromTheGIMAlone();
};

void TestTools::templateMatchesTheWorkedExample() {
    const auto header = gimHeaderTemplate(64, 64);
    QVERIFY(header);
    QCOMPARE(*header, QByteArray(reinterpret_cast<const char *>(header64x64), 128));
}

void TestTools::templateSizeFields_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // The list mixes widths that fill whole groups of four pixels with ones that do not, such as
    // 1, 30 and 170, and goes up to 1024, the largest side allowed, in each direction.
    for (auto [w, h] : {std::pair{1, 1},
                        {30, 30},
                        {64, 64},
                        {170, 128},
                        {320, 176},
                        {480, 270},
                        {512, 512},
                        {1024, 1024},
                        {1024, 1},
                        {1, 1024}})
        QTest::addRow("%dx%d", w, h) << w << h;
}

// Every template is the worked example with only the size-dependent fields changed.
void TestTools::templateSizeFields() {
    QFETCH(int, width);
    QFETCH(int, height);
    const auto header = gimHeaderTemplate(width, height);
    QVERIFY(header);
    QCOMPARE(header->size(), 128);

    // A row takes 16 bytes for every started group of four pixels. For 30x30 that is 8 groups, 128
    // bytes a row and 3840 (0xF00) in all, so the field at 20 must hold 0xF70. That is the length
    // of the whole GIM less 16.
    const std::uint32_t pixels = 16u * ((width + 3) / 4) * height;
    QCOMPARE(be32(*header, 20), 0x70 + pixels);
    QCOMPARE(be32(*header, 36), 0x60 + pixels);
    QCOMPARE(be32(*header, 52), 0x50 + pixels);
    QCOMPARE(be32(*header, 56), 0x50 + pixels);
    QCOMPARE(be32(*header, 96), 0x40 + pixels);
    // The size fields keep the picture's true size, not the padded one: 170 stays 170 although its
    // rows have room for 172 pixels.
    QCOMPARE(be16(*header, 72), std::uint32_t(width));
    QCOMPARE(be16(*header, 74), std::uint32_t(height));

    const QByteArray example(reinterpret_cast<const char *>(header64x64), 128);
    for (int at = 0; at < 128; ++at) {
        // These ranges are the 24 bytes checked above; the other 104 must equal the example. A
        // field that newly depends on the size has to be added in both places.
        const bool varies = (at >= 20 && at < 24) || (at >= 36 && at < 40) || (at >= 52 && at < 60) ||
                            (at >= 72 && at < 76) || (at >= 96 && at < 100);
        if (!varies)
            QVERIFY2(header->at(at) == example.at(at), qPrintable(QString("byte %1").arg(at)));
    }
    // One size worked out by hand, so that the formula above is not its own only witness: 16 * 120
    // * 270 = 518400 = 0x7E900, and 0x70 more makes 0x7E970.
    if (width == 480 && height == 270) {
        QCOMPARE(be32(*header, 20), 0x7E970u);
        QCOMPARE(header->mid(72, 4), QByteArray("\x01\xE0\x01\x0E", 4));
    }
}

// One step past the limit on each side alone, then both together, and sizes that are zero or
// negative. The largest size still allowed is covered by templateSizeFields.
void TestTools::noTemplateBeyondTheLargestSize_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("1025x1") << 1025 << 1;
    QTest::newRow("1x1025") << 1 << 1025;
    QTest::newRow("2000x2000") << 2000 << 2000;
    QTest::newRow("0x64") << 0 << 64;
    QTest::newRow("64x0") << 64 << 0;
    QTest::newRow("-1x64") << -1 << 64;
}

void TestTools::noTemplateBeyondTheLargestSize() {
    QFETCH(int, width);
    QFETCH(int, height);
    QVERIFY(!gimHeaderTemplate(width, height));
}

// A null image counts as success: the result is 1, nothing is printed, and the GIM ends up empty.
// Failures also empty the GIM but return 0, so a caller has to look at the result to tell the two
// apart.
void TestTools::nullImageEmptiesTheGIM() {
    // The GIM starts out filled, so its emptiness afterwards is the work of the call.
    p3tGIM gim = patternPayload(300, 1);
    diagnosticsCapture out;
    QCOMPARE(getImageAsGIM(QImage(), gim), 1);
    QCOMPARE(out.finish(), std::string());
    QVERIFY(gim.empty());
    QCOMPARE(gim.size, 0u);
}

// The stride is written out by hand rather than computed: 30 pixels are 120 bytes, filled up to
// 128; 170 are 680, filled up to 688; 1 is 4, filled up to 16; 480 are 1920 and need no filling.
void TestTools::rgbaPictureBecomesRows_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("stride");
    QTest::addColumn<QImage::Format>("format");
    // As decoded (ARGB32) and in the other formats with alpha that a picture may come in.
    for (const QImage::Format format :
         {QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied, QImage::Format_RGBA8888, QImage::Format_RGBA64}) {
        const QByteArray suffix = ", format " + QByteArray::number(int(format));
        QTest::newRow("preview 480x270" + suffix) << 480 << 270 << 1920 << format;
        QTest::newRow("30x30, 8 padding bytes" + suffix) << 30 << 30 << 128 << format;
        QTest::newRow("170x128" + suffix) << 170 << 128 << 688 << format;
        QTest::newRow("1x1, 12 padding bytes" + suffix) << 1 << 1 << 16 << format;
    }
}

void TestTools::rgbaPictureBecomesRows() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, stride);
    QFETCH(QImage::Format, format);
    const QImage picture = decodedPicture(width, height, alphaKind::varied).convertToFormat(format);
    QVERIFY(picture.hasAlphaChannel());

    // Old contents of another length must be replaced altogether, not overwritten in part.
    p3tGIM gim = patternPayload(64, 2);
    diagnosticsCapture out;
    QCOMPARE(getImageAsGIM(picture, gim), 1);
    // The printed number is the row's length before padding, so 30 pixels give 120 and not 128.
    QCOMPARE(out.finish(), std::to_string(width * 4) + "\n");

    QCOMPARE(gim.size, std::uint32_t(128 + stride * height));
    QCOMPARE(headerOf(gim), *gimHeaderTemplate(width, height));
    // The reference is converted from the picture in the tested format, not from the decoded one:
    // going through premultiplied samples may already have rounded them, and that loss does not
    // belong to getImageAsGIM.
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    for (int r = 0; r < height; ++r) {
        const std::uint8_t *row = gim.bytes() + 128 + std::size_t(r) * stride;
        QVERIFY2(std::memcmp(row, rgba.constScanLine(r), std::size_t(width) * 4) == 0,
                 qPrintable(QString("row %1").arg(r)));
        // Padding has to be zero, not leftover memory; gimRoundTripsAsPicture relies on this when
        // it refuses a GIM with other padding.
        for (int p = width * 4; p < stride; ++p)
            QCOMPARE(row[p], std::uint8_t(0));
    }
}

// Without alpha a pixel is three bytes, so 64 pixels give 192 where 256 are needed. The "need"
// number includes the padding: for 30 pixels it is 128, against 90.
void TestTools::pictureWithoutAlphaFails_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("output");
    QTest::newRow("64x64") << 64 << 64 << "192\nnot compatible bytePerRow need:256 is:192\n";
    QTest::newRow("30x30") << 30 << 30 << "90\nnot compatible bytePerRow need:128 is:90\n";
    QTest::newRow("480x270") << 480 << 270 << "1440\nnot compatible bytePerRow need:1920 is:1440\n";
}

void TestTools::pictureWithoutAlphaFails() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, output);
    const QImage picture = decodedPicture(width, height, alphaKind::none);
    QVERIFY(!picture.isNull());
    QVERIFY(!picture.hasAlphaChannel());

    // The GIM holds data beforehand to show that a failure clears it, so no caller can go on with
    // the old picture by mistake.
    p3tGIM gim = patternPayload(500, 3);
    diagnosticsCapture out;
    QCOMPARE(getImageAsGIM(picture, gim), 0);
    QCOMPARE(QString::fromStdString(out.finish()), output);
    QVERIFY(gim.empty());
    QCOMPARE(gim.size, 0u);
}

void TestTools::sizeWithoutTemplateFailsSilently_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // The alpha kind travels through the table as an int and is cast back when the row is fetched.
    QTest::addColumn<int>("alpha");
    QTest::newRow("1025x1 RGBA") << 1025 << 1 << int(alphaKind::varied);
    QTest::newRow("2000x2000 RGBA") << 2000 << 2000 << int(alphaKind::opaque);
    // The template lookup comes first, so even a picture without alpha prints nothing.
    QTest::newRow("1025x4 RGB") << 1025 << 4 << int(alphaKind::none);
}

void TestTools::sizeWithoutTemplateFailsSilently() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, alpha);
    const QImage picture = decodedPicture(width, height, alphaKind(alpha));
    // Makes sure that the picture was really made. A null image would also print nothing and leave
    // the GIM empty, but it would return 1.
    QCOMPARE(picture.size(), QSize(width, height));

    p3tGIM gim = patternPayload(500, 4);
    diagnosticsCapture out;
    QCOMPARE(getImageAsGIM(picture, gim), 0);
    QCOMPARE(out.finish(), std::string());
    QVERIFY(gim.empty());
}

void TestTools::sizeFromHeader_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSizeF>("size");
    // Filler that puts the next four bytes at offset 72, where the size is read.
    const QByteArray before(72, '\x11');
    QTest::newRow("01 E0 01 0E") << before + QByteArray("\x01\xE0\x01\x0E", 4) << QSizeF(480, 270);
    // The fields are unsigned: FF FF is 65535, not -1. No limit of 1024 applies when a size is
    // merely read.
    QTest::newRow("unsigned FF FF") << before + QByteArray("\xFF\xFF\x00\x01", 4) << QSizeF(65535, 1);
    // The last byte of the height is missing, so neither number is used, although the width is
    // complete.
    QTest::newRow("75 bytes") << before + QByteArray("\x01\xE0\x01", 3) << QSizeF(0, 0);
    QTest::newRow("empty") << QByteArray() << QSizeF(0, 0);
}

void TestTools::sizeFromHeader() {
    QFETCH(QByteArray, bytes);
    QFETCH(QSizeF, size);
    QCOMPARE(getGIMSize(gimOfBytes(bytes)), size);
}

void TestTools::shortOrEmptyGIMIsNoPicture_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("picture");
    QTest::newRow("empty") << 0 << 0 << 0 << false;
    QTest::newRow("under 76 bytes") << 0 << 0 << 75 << false;
    QTest::newRow("header only") << 64 << 64 << 128 << false;
    // 30x30 needs 128 + 128 * 30 = 3968 bytes; this buffer has 3967.
    QTest::newRow("last row one byte short") << 30 << 30 << 128 + 128 * 30 - 1 << false;
    // All 120 pixel bytes of the second row are there and only its 8 bytes of padding are missing.
    // Even so the GIM is refused, because whole rows are required.
    QTest::newRow("padding of last row missing") << 30 << 2 << 128 + 128 + 120 << false;
    // 4000 bytes are more than enough for these two rows, so the zero side alone is the reason for
    // refusing.
    QTest::newRow("zero width") << 0 << 10 << 4000 << false;
    QTest::newRow("zero height") << 10 << 0 << 4000 << false;
    // The length such a size asks for, 262144 bytes a row times 65535 rows, does not fit into 32
    // bits, so the comparison with the buffer has to be made in a wider type or in another way.
    QTest::newRow("huge size, small buffer") << 65535 << 65535 << 4096 << false;
    QTest::newRow("exact length") << 30 << 30 << 128 + 128 * 30 << true;
    // Reading puts up with extra bytes after the last row, while gimRoundTripsAsPicture does not.
    QTest::newRow("trailing bytes") << 30 << 30 << 128 + 128 * 30 + 7 << true;
}

// Run under the sanitizers, this also shows that no conversion reads past the buffer.
void TestTools::shortOrEmptyGIMIsNoPicture() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, length);
    QFETCH(bool, picture);
    const p3tGIM gim = claimedGIM(width, height, std::uint32_t(length));
    const QImage image = createImageFromGIM(gim);
    QCOMPARE(!image.isNull(), picture);
    if (picture) {
        QCOMPARE(image.size(), QSize(width, height));
        QCOMPARE(image.format(), QImage::Format_RGBA8888);
        // The bottom right pixel is the last one read, so it shows that rows were found at the
        // right stride. Every sample, alpha included, is the filler byte.
        QCOMPARE(image.pixel(width - 1, height - 1), qRgba(0x5A, 0x5A, 0x5A, 0x5A));
    }
    const QTemporaryDir folder;
    // The export has to agree with the conversion, and a refused GIM must leave no file behind.
    QCOMPARE(exportGIMFileAsPNG(folder.path().toStdString(), "short", gim).ok(), picture);
    QCOMPARE(QFileInfo::exists(folder.filePath("short.png")), picture);
}

void TestTools::pictureOwnsItsPixels() {
    p3tGIM gim;
    QCOMPARE(getImageAsGIM(decodedPicture(30, 20, alphaKind::varied), gim), 1);
    // The expected pixels are taken before the GIM is wiped and released. An image that merely
    // pointed into the GIM's buffer would show zeros below, or read freed memory.
    const QByteArray pixels = gimPixels(gim);
    const QImage image = createImageFromGIM(gim);
    std::memset(gim.bytes() + 128, 0, gim.size - 128);
    gim.release();
    QCOMPARE(image.format(), QImage::Format_RGBA8888);
    QCOMPARE(imagePixels(image), pixels);
}

void TestTools::opaqueRoundTripIsByteForByte_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("170x128") << 170 << 128;
    QTest::newRow("320x176") << 320 << 176;
    QTest::newRow("3x61") << 3 << 61;
}

void TestTools::opaqueRoundTripIsByteForByte() {
    QFETCH(int, width);
    QFETCH(int, height);
    p3tGIM first;
    QCOMPARE(getImageAsGIM(decodedPicture(width, height, alphaKind::opaque, 9), first), 1);
    // The picture must come back in a format with alpha even though it is opaque. A format with
    // three bytes a pixel would make the second getImageAsGIM return 0, as in
    // pictureWithoutAlphaFails.
    const QImage picture = createImageFromGIM(first);
    QCOMPARE(picture.size(), QSize(width, height));
    p3tGIM second;
    diagnosticsCapture out;
    QCOMPARE(getImageAsGIM(picture, second), 1);
    QCOMPARE(out.finish(), std::to_string(width * 4) + "\n");
    // Compares header, rows and padding at once.
    QCOMPARE(toBytes(second), toBytes(first));
}

// Straight alpha in both directions: no sample is premultiplied on the way in or out,
// not even under alpha 0.
void TestTools::translucentSamplesSurviveBothWays() {
    const QImage source = patternPicture(37, 23, alphaKind::varied, 5);
    // Going through PNG gives the picture the format a decoded file has, instead of the one the
    // pattern was painted in.
    const QImage picture = QImage::fromData(encodePNG(source), "PNG");
    p3tGIM gim;
    QCOMPARE(getImageAsGIM(picture, gim), 1);
    QCOMPARE(gimPixels(gim), imagePixels(source));

    const QImage back = createImageFromGIM(gim);
    QByteArray rows;
    // Only width * 4 bytes of each scan line are taken, here 37 * 4 = 148, so that alignment bytes
    // at the end of a line never enter the comparison.
    for (int r = 0; r < back.height(); ++r)
        rows.append(reinterpret_cast<const char *>(back.constScanLine(r)), back.width() * 4);
    QCOMPARE(rows, imagePixels(source));

    p3tGIM again;
    QCOMPARE(getImageAsGIM(back, again), 1);
    QCOMPARE(toBytes(again), toBytes(gim));
}

// A picture drawn in a premultiplied format (as a painter often leaves it) is stored
// with straight samples, which is what the GIM rows hold.
void TestTools::premultipliedPictureConvertsUnpremultiplied() {
    QImage drawn(64, 64, QImage::Format_ARGB32_Premultiplied);
    // In the image red is held as 200 * 128 / 255, rounded to 100. Converting back gives 100 * 255
    // / 128, about 199, which is why the checks on the colours allow a difference of 1. Samples
    // stored without converting would show red near 100. Alpha is not scaled and must match
    // exactly.
    drawn.fill(QColor(200, 100, 50, 128));
    p3tGIM gim;
    QCOMPARE(getImageAsGIM(drawn, gim), 1);
    const QColor stored = createImageFromGIM(gim).pixelColor(10, 10);
    QCOMPARE(stored.alpha(), 128);
    QVERIFY(qAbs(stored.red() - 200) <= 1);
    QVERIFY(qAbs(stored.green() - 100) <= 1);
    QVERIFY(qAbs(stored.blue() - 50) <= 1);
}

void TestTools::roundTripIsToldFromTheGIMAlone_data() {
    QTest::addColumn<byteVector>("gim");
    QTest::addColumn<bool>("round_trips");
    // Builds the good GIMs that the rows below then damage in one place each. The capture keeps
    // the printed row length out of the test's output.
    auto made = [](int width, int height, alphaKind alpha) {
        p3tGIM gim;
        diagnosticsCapture quiet;
        getImageAsGIM(patternPicture(width, height, alpha, width), gim);
        return toBytes(gim);
    };
    QTest::newRow("made by the editor, rows padded") << made(30, 17, alphaKind::varied) << true;
    QTest::newRow("made by the editor, no padding") << made(64, 64, alphaKind::opaque) << true;
    byteVector padded = made(30, 17, alphaKind::varied);
    // 128 bytes of header, 128 of the first row and 120 of pixels in the second lead to its
    // padding; the 3 picks the last byte but four of those eight. The picture is unaffected, but a
    // rebuilt GIM would have 0 here.
    padded[128 + 128 + 120 + 3] = 1;  // a padding byte of the second row (stride 128)
    QTest::newRow("padding not zero") << padded << false;
    byteVector header = made(64, 64, alphaKind::opaque);
    // Byte 100 lies just after the last field that depends on the size, so the GIM still reads as
    // 64x64 and only the comparison with the template can tell.
    header[100] ^= 0x40;
    QTest::newRow("header unlike the template") << header << false;
    byteVector longer = made(64, 64, alphaKind::opaque);
    // The picture can still be read, but a rebuilt GIM ends with its last row, so the 16 extra
    // bytes would be lost.
    longer.resize(longer.size() + 16, 0);
    QTest::newRow("bytes after the last row") << longer << false;
    byteVector shorter = made(64, 64, alphaKind::opaque);
    shorter.resize(shorter.size() - 1);
    QTest::newRow("a row cut short") << shorter << false;
    // The length is exact, as 1100 pixels make 4400 bytes, already a multiple of 16. The picture
    // is therefore readable, and only the missing template for a width over 1024 prevents the way
    // back.
    QTest::newRow("no template for its size") << toBytes(claimedGIM(1100, 2, 128 + 4400 * 2)) << false;
}

// Whether the GIM's PNG file builds back into the same bytes, told without the file; the
// oracle is the way through PNG itself.
void TestTools::roundTripIsToldFromTheGIMAlone() {
    QFETCH(byteVector, gim);
    QFETCH(bool, round_trips);
    const p3tGIM original = p3tBuffer::copyOf(gim.data(), gim.size());
    QCOMPARE(gimRoundTripsAsPicture(original), round_trips);
    const QByteArray png = encodeGIMAsPNG(original);
    p3tGIM back;
    diagnosticsCapture quiet;
    // An empty PNG means that the GIM gave no picture, and the conversion is skipped. Otherwise a
    // null image would come back with the result 1 and look converted.
    const bool converted = !png.isEmpty() && getImageAsGIM(QImage::fromData(png, "png"), back) == 1;
    // The way through PNG may fail at any step: no picture, no template, or different bytes. All
    // of these must match a plain false from gimRoundTripsAsPicture.
    QCOMPARE(converted && toBytes(back) == gim, round_trips);
}

QTEST_GUILESS_MAIN(TestTools)
#include "test_tools.moc"
