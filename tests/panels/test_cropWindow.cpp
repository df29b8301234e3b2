// SPDX-License-Identifier: MIT
#include "panels/cropView.h"
#include "panels/cropWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

namespace {
// A 4000x3000 picture shown from an 800x600 copy.
QImage screenCopy() {
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(QColor(40, 90, 160));
    return image;
}

// A press, a move and a release of the left button on `view`, in its own coordinates.
void drag(cropView *view, QPointF from, QPointF to) {
    // toPoint() puts the press and the release on whole widget pixels, while the move below keeps
    // its fraction, so checks made after a drag allow for the difference.
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from.toPoint());
    // A move is caused by no button, so the held left button goes in the set of buttons instead.
    // sendEvent returns only once the view has handled the move, so the release cannot overtake
    // it.
    QMouseEvent move(QEvent::MouseMove, to, view->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &move);
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, to.toPoint());
}
}  // namespace

// Drives a shown cropWindow by mouse, keys and buttons and reads the result back through crops().
// Frames are compared in pixels of the 4000x3000 picture, never of the 800x600 copy, and
// toWidget() and toPicture() convert between these and pointer positions.
class TestCropWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<cropWindow> window;
    // Points at the crop_view of the current window, so it is only good between init() and
    // cleanup().
    cropView *view = nullptr;

    // How far one pixel of the widget reaches in the picture.
    double picturePerWidgetPixel() const {
        // Subtracting two mapped points cancels the offset at which the picture is drawn and
        // leaves the scale: a 4000 pixel wide picture drawn 800 wide would give 5.
        return view->toPicture(QPointF(1, 0)).x() - view->toPicture(QPointF(0, 0)).x();
    }

private slots:
    // Runs before each test, so no test sees the frames or quality another one left.
    void init() {
        window = std::make_unique<cropWindow>();
        window->resize(1180, 640);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        view = window->crop_view;
        window->setPicture(screenCopy(), QSize(4000, 3000));
    }
    void cleanup() { window.reset(); }

    void framesStartAsTheLargestCentred() {
        const backgroundCrops crops = window->crops();
        // The widest 16:9 frame is 4000 * 9 / 16 = 2250 high, which leaves (3000 - 2250) / 2 = 375
        // above it. The picture is itself 4:3, so the other frame covers it whole.
        QCOMPARE(crops.hd, QRect(0, 375, 4000, 2250));
        QCOMPARE(crops.sd, QRect(0, 0, 4000, 3000));
        QCOMPARE(crops.quality, 90);
        QVERIFY(window->hd_choice->isChecked());
        QCOMPARE(window->hd_frame_text->text(), QStringLiteral("0, 375 — 4000x2250"));
        QVERIFY(!window->hd_preview->pixmap().isNull());
        QCOMPARE(window->hd_preview->pixmap().size(), QSize(320, 180));
        QCOMPARE(window->sd_preview->pixmap().size(), QSize(240, 180));
    }

    // A smaller frame dragged from inside moves by what the pointer moved, in picture
    // pixels, and stops at the picture's edge.
    void draggingMovesTheChosenFrameInsideThePicture() {
        window->setCrops({QRect(1000, 1000, 1600, 900), QRect(0, 0, 400, 300), 90});
        const QPointF middle = view->toWidget(QPointF(1800, 1450));
        drag(view, middle, middle + QPointF(40, -20));
        const double k = picturePerWidgetPixel();
        const QRect moved = window->crops().hd;
        QCOMPARE(moved.size(), QSize(1600, 900));
        // The press lands on a whole widget pixel: within one of them.
        QVERIFY2(std::abs(moved.x() - (1000 + 40 * k)) <= k + 1 && std::abs(moved.y() - (1000 - 20 * k)) <= k + 1,
                 qPrintable(QString("%1, %2").arg(moved.x()).arg(moved.y())));
        QCOMPARE(window->crops().sd, QRect(0, 0, 400, 300));

        // The pointer goes far past the picture, so the frame stops at 4000 - 1600 = 2400 and 3000
        // - 900 = 2100.
        drag(view, view->toWidget(QPointF(2000, 1500)), view->toWidget(QPointF(2000, 1500)) + QPointF(900, 900));
        QCOMPARE(window->crops().hd, QRect(2400, 2100, 1600, 900));
    }

    // A corner pulled in keeps the frame's shape and the opposite corner.
    void cornerResizesKeepingTheShape() {
        window->setCrops({QRect(0, 375, 4000, 2250), QRect(0, 0, 4000, 3000), 90});
        const QPointF corner = view->toWidget(QPointF(4000, 2625));
        // The target lies on the frame's diagonal: a width of 2000 gives a height of 1125, and 375
        // + 1125 = 1500.
        drag(view, corner, view->toWidget(QPointF(2000, 1500)));
        const QRect hd = window->crops().hd;
        QCOMPARE(hd.topLeft(), QPoint(0, 375));
        QVERIFY2(std::abs(hd.width() - 2000) <= 8, qPrintable(QString::number(hd.width())));
        // An exact 16:9 frame gives 0 here. Being one pixel off in height adds 16, which is the
        // rounding allowed.
        QVERIFY(std::abs(hd.width() * 9 - hd.height() * 16) <= 16);
    }

    void pressInTheOtherFrameChoosesIt() {
        window->setCrops({QRect(0, 0, 1600, 900), QRect(3000, 2000, 400, 300), 90});
        // The click is at the middle of the second frame, outside the first. The choice has to
        // travel both ways: from the view to the radio button here, and from the button back to
        // the view below.
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, view->toWidget(QPointF(3200, 2150)).toPoint());
        QCOMPARE(view->chosenFrame(), 1);
        QVERIFY(window->sd_choice->isChecked());
        window->hd_choice->setChecked(true);
        QCOMPARE(view->chosenFrame(), 0);
    }

    void arrowKeysStepTheFrame() {
        window->setCrops({QRect(100, 100, 1600, 900), QRect(0, 0, 400, 300), 90});
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Right);
        QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(window->crops().hd, QRect(101, 110, 1600, 900));
        // Shift steps by 10, so eleven steps from 101 would end at -9; the last one has to stop at
        // 0.
        for (int i = 0; i < 11; ++i)
            QTest::keyClick(view, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(window->crops().hd.x(), 0);
    }

    void qualityAndCentring() {
        window->quality_box->setValue(55);
        window->setCrops({QRect(10, 10, 160, 90), QRect(10, 10, 40, 30), 55});
        QCOMPARE(window->crops().quality, 55);
        QTest::mouseClick(window->findChild<QPushButton *>("centre_button"), Qt::LeftButton);
        QCOMPARE(window->crops().hd, QRect(0, 375, 4000, 2250));
        QCOMPARE(window->crops().sd, QRect(0, 0, 4000, 3000));
        // A new picture starts over.
        window->setPicture(screenCopy(), QSize(1600, 1200));
        QCOMPARE(window->crops().quality, 90);
        // The frames are worked out again from the new size: 1600 * 9 / 16 = 900, and (1200 - 900)
        // / 2 = 150.
        QCOMPARE(window->crops().hd, QRect(0, 150, 1600, 900));
    }
};

QTEST_MAIN(TestCropWindow)
#include "test_cropWindow.moc"
