// SPDX-License-Identifier: MIT
#include "preview/render.h"
#include "preview/xmb.h"
#include "tests/panels/windowSupport.h"
#include "tests/support/sampleTheme.h"
#include "tests/support/support.h"
#include "theme/slots.h"

#include <QPainter>
#include <QtTest>

#include <array>
#include <memory>

using frameList = QList<QPoint>;  // bottom-left corners of white frames, y upward

// A theme built here and drawn through a menu layout of its own, with its own selection
// and background: nothing of the editor's session takes part.
struct localScene {
    p3tTheme theme;
    std::int32_t selected_category = 1;
    std::array<std::int32_t, xmb_category_count> selected_items{};
    previewBackground background;
    std::unique_ptr<xmbBinding> binding;

    // Binds the layout to the theme as it is now, with the selection set above.
    previewScene scene() {
        binding = std::make_unique<xmbBinding>(theme);
        for (int c = 0; c < xmb_category_count; ++c)
            binding->layout[std::size_t(c)].selected_vertical_icon = selected_items[std::size_t(c)];
        return {binding->layout, selected_category, background};
    }
    QImage render(const previewOptions &options = {}) { return renderPreview(scene(), options); }
};

// The element id of category `c`'s own icon.
std::string categoryId(int c) {
    for (const iconSlot &slot : icon_slot_table)
        if (slot.category == c && slot.item < 0)
            return std::string(slot.id);
    return {};
}

class TestRender : public QObject {
    Q_OBJECT

    static constexpr int H = preview_height;

    // The white frame's pixel rows run from H - bottom - 64 downward; the black one
    // stands one unit right and one unit up.
    static void verifyFrames(const QImage &image, QPoint corner) {
        const int left = corner.x();
        const int top = H - corner.y() - 64;
        const auto at = [&image](int x, int y) -> QColor {
            if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
                return QColor();
            return image.pixelColor(x, y);
        };
        const QColor white(Qt::white), black(Qt::black), none(0, 0, 0, 0);
        for (int y : {top + 1, top + 32, top + 62})
            if (at(left, y).isValid())
                QCOMPARE(at(left, y), white);
        for (int x : {left + 10, left + 40})
            if (at(x, top + 63).isValid())
                QCOMPARE(at(x, top + 63), white);
        for (int y : {top + 2, top + 32})
            if (at(left + 64, y).isValid())
                QCOMPARE(at(left + 64, y), black);
        for (int x : {left + 10, left + 40})
            if (at(x, top - 1).isValid())
                QCOMPARE(at(x, top - 1), black);
        if (at(left + 30, top + 30).isValid())
            QCOMPARE(at(left + 30, top + 30), none);
    }

    std::unique_ptr<localScene> local_;

    void bindIcon(const std::string &id, p3tGIM gim) {
        const std::uint32_t size = gim.size;
        local_->theme.icontable.icons.push_back(p3tIconElement{std::move(gim), id, size});
    }

private slots:
    void init() { local_ = std::make_unique<localScene>(); }

    void framelessDrawsTheIconsAlone_data() {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("item");
        QTest::newRow("the first selection") << 1 << 0;
        QTest::newRow("the last category, an item far down") << 9 << 3;
        QTest::newRow("the first category") << 0 << 1;
    }

    // Without slot frames the full theme's icons are drawn exactly as the editor draws
    // them, pixel for pixel wherever no frame lies, and no frame pixel is drawn at all.
    void framelessDrawsTheIconsAlone() {
        QFETCH(int, category);
        QFETCH(int, item);
        local_->selected_category = category;
        local_->selected_items[std::size_t(category)] = item;
        const previewOptions frameless{false};
        // Where the frames alone stand: the drawing of a theme without icons.
        const QImage frames = local_->render();
        const QImage nothing = local_->render(frameless);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < preview_width; ++x)
                QCOMPARE(nothing.pixelColor(x, y).alpha(), 0);

