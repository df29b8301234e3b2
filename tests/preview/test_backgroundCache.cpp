// SPDX-License-Identifier: MIT
#include "preview/backgroundCache.h"
#include "preview/render.h"
#include "tests/media/pictures.h"

#include <QtTest>

namespace {
p3tJPEG jpegOf(int width, int height, int seed) {
    const QByteArray jpeg = encodeImage(patternPicture(width, height, alphaKind::none, seed), "jpeg", 90);
    return p3tBuffer::copyOf(jpeg.constData(), std::size_t(jpeg.size()));
}

preparedBackground madeHere(const p3tJPEG &jpeg, QSize size) {
    const QImage picture = QImage::fromData(jpeg.bytes(), int(jpeg.size));
    return {picture, picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)};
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
            QCOMPARE(prepared.picture, expected.picture);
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
        const QImage shown_first = preparedBackgroundOf(jpeg, view).picture;
        std::fill(jpeg.bytes(), jpeg.bytes() + jpeg.size, 0);
        std::copy(second.begin(), second.end(), jpeg.bytes());
        const QImage shown_second = preparedBackgroundOf(jpeg, view).picture;
        QCOMPARE(shown_second, QImage::fromData(second));
        QVERIFY(shown_second != shown_first);

        {
            p3tJPEG gone = jpegOf(1920, 1080, 5);
            prepareBackgrounds({&gone}, view);
        }  // released while it may still be decoded
        settleBackgrounds();
        QVERIFY(preparedBackgroundOf(p3tJPEG(), view).picture.isNull());
    }

    void shownBackgroundIsDrawnAsPrepared() {
        const p3tJPEG sd = jpegOf(640, 480, 6);
        const preparedBackground prepared = preparedBackgroundOf(sd, QSize(480, 270));
        const previewBackground background(prepared.picture, prepared.stretched);
        QCOMPARE(background.picture(), prepared.picture);
        const std::vector<horizontalIcon> no_menu;
        const QImage drawn = renderPreview({no_menu, 0, background});
        QCOMPARE(drawn.pixelColor(2, 2), prepared.stretched.pixelColor(2, 2));
    }
};

QTEST_GUILESS_MAIN(TestBackgroundCache)
#include "test_backgroundCache.moc"
