// SPDX-License-Identifier: MIT
#include "media/background.h"
#include "tests/media/pictures.h"
#include "theme/reasons.h"

#include <QColorSpace>
#include <QtTest>

#include <cmath>
#include <cstdlib>

namespace {

// Smooth gradients (which JPEG keeps closely) laid out so that every part of the picture
// looks different: a crop taken from the wrong place, or stretched, shows.
QImage landscape(int width, int height) {
    // Format_RGB32 stores a pixel as one 32-bit value, which is what lets a scan line be read as
    // an array of QRgb below.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const double u = double(x) / width;
            const double v = double(y) / height;
            // Red grows to the right and green downwards, so together they tell where a pixel came
            // from. Blue is a wave with one period across and two down, kept within 0 to 255 by
            // the 127.5 offset and amplitude. At the centre of the picture u and v are 0.5, which
            // gives red 127 and green 127.
            row[x] = qRgb(int(255 * u), int(255 * v), int(127.5 + 127.5 * std::sin(6.2832 * (u + 2 * v))));
        }
    }
    return image;
}

// The largest difference of one sample between two pictures of one size, and the mean.
struct difference {
    // Counted in steps of one 8-bit colour channel, so 255 is the most it can be.
    int largest = 0;
    double mean = 0;
};
// The loops run over the size of `a`, so `b` must be at least as large, and `a` must not be empty,
// since the mean divides by its pixel count. Both are converted to RGB32 first, so the source
// formats may differ and alpha takes no part.
difference compare(const QImage &a, const QImage &b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    difference d;
    double sum = 0;
    for (int r = 0; r < x.height(); ++r) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(r));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(r));
        for (int c = 0; c < x.width(); ++c) {
            for (int s : {std::abs(qRed(p[c]) - qRed(q[c])), std::abs(qGreen(p[c]) - qGreen(q[c])),
                          std::abs(qBlue(p[c]) - qBlue(q[c]))}) {
                d.largest = std::max(d.largest, s);
                sum += s;
            }
        }
    }
    // The mean is taken over channel samples, not pixels: a 1920x1080 picture has 6220800 of them.
    // Starting with 3.0 keeps the whole product in floating point.
    d.mean = sum / (3.0 * x.width() * x.height());
    return d;
}

// A JPEG segment (marker 0xFF `marker`) holding `payload`.
QByteArray segment(char marker, const QByteArray &payload) {
    QByteArray bytes("\xFF", 1);
    // The length is big-endian and counts its own two bytes but not the marker. The 51-byte Exif
    // payload used below gives 53, written as 00 35. Two bytes limit a payload to 65533 bytes.
    bytes.append(marker).append(char((payload.size() + 2) >> 8)).append(char((payload.size() + 2) & 0xFF));
    return bytes + payload;
}

// The markers of a JPEG file's segments before its picture data.
QList<int> markersOf(const QByteArray &jpeg) {
    QList<int> markers;
    // The first two bytes are the start-of-image marker, which has no length field.
    qsizetype at = 2;
    while (at + 4 <= jpeg.size() && std::uint8_t(jpeg[at]) == 0xFF) {
        const int marker = std::uint8_t(jpeg[at + 1]);
        markers << marker;
        // After the start-of-scan marker comes compressed picture data that cannot be walked by
        // segment lengths. The marker itself is already in the list by then.
        if (marker == 0xDA)
            break;
        // Two bytes for the marker plus the stored length, which includes its own field: FF E0 00
        // 10 moves on by 18. The casts matter because char may be signed, and a length byte of
        // 0x80 or more would turn negative.
        at += 2 + (std::uint8_t(jpeg[at + 2]) << 8 | std::uint8_t(jpeg[at + 3]));
    }
    return markers;
}

}  // namespace

// Qt Test runs a slot once for each row of the slot with the same name plus `_data`; the slots
// without one run once. The tests of made pairs decode the resulting JPEG bytes again, so they
// judge what a reader of the files would see.
class TestBackground : public QObject {
    Q_OBJECT

private slots:
    void largestCentredFrame_data();
    void largestCentredFrame();
    void pairHasExactSizesAndTheChosenCrops_data();
    void pairHasExactSizesAndTheChosenCrops();
    void refusedCrops_data();
    void refusedCrops();
    void sourceMetadataIsNotCarriedOver();
    void transparentPartsBecomeBlack();
    void svgIsDrawnForEachSide();
};

