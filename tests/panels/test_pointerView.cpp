// SPDX-License-Identifier: MIT
#include "panels/iconView.h"
#include "panels/pointerView.h"
#include "tests/panels/windowSupport.h"

#include <QTemporaryDir>
#include <QtTest>

// Checks how iconView and pointerView place, scale and label a picture, and how presses, arrow
// keys and double-clicks act on it. The drawing tests render a well that is never shown and read
// single pixels back, while the mouse tests need an exposed window. Expected positions follow from
// the picture being centred, so its corner is half the space left over in the well. The file
// chooser is answered by a scriptedPlatform that lives as long as its test.
class TestPointerView : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    // Written once and chosen by the double-click test; its 16x16 size tells it from the 32x32
    // picture it replaces.
    QString png16;

    // render() paints a widget that was never shown. The fill comes first because QImage leaves
    // new pixels uninitialised.
    QImage drawn(QWidget &well) {
        QImage image(well.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        well.render(&image);
        return image;
    }

private slots:
    // QtTest runs this once before the tests and runs none of them if it fails, so they can rely
    // on png16.
    void initTestCase() {
        QVERIFY(folder.isValid());
        png16 = writePNG(folder.path(), "p16", solidImage(16, 16, Qt::green));
        QVERIFY(!png16.isEmpty());
    }

    // In a 100x100 well a 60x60 picture is shown at its size, a 40x40 one twice as large
    // (from (10, 10)), a 32x32 one three times (shown 96x96 from (2, 2)): the hot spot is
    // in picture pixels at every scale.
    void pressSetsTheHotSpot_data() {
        QTest::addColumn<int>("picture");  // side of the square picture, 0 for none
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPointF>("hot_spot");
        QTest::newRow("1x, picture's top-left corner") << 60 << QPoint(20, 20) << QPointF(0, 0);
        QTest::newRow("1x, well's bottom-right corner") << 60 << QPoint(99, 99) << QPointF(60, 60);
        QTest::newRow("1x, well's top-left corner") << 60 << QPoint(0, 0) << QPointF(-20, -20);
        QTest::newRow("1x, inside the picture") << 60 << QPoint(50, 40) << QPointF(30, 20);
        // Each axis is capped by itself: x is 90 - 20 = 70, cut to the width of 60, while y is 10
        // - 20 = -10 and stays.
        QTest::newRow("1x, right of the picture, above it") << 60 << QPoint(90, 10) << QPointF(60, -10);
        QTest::newRow("2x, picture's top-left corner") << 40 << QPoint(10, 10) << QPointF(0, 0);
        // (50 - 10) / 2 = 20 and (31 - 10) / 2 = 10.5: a press keeps the fraction of a picture
        // pixel.
        QTest::newRow("2x, inside the picture") << 40 << QPoint(50, 31) << QPointF(20, 10.5);
        QTest::newRow("3x, picture's top-left corner") << 32 << QPoint(2, 2) << QPointF(0, 0);
        QTest::newRow("3x, its last pixel") << 32 << QPoint(95, 95) << QPointF(31, 31);
        QTest::newRow("3x, inside the picture") << 32 << QPoint(50, 41) << QPointF(16, 13);
        // (99 - 2) / 3 is about 32.3, cut to 32: the cap is the picture's far edge, one beyond its
        // last pixel, 31.
        QTest::newRow("3x, beyond the picture, capped") << 32 << QPoint(99, 99) << QPointF(32, 32);
        // Without a picture, positions count from the well's centre (50, 50) and the cap is 0, so
        // (30, 20) becomes (0, 0).
        QTest::newRow("no picture, capped at 0") << 0 << QPoint(80, 70) << QPointF(0, 0);
        QTest::newRow("no picture, not capped below") << 0 << QPoint(10, 20) << QPointF(-40, -30);
    }

    void pressSetsTheHotSpot() {
        QFETCH(int, picture);
        QFETCH(QPoint, press);
        QFETCH(QPointF, hot_spot);
        QWidget window;
        pointerView well(&window);
        // The offset makes window and well coordinates differ: a press at (0, 0) in the well is
        // sent to the window as (20, 30).
        well.setGeometry(20, 30, 100, 100);
        window.resize(200, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // No row expects (7, 7), so a press that changes nothing fails. The value is kept uncapped
        // even without a picture, where a press would be capped at 0.
        well.setIconData(picture ? makeGIM(picture, picture, Qt::blue) : p3tGIM(), QPointF(7, 7));
        QCOMPARE(well.getPoint(), QPointF(7, 7));
        // Sent to the window: QTest reads a widget point (0, 0) as the widget's centre.
        const QPoint at = well.mapTo(&window, press);
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, at);
        QCOMPARE(well.getPoint(), hot_spot);
    }

    void markIsDrawnAtTheHotSpot_data() {
        QTest::addColumn<int>("picture");
        QTest::addColumn<QPointF>("hot_spot");
        QTest::addColumn<QPoint>("mark");  // top-left pixel of the 3x3 mark, painter rows downward
        // The mark starts one pixel left of the hot spot and four above it. A 64x64 picture begins
        // at (18, 18), so hot spot (0, 0) gives (17, 14).
        QTest::newRow("hot spot (0, 0) of a 64x64 picture") << 64 << QPointF(0, 0) << QPoint(17, 14);
        QTest::newRow("hot spot (10, 20)") << 64 << QPointF(10, 20) << QPoint(27, 34);
        QTest::newRow("no picture") << 0 << QPointF(0, 0) << QPoint(49, 46);
    }

    void markIsDrawnAtTheHotSpot() {
        QFETCH(int, picture);
        QFETCH(QPointF, hot_spot);
        QFETCH(QPoint, mark);
        pointerView well;
        well.resize(100, 100);
        well.setIconData(picture ? makeGIM(picture, picture, Qt::blue) : p3tGIM(), hot_spot);
        const QImage image = drawn(well);
        // Covers the 3x3 mark and a ring one pixel wide round it, so a mark that is too large or
        // shifted fails too.
        for (int dy = -1; dy <= 3; ++dy)
            for (int dx = -1; dx <= 3; ++dx) {
                const bool inside = dx >= 0 && dx < 3 && dy >= 0 && dy < 3;
                const QColor colour = image.pixelColor(mark.x() + dx, mark.y() + dy);
                QCOMPARE(colour == QColor(Qt::red), inside);
            }
        if (picture)
            QCOMPARE(image.pixelColor(50, 50), QColor(Qt::blue));
    }

    // Enlarged three times, the mark frames the hot spot's pixel and leaves it visible.
    void enlargedMarkFramesThePixel() {
        pointerView well;
        well.resize(100, 100);
        // The fractions do not move the frame: pixel (10, 20) begins at 2 + 3 * 10 = 32 and 2 + 3
        // * 20 = 62.
        well.setIconData(makeGIM(32, 32, Qt::blue), QPointF(10.7, 20.2));
        QCOMPARE(well.pictureScale(), 3);
        const QImage image = drawn(well);
        // Pixel (10, 20) is shown at (32..34, 62..64).
        for (const QPoint inside : {QPoint(32, 62), QPoint(34, 64), QPoint(33, 63)})
            QCOMPARE(image.pixelColor(inside), QColor(Qt::blue));
        for (const QPoint edge : {QPoint(31, 63), QPoint(35, 63), QPoint(33, 61), QPoint(33, 65)})
            QCOMPARE(image.pixelColor(edge), QColor(Qt::red));
        QCOMPARE(image.pixelColor(20, 20), QColor(Qt::blue));
    }

    // A small picture is enlarged by a whole factor, a large one scaled down with its
    // aspect kept, always centred; its true size stands at the well's foot.
    void wellShowsTheWholePicture_data() {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("shown");  // in the 100x80 well
        QTest::newRow("small, five times") << QSize(20, 10) << QRect(0, 15, 100, 50);
        // The tighter side sets the whole factor: 30 fits three times into 100 but only twice into
        // 80.
        QTest::newRow("square, twice") << QSize(30, 30) << QRect(20, 10, 60, 60);
        QTest::newRow("its own size") << QSize(60, 50) << QRect(20, 15, 60, 50);
        QTest::newRow("wide, halved") << QSize(200, 100) << QRect(0, 15, 100, 50);
        QTest::newRow("tall, a fifth") << QSize(100, 400) << QRect(40, 0, 20, 80);
    }
    void wellShowsTheWholePicture() {
        QFETCH(QSize, picture);
        QFETCH(QRect, shown);
        iconView well;
        well.resize(100, 80);
        well.setIconData(makeGIM(picture.width(), picture.height(), Qt::blue));
        QVERIFY(well.isThemePicture());
        QCOMPARE(well.caption(), QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height()));
        const QImage image = drawn(well);
        // QRect::topRight() is the last column inside the rectangle, so both samples lie one pixel
        // within the picture.
        QCOMPARE(image.pixelColor(shown.topLeft() + QPoint(1, 1)), QColor(Qt::blue));
        QCOMPARE(image.pixelColor(shown.topRight() + QPoint(-1, 1)), QColor(Qt::blue));
        // A picture that reaches the well's side leaves no pixel beyond it to read.
        if (shown.left() > 1)
            QVERIFY(image.pixelColor(shown.topLeft() + QPoint(-2, 1)) != QColor(Qt::blue));
        if (shown.top() > 1)
            QVERIFY(image.pixelColor(shown.topLeft() + QPoint(1, -2)) != QColor(Qt::blue));
    }

    // The arrow keys nudge the hot spot by a pixel, inside the picture; its place is written
    // beneath the picture.
    void arrowsNudgeTheHotSpot() {
        pointerView well;
        well.resize(100, 100);
        well.setIconData(makeGIM(32, 32, Qt::blue), QPointF(30.6, 0.2));
        // The step also drops the fractions of both axes, so (30.6, 0.2) becomes (31, 0).
        QTest::keyClick(&well, Qt::Key_Right);
        QCOMPARE(well.getPoint(), QPointF(31, 0));
        // Both keys meet an edge here: the arrows stop at the last pixel, 31, though a press may
        // reach 32.
        QTest::keyClick(&well, Qt::Key_Right);
        QTest::keyClick(&well, Qt::Key_Up);
        QCOMPARE(well.getPoint(), QPointF(31, 0));
        QTest::keyClick(&well, Qt::Key_Down);
        QTest::keyClick(&well, Qt::Key_Left);
        QCOMPARE(well.getPoint(), QPointF(30, 1));
        QCOMPARE(well.caption(), QStringLiteral("32x32, hot spot 30,1"));
    }

    // The first press of a double-click moves the hot spot; the second opens the chooser.
    void doubleClickReplacesThePicture_data() {
        QTest::addColumn<bool>("pointer");
        QTest::addColumn<bool>("confirm");
        QTest::newRow("pointer well, chosen") << true << true;
        QTest::newRow("pointer well, cancelled") << true << false;
        QTest::newRow("icon well, chosen") << false << true;
        QTest::newRow("icon well, cancelled") << false << false;
    }

    void doubleClickReplacesThePicture() {
        QFETCH(bool, pointer);
        QFETCH(bool, confirm);
        scriptedPlatform dialogs;
        dialogs.answers.push_back(confirm ? QStringList{png16} : QStringList());
        QWidget window;
        // The window owns the well. It is made before show(), which shows the children present at
        // that time.
        iconView *well = pointer ? new pointerView(&window) : new iconView(&window);
        well->setGeometry(0, 0, 100, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (pointer)
            static_cast<pointerView *>(well)->setIconData(makeGIM(32, 32, Qt::blue), QPointF(5, 5));
        else
            well->setIconData(makeGIM(32, 32, Qt::blue));

        QTest::mouseClick(well, Qt::LeftButton, {}, QPoint(50, 50));
        QVERIFY(dialogs.asked.isEmpty());
        QTest::mouseDClick(well, Qt::LeftButton, {}, QPoint(50, 50));
        QCOMPARE(dialogs.asked, QStringList{"openFile picture"});
        QCOMPARE(well->image().size(), confirm ? QSize(16, 16) : QSize(32, 32));
        QCOMPARE(well->isThemePicture(), !confirm);
        // The click at (50, 50) set (50 - 2) / 3 = 16 on both axes, and neither choosing a picture
        // nor cancelling changes it.
        if (pointer)
            QCOMPARE(static_cast<pointerView *>(well)->getPoint(), QPointF(16, 16));
    }
};

QTEST_MAIN(TestPointerView)
#include "test_pointerView.moc"
