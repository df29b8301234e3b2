// SPDX-License-Identifier: MIT
#include "preview/backgroundCache.h"
#include "preview/render.h"
#include "tests/media/pictures.h"

#include <QBuffer>
#include <QImageReader>
#include <QtTest>

#include <cstdlib>

namespace {
p3tJPEG jpegOf(int width, int height, int seed) {
    const QByteArray jpeg = encodeImage(patternPicture(width, height, alphaKind::none, seed), "jpeg", 90);
    return p3tBuffer::copyOf(jpeg.constData(), std::size_t(jpeg.size()));
}

// Decoded straight at the view's size, as the decoder can make a JPEG smaller.
preparedBackground madeHere(const QByteArray &jpeg, QSize size) {
    QBuffer device;
    device.setData(jpeg);
    device.open(QIODevice::ReadOnly);
    QImageReader reader(&device);
    const QSize source = reader.size();
    reader.setScaledSize(size);
    return {reader.read(), source};
}

preparedBackground madeHere(const p3tJPEG &jpeg, QSize size) {
    return madeHere(QByteArray(reinterpret_cast<const char *>(jpeg.bytes()), qsizetype(jpeg.size)), size);
}
}  // namespace

class TestBackgroundCache : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { forgetBackgrounds(); }

    // What was prepared on another thread is what making it here gives, for every size.
    void preparedIsWhatMakingItHereGives() {
        const p3tJPEG hd = jpegOf(1920, 1080, 1), sd = jpegOf(640, 480, 2);
        const QSize view(480, 270);
        prepareBackgrounds({&hd, &sd}, view);
        settleBackgrounds();
        for (const p3tJPEG *jpeg : {&hd, &sd}) {
            const preparedBackground prepared = preparedBackgroundOf(*jpeg, view);
            const preparedBackground expected = madeHere(*jpeg, view);
            QCOMPARE(prepared.source, expected.source);
            QCOMPARE(prepared.stretched, expected.stretched);
        }
        QCOMPARE(preparedBackgroundOf(hd, view).source, QSize(1920, 1080));
        // A size that was not prepared is made for that size.
        QCOMPARE(preparedBackgroundOf(sd, QSize(960, 540)).stretched.size(), QSize(960, 540));
    }

    // Decoded at a fraction of its size, a picture still shows as the full picture scaled
    // to the view would: each of its four colours where it belongs, at any view size.
    void decodedAtTheViewsSizeShowsThePicture_data() {
        QTest::addColumn<QSize>("view");
        QTest::newRow("quarter, exact") << QSize(480, 270);
        QTest::newRow("between eighths") << QSize(301, 187);
        QTest::newRow("larger than the picture") << QSize(2880, 1620);
    }
    void decodedAtTheViewsSizeShowsThePicture() {
        QFETCH(QSize, view);
        QImage quadrants(1920, 1080, QImage::Format_RGB32);
        const QRgb colours[] = {qRgb(230, 20, 20), qRgb(20, 200, 40), qRgb(30, 40, 220), qRgb(240, 230, 30)};
        for (int y = 0; y < quadrants.height(); ++y)
            for (int x = 0; x < quadrants.width(); ++x)
                quadrants.setPixel(x, y, colours[(y >= 540 ? 2 : 0) + (x >= 960 ? 1 : 0)]);
        const QByteArray bytes = encodeImage(quadrants, "jpeg", 90);
        const p3tJPEG jpeg = p3tBuffer::copyOf(bytes.constData(), std::size_t(bytes.size()));
        const preparedBackground made = preparedBackgroundOf(jpeg, view);
        QCOMPARE(made.source, QSize(1920, 1080));
        QCOMPARE(made.stretched.size(), view);
        for (int i = 0; i < 4; ++i) {
            const QPoint centre((i % 2 ? 3 : 1) * view.width() / 4, (i / 2 ? 3 : 1) * view.height() / 4);
            const QRgb got = made.stretched.pixel(centre);
            QVERIFY2(std::abs(qRed(got) - qRed(colours[i])) < 12 && std::abs(qGreen(got) - qGreen(colours[i])) < 12 &&
                         std::abs(qBlue(got) - qBlue(colours[i])) < 12,
                     qPrintable(QColor(got).name()));
        }
    }

    // The picture made where it is shown is kept as prepared, not made again when the next
    // request names it; pictures that a later request leaves out while they wait are still
    // right when they are asked for after all.
    void shownPictureIsMadeOnce() {
        const p3tJPEG shown = jpegOf(1920, 1080, 7), next = jpegOf(640, 480, 8);
        const QSize view(480, 270);
        const QImage drawn = preparedBackgroundOf(shown, view).stretched;
        prepareBackgrounds({&shown, &next}, view);
        settleBackgrounds();
        QCOMPARE(preparedBackgroundOf(shown, view).stretched.cacheKey(), drawn.cacheKey());

        const p3tJPEG first = jpegOf(1920, 1080, 9), second = jpegOf(1920, 1080, 10);
        prepareBackgrounds({&first, &second}, view);
        prepareBackgrounds({&next}, view);
        QCOMPARE(preparedBackgroundOf(second, view).stretched, madeHere(second, view).stretched);
        QCOMPARE(preparedBackgroundOf(first, view).stretched, madeHere(first, view).stretched);
        settleBackgrounds();
    }

    // A picture is known by its bytes: bytes changed in place are a new picture, and a
    // pair removed while it was being prepared leaves nothing behind that points into it.
    void picturesAreKnownByTheirBytes() {
        // Two JPEG files in one buffer of one size (a decoder stops at the end of the picture).
        const QByteArray first = encodeImage(patternPicture(640, 480, alphaKind::none, 3), "jpeg", 90);
        const QByteArray second = encodeImage(patternPicture(640, 480, alphaKind::none, 4), "jpeg", 90);
        p3tJPEG jpeg = p3tBuffer::allocate(std::uint32_t(std::max(first.size(), second.size())));
        std::fill(jpeg.bytes(), jpeg.bytes() + jpeg.size, 0);
        std::copy(first.begin(), first.end(), jpeg.bytes());
        const QSize view(480, 270);
        prepareBackgrounds({&jpeg}, view);
        settleBackgrounds();
        const QImage shown_first = preparedBackgroundOf(jpeg, view).stretched;
        std::fill(jpeg.bytes(), jpeg.bytes() + jpeg.size, 0);
        std::copy(second.begin(), second.end(), jpeg.bytes());
        const QImage shown_second = preparedBackgroundOf(jpeg, view).stretched;
        QCOMPARE(shown_second, madeHere(second, view).stretched);
        QVERIFY(shown_second != shown_first);

        {
            p3tJPEG gone = jpegOf(1920, 1080, 5);
            prepareBackgrounds({&gone}, view);
        }  // released while it may still be decoded
        settleBackgrounds();
        QVERIFY(preparedBackgroundOf(p3tJPEG(), view).stretched.isNull());
        // Bytes that are no picture give none, and no size.
        const QByteArray junk(4096, '\x5a');
        const p3tJPEG broken = p3tBuffer::copyOf(junk.constData(), std::size_t(junk.size()));
        const preparedBackground made = preparedBackgroundOf(broken, view);
        QVERIFY(made.stretched.isNull());
        QVERIFY(made.source.isEmpty());
    }

    void shownBackgroundIsDrawnAsPrepared() {
        const p3tJPEG sd = jpegOf(640, 480, 6);
        const preparedBackground prepared = preparedBackgroundOf(sd, QSize(480, 270));
        QCOMPARE(prepared.stretched.size(), QSize(480, 270));
        QCOMPARE(prepared.source, QSize(640, 480));
        const previewBackground background(prepared.stretched, prepared.source);
        QCOMPARE(background.sourceSize(), QSize(640, 480));
        const std::vector<horizontalIcon> no_menu;
        const QImage drawn = renderPreview({no_menu, 0, background});
        QCOMPARE(drawn.pixelColor(2, 2), prepared.stretched.pixelColor(2, 2));
        // Held at the view's size, it is drawn as it is, not scaled again.
        QCOMPARE(background.stretchedTo(QSize(480, 270)).cacheKey(), prepared.stretched.cacheKey());
    }
};

QTEST_GUILESS_MAIN(TestBackgroundCache)
#include "test_backgroundCache.moc"