void TestBackground::largestCentredFrame_data() {
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("shape");
    QTest::addColumn<QRect>("frame");
    // The full width is kept: 4000 * 9 / 16 = 2250 rows, and the 750 left over are split into 375
    // above and below.
    QTest::newRow("4:3 picture, 16:9 frame") << QSize(4000, 3000) << background_hd_size << QRect(0, 375, 4000, 2250);
    QTest::newRow("4:3 picture, 4:3 frame") << QSize(4000, 3000) << background_sd_size << QRect(0, 0, 4000, 3000);
    // Here the numbers don't divide evenly. 1000 * 9 / 16 = 562.5 is expected as 563, and half of
    // the remaining 1437 rows as 718, so the size rounds to nearest and the offset rounds down.
    QTest::newRow("portrait, 16:9") << QSize(1000, 2000) << background_hd_size << QRect(0, 718, 1000, 563);
    QTest::newRow("panorama, 4:3") << QSize(6000, 1000) << background_sd_size << QRect(2333, 0, 1333, 1000);
    QTest::newRow("exactly HD") << QSize(1920, 1080) << background_hd_size << QRect(0, 0, 1920, 1080);
    // The exact height would be 0.5625 of a pixel; the frame must still hold one whole pixel.
    QTest::newRow("one pixel") << QSize(1, 1) << background_hd_size << QRect(0, 0, 1, 1);
    QTest::newRow("empty") << QSize(0, 10) << background_hd_size << QRect();
}

void TestBackground::largestCentredFrame() {
    QFETCH(QSize, picture);
    QFETCH(QSize, shape);
    // The `::` is needed because the slot has the same name and would hide the free function
    // inside the class.
    QTEST(::largestCentredFrame(picture, shape), "frame");
}

// A 4000x3000 picture gives exactly the two sizes, each what a plain smooth scale of its
// crop gives, within what JPEG changes.
void TestBackground::pairHasExactSizesAndTheChosenCrops_data() {
    QTest::addColumn<QRect>("hd");
    QTest::addColumn<QRect>("sd");
    const QSize size(4000, 3000);
    QTest::newRow("largest centred frames")
        << ::largestCentredFrame(size, background_hd_size) << ::largestCentredFrame(size, background_sd_size);
    // Both frames have the shape of their target and are scaled down, HD by 0.6 and SD by 0.4.
    // They lie at different places, so swapping the two crops would show.
    QTest::newRow("chosen frames") << QRect(100, 200, 3200, 1800) << QRect(2000, 500, 1600, 1200);
    // Both frames are enlarged to twice their size.
    QTest::newRow("small frames, scaled up") << QRect(3000, 2400, 960, 540) << QRect(10, 10, 320, 240);
}

void TestBackground::pairHasExactSizesAndTheChosenCrops() {
    QFETCH(QRect, hd);
    QFETCH(QRect, sd);
    const QImage original = landscape(4000, 3000);
    const pictureSource source = pictureSource::fromData(encodeImage(original, "jpeg", 95));
    QVERIFY(!source.isNull());
    // The reference is cut from the source's own decoded image, not from `original`, so the loss
    // of the first JPEG encode does not count as a difference.
    const QImage decoded = source.image();

    backgroundCrops crops;
    crops.hd = hd;
    crops.sd = sd;
    crops.quality = 95;
    const p3tResult<backgroundJPEGs> made = makeBackgroundPair(source, crops);
    // The error is read only when there is one. `pair` below refers into `made`, which therefore
    // has to stay alive for the rest of the test.
    QVERIFY2(made, made ? "" : reasonText(made.error().reason).c_str());
    const backgroundJPEGs &pair = *made;

    const QImage hd_out = QImage::fromData(pair.hd, "JPEG");
    const QImage sd_out = QImage::fromData(pair.sd, "JPEG");
    // The sizes are written out as numbers, so a change to one of the size constants fails here.
    QCOMPARE(hd_out.size(), QSize(1920, 1080));
    QCOMPARE(sd_out.size(), QSize(640, 480));
    for (const auto &[out, crop, size] :
         {std::tuple{hd_out, hd, background_hd_size}, {sd_out, sd, background_sd_size}}) {
        const QImage reference = decoded.copy(crop).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const difference d = compare(out, reference);
        // The two limits catch different faults: the largest difference shows a small damaged spot
        // that the mean would hide, and the mean shows a slight error spread over the whole
        // picture.
        QVERIFY2(d.largest <= 24 && d.mean < 2.0,
                 qPrintable(QString("largest %1, mean %2").arg(d.largest).arg(d.mean)));
        // The same picture cut a little further right is clearly something else.
        const QImage shifted = decoded.copy(crop.translated(crop.width() / 10, 0))
                                   .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The shift is a tenth of the crop's width, 320 pixels for a frame 3200 wide. It may pass
        // the right edge, where QImage::copy fills in zero pixels. This proves that the limits
        // above can tell a misplaced crop from the right one.
        QVERIFY(compare(out, shifted).mean > 4 * d.mean);
    }
}

