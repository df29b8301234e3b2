#include "preview/backgroundCache.h"
#include "preview/render.h"
#include "tests/media/pictures.h"

#include <QBuffer>
#include <QImageReader>
#include <QtTest>

namespace {
p3tJPEG jpegOf(int width, int height, int seed) {
    const QByteArray jpeg = encodeImage(patternPicture(width, height, alphaKind::none, seed), "jpeg", 90);
    return p3tBuffer::copyOf(jpeg.constData(), std::size_t(jpeg.size()));
}

// Decoded straight at the view's size, as the decoder can make a JPEG smaller.
preparedBackground madeHere(const p3tJPEG &jpeg, QSize size) {
    QBuffer device;
    device.setData(reinterpret_cast<const char *>(jpeg.bytes()), int(jpeg.size));
    device.open(QIODevice::ReadOnly);
    QImageReader reader(&device);
    const QSize source = reader.size();
    reader.setScaledSize(size);
    return {reader.read(), source};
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
        // A size that was not prepared is made for that size.
        QCOMPARE(preparedBackgroundOf(sd, QSize(960, 540)).stretched.size(), QSize(960, 540));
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
        QCOMPARE(shown_second, madeHere(p3tBuffer::copyOf(second.constData(), std::size_t(second.size())), view).stretched);
        QVERIFY(shown_second != shown_first);

        {
            p3tJPEG gone = jpegOf(1920, 1080, 5);
            prepareBackgrounds({&gone}, view);
        }  // released while it may still be decoded
        settleBackgrounds();
        QVERIFY(preparedBackgroundOf(p3tJPEG(), view).stretched.isNull());
    }

    void shownBackgroundIsDrawnAsPrepared() {
        const p3tJPEG sd = jpegOf(640, 480, 6);
        const preparedBackground prepared = preparedBackgroundOf(sd, QSize(480, 270));
        QCOMPARE(prepared.stretched.size(), QSize(480, 270));
        QCOMPARE(prepared.source, QSize(640, 480));
        showBackground(prepared.stretched, prepared.source);
        QCOMPARE(background_image, prepared.stretched);
        QCOMPARE(background_source_size, QSize(640, 480));
        const QImage drawn = renderPreview();
        QCOMPARE(drawn.pixelColor(2, 2), prepared.stretched.pixelColor(2, 2));
        background_image = QImage();
    }
};

QTEST_GUILESS_MAIN(TestBackgroundCache)
#include "test_backgroundCache.moc"
