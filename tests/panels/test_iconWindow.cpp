#include "media/tools.h"
#include "panels/iconView.h"
#include "panels/iconWindow.h"
#include "tests/panels/windowSupport.h"
#include "tests/support/support.h"
#include "theme/iterators.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

// Which picture the user leaves in the well before closing the panel.
enum class wellAction { none, clear, load64, loadWithoutAlpha, loadWithoutTemplate, loadUndecodable };
Q_DECLARE_METATYPE(wellAction)

class TestIconWindow : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    QString png64, png128, png_opaque, png_huge, not_png;

    p3tIconPosition addIcon(const std::string &id, p3tGIM gim) {
        const std::uint32_t size = gim.size;
        theme.icontable.icons.push_back(p3tIconElement{std::move(gim), id, size});
        return std::prev(theme.icontable.icons.end());
    }

    // Runs the panel modally as the icon replacement does, with `script` acting on it.
    void runPanel(iconWindow &window, std::function<void(iconWindow &)> script, scriptedPlatform &dialogs) {
        dialogs.panels.push_back([&window, script](QDialog *) { script(window); });
        platform().runModal(&window);
        QCOMPARE(dialogs.stuck, 0);
    }

private slots:
    void initTestCase() {
        QVERIFY(folder.isValid());
        const pictureFiles pictures = writePictureFiles(folder.path());
        QVERIFY(pictures.written());
        png64 = pictures.rgba64;
        png128 = writePNG(folder.path(), "a128", solidImage(128, 128, QColor(200, 10, 30, 128)));
        png_opaque = pictures.opaque;
        png_huge = pictures.untemplated;
        not_png = pictures.undecodable;
        QVERIFY(!png128.isEmpty());
        QVERIFY(!gimHeaderTemplate(2000, 2));
        QVERIFY(gimHeaderTemplate(64, 64));
    }

    void cleanup() {
        changed_icon_iterator.reset();
        theme.clear();
    }

    void bindingShowsThePictureAndItsSize() {
        iconWindow window;
        const p3tIconPosition user = addIcon("icon_user", makeGIM(128, 128, Qt::red));
        window.setIconIterator(user);
        QCOMPARE(changed_icon_iterator, user);
        QCOMPARE(window.windowTitle(), QString("icon_user (128x128)"));
        QCOMPARE(window.getIconAsImage().size(), QSize(128, 128));
        QCOMPARE(window.getIconAsImage().pixelColor(5, 5), QColor(Qt::red));

        window.clearIcon();
        QCOMPARE(window.windowTitle(), QString("icon_user (?x?)"));
        QVERIFY(window.getIconAsImage().isNull());

        // A later binding to an element without data starts from an empty well.
        window.setIconIterator(user);
        const p3tIconPosition empty = addIcon("icon_tv", p3tGIM());
        window.setIconIterator(empty);
        QCOMPARE(window.windowTitle(), QString("icon_tv (?x?)"));
        QVERIFY(window.getIconAsImage().isNull());

        // Binding to none keeps everything else.
        window.setIconIterator(std::nullopt);
        QVERIFY(!changed_icon_iterator);
        QCOMPARE(window.windowTitle(), QString("icon_tv (?x?)"));
    }

    void loadingAsksForOnePNG_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("well");
        QTest::newRow("64x64 picture") << png64 << "icon_user (64x64)" << QSize(64, 64);
        QTest::newRow("cancel keeps the picture") << QString() << "icon_user (128x128)" << QSize(128, 128);
        QTest::newRow("undecodable file empties the well") << not_png << "icon_user (0x0)" << QSize();
    }

    void loadingAsksForOnePNG() {
        QFETCH(QString, answer);
        QFETCH(QString, title);
        QFETCH(QSize, well);
        scriptedPlatform dialogs;
        dialogs.answers.push_back(answer.isEmpty() ? QStringList() : QStringList{answer});
        iconWindow window;
        window.setIconIterator(addIcon("icon_user", makeGIM(128, 128, Qt::red)));
        window.findChild<QPushButton *>("load_button")->click();
        QCOMPARE(dialogs.asked, QStringList{"openFile png"});
        QCOMPARE(window.windowTitle(), title);
        QCOMPARE(window.getIconAsImage().isNull() ? QSize() : window.getIconAsImage().size(), well);
    }

    void closingStoresTheWell_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<wellAction>("action");
        QTest::addColumn<bool>("kept");       // the element's bytes are exactly the old ones
        QTest::addColumn<QSize>("stored");     // else: the size of the new GIM, empty when none

        QTest::newRow("untouched 128x128") << 128 << 128 << wellAction::none << true << QSize();
        QTest::newRow("untouched, size without template") << 2000 << 2 << wellAction::none << true << QSize();
        QTest::newRow("untouched element without data") << 0 << 0 << wellAction::none << true << QSize();
        QTest::newRow("cleared") << 128 << 128 << wellAction::clear << false << QSize();
        QTest::newRow("64x64 replaces 128x128") << 128 << 128 << wellAction::load64 << false << QSize(64, 64);
        QTest::newRow("picture without alpha") << 128 << 128 << wellAction::loadWithoutAlpha << false << QSize();
        QTest::newRow("size without template") << 128 << 128 << wellAction::loadWithoutTemplate << false << QSize();
        QTest::newRow("undecodable file") << 128 << 128 << wellAction::loadUndecodable << false << QSize();
    }

    void closingStoresTheWell() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(wellAction, action);
        QFETCH(bool, kept);
        QFETCH(QSize, stored);

        p3tGIM original = width ? makeGIM(width, height, QColor(1, 2, 3, 4)) : p3tGIM();
        if (!original.empty())
            original.bytes()[100] = 0x5A;  // a header unlike any template's
        const Bytes before = toBytes(original);
        const std::uint32_t size_before = original.size;
        const p3tIconPosition icon = addIcon("icon_game", std::move(original));

        scriptedPlatform dialogs;
        const QString answers[] = {QString(), QString(), png64, png_opaque, png_huge, not_png};
        if (action != wellAction::none && action != wellAction::clear)
            dialogs.answers.push_back({answers[static_cast<int>(action)]});
        iconWindow window;
        window.setIconIterator(icon);
        runPanel(window, [action](iconWindow &w) {
            if (action == wellAction::clear)
                w.clearIcon();
            else if (action != wellAction::none)
                w.loadIcon();
        }, dialogs);

        QVERIFY(!window.isVisible());
        if (kept) {
            QCOMPARE(toBytes((*icon)->src), before);
            QCOMPARE((*icon)->size, size_before);
        } else if (stored.isEmpty()) {
            QVERIFY((*icon)->src.empty());
            QCOMPARE((*icon)->src.size, 0u);
            QCOMPARE((*icon)->size, 0u);
        } else {
            QCOMPARE(getGIMSize((*icon)->src), QSizeF(stored));
            QCOMPARE((*icon)->size, (*icon)->src.size);
            QCOMPARE(createImageFromGIM((*icon)->src).pixelColor(3, 3), QColor(10, 200, 30, 255));
        }
        QCOMPARE((*icon)->id, std::string("icon_game"));
    }

    // The user's picture is converted even when it has the old picture's size.
    void aPictureTheUserChoseIsAlwaysConverted() {
        const p3tIconPosition icon = addIcon("icon_game", makeGIM(64, 64, Qt::red));
        scriptedPlatform dialogs;
        dialogs.answers.push_back({png64});
        iconWindow window;
        window.setIconIterator(icon);
        runPanel(window, [](iconWindow &w) { w.image->choosePicture(); }, dialogs);
        QCOMPARE(createImageFromGIM((*icon)->src).pixelColor(0, 0), QColor(10, 200, 30, 255));
        QCOMPARE(window.windowTitle(), QString("icon_game (64x64)"));
    }

    void closingUnboundChangesNothing() {
        addIcon("icon_user", makeGIM(8, 8, Qt::red));
        iconWindow window;
        QVERIFY(window.windowShouldClose());
        QCOMPARE(theme.icontable.icons.front().size, 128u + 32u * 8u);
    }
};

QTEST_MAIN(TestIconWindow)
#include "test_iconWindow.moc"