void TestBackground::refusedCrops_data() {
    QTest::addColumn<QRect>("hd");
    QTest::addColumn<QRect>("sd");
    QTest::addColumn<int>("quality");
    QTest::addColumn<QString>("why");
    // These two crops fit the 200x100 picture, so each row breaks just one thing and the message
    // must name that one.
    const QRect hd(0, 0, 160, 90);
    const QRect sd(0, 0, 120, 90);
    // The frame would end at 50 + 160 = 210, past the width of 200.
    QTest::newRow("beyond the right edge") << QRect(50, 0, 160, 90) << sd << 90
                                           << "the HD crop [50, 0, 160, 90] does not lie inside the picture (200x100)";
    QTest::newRow("negative") << hd << QRect(-1, 0, 120, 90) << 90
                              << "the SD crop [-1, 0, 120, 90] does not lie inside the picture (200x100)";
    QTest::newRow("empty") << QRect(0, 0, 0, 90) << sd << 90
                           << "the HD crop [0, 0, 0, 90] does not lie inside the picture (200x100)";
    QTest::newRow("quality 0") << hd << sd << 0 << "the JPEG quality 0 is not from 1 to 100";
    QTest::newRow("quality 101") << hd << sd << 101 << "the JPEG quality 101 is not from 1 to 100";
}

void TestBackground::refusedCrops() {
    QFETCH(QRect, hd);
    QFETCH(QRect, sd);
    QFETCH(int, quality);
    QFETCH(QString, why);
    const backgroundCrops crops{hd, sd, quality};
    // The check is called directly first, then through makeBackgroundPair, which must refuse with
    // the same text. The size here has to match the picture made below, since the messages quote
    // it.
    const p3tStatus fits = cropRefusal(crops, QSize(200, 100));
    QVERIFY(!fits);
    QCOMPARE(fits.error().kind, p3tErrorKind::invalid);
    QCOMPARE(QString::fromStdString(reasonText(fits.error().reason)), why);
    const p3tResult<backgroundJPEGs> pair = makeBackgroundPair(pictureSource::fromImage(landscape(200, 100)), crops);
    QVERIFY(!pair);
    QCOMPARE(QString::fromStdString(reasonText(pair.error().reason)), why);
}