        // The sample theme with an icon in every slot, of widths that items draw at half.
        p3tTheme &theme = local_->theme;
        fillFixtureTheme(theme);
        for (std::size_t i = 0; i < icon_slot_count; ++i) {
            const std::string id(icon_slot_table[i].id);
            if (!theme.findIcon(id))
                theme.icontable.icons.push_back(
                    {fixtureGIM(64 + 64 * int(i % 3), 64 + 32 * int(i % 2), int(i)), id, 0});
        }
        const QImage framed = local_->render();
        const QImage icons = local_->render(frameless);
        int icon_pixels = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < preview_width; ++x) {
                if (frames.pixelColor(x, y).alpha() != 0)
                    continue;
                QCOMPARE(icons.pixel(x, y), framed.pixel(x, y));
                icon_pixels += icons.pixelColor(x, y).alpha() != 0;
            }
        // The icons of at least four whole slots are shown.
        QVERIFY2(icon_pixels > 4 * 60 * 60, qPrintable(QString::number(icon_pixels)));
    }

    void referenceLinesOfTheView() {
        const xmbLines lines = referenceLines(480, 270);
        QCOMPARE(lines.row, 137);
        QCOMPARE(lines.column, 208);
    }

    void framesStandWhereTheLayoutPutsThem_data() {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("item");
        QTest::addColumn<frameList>("frames");
        QTest::addColumn<frameList>("empty");  // corners where no frame may stand
        QTest::newRow("initial state") << 1 << 0 << frameList{{139, 137}, {208, 137}, {277, 137}, {346, 137},
                                                              {415, 137}, {208, 68},  {208, -1}}
                                       << frameList{{70, 137}, {208, 206}};
        QTest::newRow("category 0") << 0 << 0
                                    << frameList{{208, 137}, {277, 137}, {346, 137}, {415, 137}, {208, 68}, {208, -1}}
                                    << frameList{{139, 137}, {208, 206}};
        QTest::newRow("item 3 of category 1")
            << 1 << 3 << frameList{{139, 137}, {208, 137}, {208, 206}, {208, 68}, {208, -1}} << frameList{{70, 137}};
    }

    void framesStandWhereTheLayoutPutsThem() {
        QFETCH(int, category);
        QFETCH(int, item);
        QFETCH(frameList, frames);
        QFETCH(frameList, empty);
        local_->selected_category = category;
        local_->selected_items[std::size_t(category)] = item;
        const QImage image = local_->render();
        QCOMPARE(image.size(), QSize(480, 270));
        QCOMPARE(image.format(), QImage::Format_RGBA8888);
        for (const QPoint &corner : frames)
            verifyFrames(image, corner);
        for (const QPoint &corner : empty) {
            const int top = H - corner.y() - 64;
            QCOMPARE(image.pixelColor(corner.x(), top + 32).alpha(), 0);
            QCOMPARE(image.pixelColor(corner.x() + 20, top + 63).alpha(), 0);
        }
    }

    // Without a theme only frames are drawn: every pixel is white, black or untouched.
    void emptyThemeDrawsOnlyFrames() {
        const QImage image = local_->render();
        int white = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                QVERIFY(c.alpha() == 0 || c == QColor(Qt::white) || c == QColor(Qt::black));
                white += c == QColor(Qt::white);
            }
        QVERIFY(white > 0);
    }

    void itemIconsAreDrawnHalfWide_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QRect>("drawn");  // painter rows downward
        QTest::newRow("320x176 at x = 161") << 320 << 176 << QRect(161, 137, 160, 64);
        QTest::newRow("128x128 fills the slot") << 128 << 128 << QRect(209, 137, 64, 64);
    }

    void itemIconsAreDrawnHalfWide() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QRect, drawn);
        const QColor red(255, 0, 0);
        bindIcon("icon_update", makeGIM(width, height, red));
        const QImage image = local_->render();
        QCOMPARE(image.pixelColor(drawn.left(), drawn.top()), red);
        QCOMPARE(image.pixelColor(drawn.right(), drawn.bottom()), red);
        QCOMPARE(image.pixelColor(drawn.center()), red);
        QVERIFY(image.pixelColor(drawn.left() - 1, drawn.center().y()) != red);
        QVERIFY(image.pixelColor(drawn.right() + 1, drawn.center().y()) != red);
        QVERIFY(image.pixelColor(drawn.center().x(), drawn.top() - 1) != red);
        QVERIFY(image.pixelColor(drawn.center().x(), drawn.bottom() + 1) != red);
    }

    void categoryIconsAreDrawn64x64_data() {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("category");
        QTest::newRow("64x64, selected") << 64 << 1;
        QTest::newRow("128x128, selected") << 128 << 1;
        QTest::newRow("20x200, left of the selected") << 20 << 0;
    }

    void categoryIconsAreDrawn64x64() {
        QFETCH(int, side);
        QFETCH(int, category);
        const QColor green(0, 255, 0);
        bindIcon(categoryId(category), makeGIM(side, side == 20 ? 200 : side, green));
        const QImage image = local_->render();
        const int x = 208 - (1 - category) * 69 + 1;
        const QRect drawn(x, 270 - 138 - 64, 64, 64);
        QCOMPARE(image.pixelColor(drawn.topLeft()), green);
        QCOMPARE(image.pixelColor(drawn.bottomRight()), green);
        QVERIFY(image.pixelColor(drawn.right() + 1, drawn.center().y()) != green);
        QVERIFY(image.pixelColor(drawn.center().x(), drawn.bottom() + 1) != green);
        QVERIFY(image.pixelColor(drawn.center().x(), drawn.top() - 1) != green);
        // The white frame's left edge stays visible beside the icon.
        QCOMPARE(image.pixelColor(x - 1, drawn.center().y()), QColor(Qt::white));
    }

    void backgroundIsStretchedOverTheView_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("SD 640x480") << QSize(640, 480);
        QTest::newRow("HD 1920x1080") << QSize(1920, 1080);
    }

    void backgroundIsStretchedOverTheView() {
        QFETCH(QSize, size);
        QImage picture(size, QImage::Format_RGB32);
        QPainter painter(&picture);
        const int w = size.width(), h = size.height();
        painter.fillRect(0, 0, w / 2, h / 2, QColor(200, 0, 0));
        painter.fillRect(w / 2, 0, w - w / 2, h / 2, QColor(0, 200, 0));
        painter.fillRect(0, h / 2, w / 2, h - h / 2, QColor(0, 0, 200));
        painter.fillRect(w / 2, h / 2, w - w / 2, h - h / 2, QColor(200, 200, 0));
        painter.end();
        local_->background = previewBackground(picture);
        const QImage image = local_->render();
        QCOMPARE(image.pixelColor(5, 5), QColor(200, 0, 0));
        QCOMPARE(image.pixelColor(235, 130), QColor(200, 0, 0));
        QCOMPARE(image.pixelColor(245, 140), QColor(200, 200, 0));
        QCOMPARE(image.pixelColor(474, 5), QColor(0, 200, 0));
        QCOMPARE(image.pixelColor(5, 264), QColor(0, 0, 200));
        QCOMPARE(image.pixelColor(474, 264), QColor(200, 200, 0));
        QCOMPARE(image.pixelColor(139, 100), QColor(Qt::white));
    }

    // Zoomed (or on a dense screen) the background is stretched to the device's pixels,
    // not to the menu's units and then scaled again: the edge between the halves of an HD
    // picture stays sharp, and the frames land on the menu's units times the factor.
    void zoomedDrawingStaysSharp_data() {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<bool>("density");  // the factor as the image's device pixel ratio
        QTest::newRow("painter scaled 2x") << 2 << false;
        QTest::newRow("painter scaled 3x") << 3 << false;
        QTest::newRow("device pixel ratio 2") << 2 << true;
    }

    void zoomedDrawingStaysSharp() {
        QFETCH(int, zoom);
        QFETCH(bool, density);
        QImage picture(1920, 1080, QImage::Format_RGB32);
        picture.fill(QColor(0, 0, 200));
        QPainter(&picture).fillRect(0, 0, 960, 1080, QColor(200, 0, 0));
        local_->background = previewBackground(picture);
        QImage canvas(480 * zoom, 270 * zoom, QImage::Format_RGB32);
        canvas.fill(Qt::black);
        if (density)
            canvas.setDevicePixelRatio(zoom);
        {
            QPainter painter(&canvas);
            if (!density)
                painter.scale(zoom, zoom);
            drawPreview(painter, 480, 270, local_->scene());
        }
        const int edge = 240 * zoom;  // the first device pixel of the blue half
        const QColor red = canvas.pixelColor(edge - 1, 10), blue = canvas.pixelColor(edge, 10);
        QVERIFY2(red.red() >= 190 && red.blue() <= 10, qPrintable(red.name()));
        QVERIFY2(blue.blue() >= 190 && blue.red() <= 10, qPrintable(blue.name()));
        // The white frame of the selected category at (208, 137), scaled.
        const int top = (270 - 137 - 64) * zoom;
        QCOMPARE(canvas.pixelColor(208 * zoom, top), QColor(Qt::white));
        QCOMPARE(canvas.pixelColor(208 * zoom + zoom - 1, top + zoom - 1), QColor(Qt::white));
    }

    void drawingLeavesTheModelAlone() {
        bindIcon("icon_user", makeGIM(64, 64, Qt::blue));
        const byteVector before = toBytes(local_->theme.icontable.icons.front().src);
        local_->selected_category = 0;
        const previewScene scene = local_->scene();
        renderPreview(scene);
        QCOMPARE(toBytes(local_->theme.icontable.icons.front().src), before);
        QCOMPARE(scene.selected_category, 0);
        QCOMPARE(scene.layout[0].selected_vertical_icon, 0);
        QVERIFY(scene.layout[0].icon_iterator->has_value());
        QCOMPARE(&***scene.layout[0].icon_iterator, &local_->theme.icontable.icons.front());
    }

    // The layout binds the first icon of each id, and an icon of an id the menu does not
    // know is drawn nowhere.
    void bindingTakesTheFirstIconOfAnId() {
        const QColor first(255, 0, 0), second(0, 0, 255);
        bindIcon("icon_setting", makeGIM(64, 64, first));
        bindIcon("icon_setting", makeGIM(64, 64, second));
        bindIcon("icon_unknown", makeGIM(64, 64, Qt::green));
        const QImage image = local_->render();
        QCOMPARE(image.pixelColor(209 + 32, 270 - 138 - 32), first);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QVERIFY(image.pixelColor(x, y) != QColor(Qt::green));
    }

    // Slot names are drawn into empty frames only when asked: the captured preview never
    // shows them, and a slot with an icon shows its icon alone.
    void slotNamesOnlyWhenAsked() {
        const auto drawn = [this](bool names) {
            QImage canvas(480, 270, QImage::Format_ARGB32_Premultiplied);
            canvas.fill(Qt::transparent);
            QPainter painter(&canvas);
            previewOptions options;
            options.slot_names = names;
            drawPreview(painter, 480, 270, local_->scene(), options);
            return canvas;
        };
        const QImage plain = drawn(false), named = drawn(true);
        QCOMPARE(local_->render(), plain.convertToFormat(QImage::Format_RGBA8888));
        QVERIFY(plain != named);
        // Inside the selected category's frame at (208, 137): pixels only with its name.
        const QRect frame(210, 270 - 137 - 62, 60, 60);
        const auto lit = [&frame](const QImage &image) {
            int count = 0;
            for (int y = frame.top(); y <= frame.bottom(); ++y)
                for (int x = frame.left(); x <= frame.right(); ++x)
                    count += qAlpha(image.pixel(x, y)) != 0;
            return count;
        };
        QCOMPARE(lit(plain), 0);
        QVERIFY(lit(named) > 0);
    }
};

QTEST_MAIN(TestRender)
#include "test_render.moc"