// A photograph with its place in EXIF, a comment and a colour profile: the pair carries
// none of them, only JFIF and the picture.
void TestBackground::sourceMetadataIsNotCarriedOver() {
    QImage tagged = landscape(800, 600);
    tagged.setColorSpace(QColorSpace(QColorSpace::DisplayP3));
    tagged.setText(QStringLiteral("Description"), QStringLiteral("Holiday at Lake Secret"));
    QByteArray jpeg = encodeImage(tagged, "jpeg", 90);
    // APP1 Exif whose GPS IFD names a latitude reference and holds a marker text.
    const QByteArray exif =
        QByteArray("Exif\0\0MM\0\x2A\0\0\0\x08", 14) + QByteArray("GPSLatitudeRef N 51.5007 secret-place");
    // Offset 2 is just behind the start-of-image marker, so the Exif segment comes ahead of those
    // Qt wrote.
    jpeg.insert(2, segment('\xE1', exif));
    // Without these two checks, the search for traces in the output could pass merely because the
    // input never held them.
    QVERIFY(jpeg.contains("secret-place"));
    QVERIFY(jpeg.contains("ICC_PROFILE"));

    const pictureSource source = pictureSource::fromData(jpeg);
    QVERIFY2(!source.isNull(), qPrintable(source.errorText()));
    const p3tResult<backgroundJPEGs> made = makeBackgroundPair(source, defaultCrops(source.size()));
    QVERIFY2(made, made ? "" : reasonText(made.error().reason).c_str());
    const backgroundJPEGs &pair = *made;
    // The text search finds the known traces; the marker list also rejects a comment or
    // application segment with any other content, apart from APP0.
    for (const QByteArray &out : {pair.hd, pair.sd}) {
        for (const char *trace : {"secret-place", "Exif", "GPS", "ICC_PROFILE", "Lake Secret"})
            QVERIFY2(!out.contains(trace), trace);
        // JFIF (APP0), then only the tables and frame of the picture itself.
        for (int marker : markersOf(out))
            QVERIFY2(marker == 0xE0 || marker == 0xDB || marker == 0xC0 || marker == 0xC4 || marker == 0xDA,
                     qPrintable(QString::number(marker, 16)));
        QVERIFY(!QImage::fromData(out).colorSpace().isValid());
    }
}

void TestBackground::transparentPartsBecomeBlack() {
    QImage picture(320, 240, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    for (int y = 0; y < 240; ++y)
        for (int x = 160; x < 320; ++x)
            picture.setPixelColor(x, y, QColor(255, 255, 255));
    // The picture goes in as PNG because JPEG has no alpha to carry.
    const p3tResult<backgroundJPEGs> made =
        makeBackgroundPair(pictureSource::fromData(encodePNG(picture)), defaultCrops(picture.size()));
    QVERIFY2(made, made ? "" : reasonText(made.error().reason).c_str());
    const backgroundJPEGs &pair = *made;
    const QImage sd = QImage::fromData(pair.sd);
    // The SD picture is 640 wide, so with a centred crop the edge falls at x = 320 and both
    // samples lie 220 pixels from it, clear of JPEG ringing. The margins of 8 grey steps allow for
    // rounding and compression.
    QVERIFY(qGray(sd.pixel(100, 240)) < 8);
    QVERIFY(qGray(sd.pixel(540, 240)) > 247);
}

// An SVG background is drawn at 1920x1080, not enlarged from its small default size.
void TestBackground::svgIsDrawnForEachSide() {
    const QByteArray svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"18\">"
        "<rect width=\"16\" height=\"18\" fill=\"#ffffff\"/>"
        "<rect x=\"16\" width=\"16\" height=\"18\" fill=\"#000000\"/></svg>";
    const pictureSource source = pictureSource::fromData(svg);
    QVERIFY(source.isVector());
    const p3tResult<backgroundJPEGs> made = makeBackgroundPair(source, defaultCrops(source.size()));
    QVERIFY2(made, made ? "" : reasonText(made.error().reason).c_str());
    const backgroundJPEGs &pair = *made;
    const QImage hd = QImage::fromData(pair.hd);
    QCOMPARE(hd.size(), background_hd_size);
    // The edge between white and black stays a few pixels wide (JPEG rings a little).
    int grey = 0;
    // The edge belongs at x = 960, the middle of this window. Enlarging a 32-pixel-wide drawing
    // would stretch each pixel over 60 columns, and smooth scaling would leave far more grey ones
    // than the limit allows.
    for (int x = 900; x < 1020; ++x)
        if (qGray(hd.pixel(x, 540)) > 40 && qGray(hd.pixel(x, 540)) < 215)
            ++grey;
    QVERIFY2(grey <= 6, qPrintable(QString::number(grey)));
}

// No GUI application is created, so the test needs no display; the pictures are QImages and the
// SVG holds no text.
QTEST_GUILESS_MAIN(TestBackground)
#include "test_background.moc"
