// SPDX-License-Identifier: MIT
#include "media/tools.h"
#include "panels/iconView.h"
#include "panels/iconWindow.h"
#include "tests/panels/windowSupport.h"
#include "tests/support/support.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

// Which picture the user leaves in the well before closing the panel.
enum class wellAction { none, clear, load64, loadWithoutAlpha, loadWithoutTemplate, loadUndecodable };
// Lets the enum travel in a QVariant, which is how a data column hands it to QFETCH.
Q_DECLARE_METATYPE(wellAction)

class TestIconWindow : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    // The theme whose icons the panel edits.
    p3tTheme theme;
    // Paths of pictures written once into `folder` by initTestCase() and shared by the tests,
    // which only read them. The temporary folder is removed together with this object.
    QString png64, png128, png_opaque, png_huge, not_png;

    // Appends an element to the theme and returns its position, so that a test can look at the
    // element again after the panel has closed.
    p3tIconPosition addIcon(const std::string &id, p3tGIM gim) {
        // Read before the move: the braces below are evaluated from left to right, so gim.size
        // would otherwise be taken from an object already moved from.
        const std::uint32_t size = gim.size;
        theme.icontable.icons.push_back(p3tIconElement{std::move(gim), id, size});
        return std::prev(theme.icontable.icons.end());
    }

    // Runs the panel modally as the icon replacement does, with `script` acting on it.
    void runPanel(iconWindow &window, std::function<void(iconWindow &)> script, scriptedPlatform &dialogs) {
        // Queued before runModal(), because the script has to act while that call is running.
        // `script` is copied into the function, whereas the window is held by reference and must
        // outlive the run.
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
        // The rows about a size without template rest on these two facts: 2000x2 has no header
        // template and 64x64 has one. Should the templates change, this fails here and not in a
        // puzzling row later.
        QVERIFY(!gimHeaderTemplate(2000, 2));
        QVERIFY(gimHeaderTemplate(64, 64));
    }

    // Runs after each test and each data row, so addIcon() starts from an empty theme.
    void cleanup() { theme.clear(); }

    void showingGivesThePictureAndItsSize() {
        iconWindow window;
        const p3tGIM user = makeGIM(128, 128, Qt::red);
        window.showIcon("icon_user", user);
        QCOMPARE(window.windowTitle(), QString("icon_user (128x128)"));
        QVERIFY(window.keepsThemePicture());
        QCOMPARE(window.getIconAsImage().size(), QSize(128, 128));
        QCOMPARE(window.getIconAsImage().pixelColor(5, 5), QColor(Qt::red));

        window.clearIcon();
        QCOMPARE(window.windowTitle(), QString("icon_user (?x?)"));
        QVERIFY(window.getIconAsImage().isNull());

        // A null image alone does not tell what to do with the theme's picture. After clearIcon()
        // the user wants none, while an icon that never had data, as below, still counts as
        // keeping its own.
        QVERIFY(!window.keepsThemePicture());

        // A later icon without a picture starts from an empty well, again the theme's own.
        window.showIcon("icon_user", user);
        window.showIcon("icon_tv", p3tGIM());
        QCOMPARE(window.windowTitle(), QString("icon_tv (?x?)"));
        QVERIFY(window.getIconAsImage().isNull());
        QVERIFY(window.keepsThemePicture());
    }

    void loadingAsksForOnePicture_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("well");
        QTest::addColumn<QStringList>("errors");
        QTest::newRow("64x64 picture") << png64 << "icon_user (64x64)" << QSize(64, 64) << QStringList();
        QTest::newRow("cancel keeps the picture")
            << QString() << "icon_user (128x128)" << QSize(128, 128) << QStringList();
        QTest::newRow("undecodable file: refused at once, the picture kept")
            << not_png << "icon_user (128x128)" << QSize(128, 128)
            << QStringList{"Could not load broken.png: it is not a picture that can be read."};
    }

    void loadingAsksForOnePicture() {
        QFETCH(QString, answer);
        QFETCH(QString, title);
        QFETCH(QSize, well);
        scriptedPlatform dialogs;
        // An empty list of files is what a cancelled dialog answers, so the row with a null string
        // stands for cancelling.
        dialogs.answers.push_back(answer.isEmpty() ? QStringList() : QStringList{answer});
        iconWindow window;
        window.showIcon("icon_user", makeGIM(128, 128, Qt::red));
        window.findChild<QPushButton *>("load_button")->click();
        QCOMPARE(dialogs.asked, QStringList{"openFile picture"});
        QCOMPARE(window.windowTitle(), title);
        // A null QImage reports 0x0 while QSize() is -1x-1, so an empty well is turned into
        // QSize() to match how the table would write it.
        QCOMPARE(window.getIconAsImage().isNull() ? QSize() : window.getIconAsImage().size(), well);
        // QTEST fetches the "errors" column by itself, which is why it has no QFETCH above.
        QTEST(dialogs.errors, "errors");
    }

    // Each row gives the icon's size, what is done in the well and the answers to the offers that
    // follow. `stored`, `probe` and `colour` count only when `kept` is false, and an empty
    // `stored` then means that no picture is handed back. A width of 0 makes an element without
    // data.
    void closingHandsBackTheWell_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<wellAction>("action");
        QTest::addColumn<QList<bool>>("replies");  // to "use it as an opaque picture?"
        QTest::addColumn<QList<QSize>>("sizes");   // to "scale it to fit?"
        QTest::addColumn<bool>("kept");            // the panel hands back the theme's own picture
        QTest::addColumn<QSize>("stored");         // else: the size of the picture, empty when none
        QTest::addColumn<QPoint>("probe");         // and the colour of one of its pixels
        QTest::addColumn<QColor>("colour");

        const QList<bool> none;
        const QList<QSize> no_size;
        const QColor green(10, 200, 30, 255);
        QTest::newRow("untouched 128x128")
            << 128 << 128 << wellAction::none << none << no_size << true << QSize() << QPoint() << QColor();
        QTest::newRow("untouched, size without template")
            << 2000 << 2 << wellAction::none << none << no_size << true << QSize() << QPoint() << QColor();
        QTest::newRow("untouched element without data")
            << 0 << 0 << wellAction::none << none << no_size << true << QSize() << QPoint() << QColor();
        QTest::newRow("cleared") << 128 << 128 << wellAction::clear << none << no_size << false << QSize() << QPoint()
                                 << QColor();
        QTest::newRow("64x64 replaces 128x128")
            << 128 << 128 << wellAction::load64 << none << no_size << false << QSize(64, 64) << QPoint(3, 3) << green;
        QTest::newRow("picture without alpha, taken as opaque")
            << 128 << 128 << wellAction::loadWithoutAlpha << QList<bool>{true} << no_size << false << QSize(64, 64)
            << QPoint(3, 3) << QColor(0, 0, 255, 255);
        QTest::newRow("picture without alpha, declined: kept")
            << 128 << 128 << wellAction::loadWithoutAlpha << QList<bool>{false} << no_size << true << QSize()
            << QPoint() << QColor();
        // 2000x2 in 128x128 is one row of green across the middle, clear above and below.
        QTest::newRow("size without template, scaled to fit")
            << 128 << 128 << wellAction::loadWithoutTemplate << none << QList<QSize>{QSize(128, 128)} << false
            << QSize(128, 128) << QPoint(3, 64) << QColor(0, 255, 0, 255);
        QTest::newRow("size without template, fit cancelled: kept")
            << 128 << 128 << wellAction::loadWithoutTemplate << none << no_size << true << QSize() << QPoint()
            << QColor();
        QTest::newRow("undecodable file: kept")
            << 128 << 128 << wellAction::loadUndecodable << none << no_size << true << QSize() << QPoint() << QColor();
    }

    void closingHandsBackTheWell() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(wellAction, action);
        QFETCH(QList<bool>, replies);
        QFETCH(QList<QSize>, sizes);
        QFETCH(bool, kept);
        QFETCH(QSize, stored);
        QFETCH(QPoint, probe);
        QFETCH(QColor, colour);

        p3tGIM original = width ? makeGIM(width, height, QColor(1, 2, 3, 4)) : p3tGIM();
        if (!original.empty())
            original.bytes()[100] = 0x5A;  // a header unlike any template's
        // The bytes and the size are copied before `original` is moved into the theme, to be
        // compared once the panel has closed.
        const byteVector before = toBytes(original);
        const std::uint32_t size_before = original.size;
        const p3tIconPosition icon = addIcon("icon_game", std::move(original));

        scriptedPlatform dialogs;
        // Indexed by the value of wellAction, so the order here must follow the enum: load64 is 2
        // and finds png64, loadUndecodable is 5 and finds not_png. The first two entries stand for
        // none and clear, which open no file.
        const QString answers[] = {QString(), QString(), png64, png_opaque, png_huge, not_png};
        // Only the loading actions ask for a file, so nothing is queued for the others.
        if (action != wellAction::none && action != wellAction::clear)
            dialogs.answers.push_back({answers[static_cast<int>(action)]});
        dialogs.replies.assign(replies.begin(), replies.end());
        // A row without sizes queues none, and the size question then counts as cancelled.
        for (const QSize &size : sizes)
            dialogs.sizes.push_back(size);
        iconWindow window;
        window.showIcon("icon_game", (*icon)->src);
        // The script runs while the panel is open, and the checks below read the well after it has
        // closed.
        runPanel(
            window,
            [action](iconWindow &w) {
                if (action == wellAction::clear)
                    w.clearIcon();
                else if (action != wellAction::none)
                    w.loadIcon();
            },
            dialogs);

        QVERIFY(!window.isVisible());
        const QImage handed = window.getIconAsImage();
        QCOMPARE(window.keepsThemePicture(), kept);
        // Three outcomes are told apart: the theme's picture kept, where the flag is the whole
        // answer; the well cleared, where the image must be null; and a new picture, checked by
        // its size and one pixel.
        if (stored.isEmpty() && !kept) {
            QVERIFY(handed.isNull());
        } else if (!kept) {
            QCOMPARE(handed.size(), stored);
            // For the scaled row the probe (3, 64) lies on the one green row, since 128 / 2 = 64.
            // A picture stretched to fill the square would be green there too, but one placed at
            // the top would not.
            QCOMPARE(handed.pixelColor(probe), colour);
        }
        // The panel only hands back: the theme's element is as it was, whatever the well holds.
        QCOMPARE(toBytes((*icon)->src), before);
        QCOMPARE((*icon)->size, size_before);
        QCOMPARE((*icon)->id, std::string("icon_game"));
        // Each offer was made once, and the size offered is the old picture's.
        QCOMPARE(dialogs.questions.size(), replies.size() + (action == wellAction::loadWithoutTemplate ? 1 : 0));
        // The size question is answered from `sizes` and not from `replies`, hence the extra one
        // in the count above, which is there even when the fit is cancelled. Its text must offer
        // the old 128x128 and not the 2000x2 of the file.
        if (action == wellAction::loadWithoutTemplate)
            QVERIFY2(dialogs.questions.last().endsWith("[128x128 of at most 1024]"),
                     qPrintable(dialogs.questions.last()));
        // Every question is titled with what it decides.
        for (const QString &title : dialogs.question_titles)
            QVERIFY2(title == "Picture Without Transparency" || title == "Picture Size", qPrintable(title));
        QCOMPARE(dialogs.question_titles.size(), dialogs.questions.size());
        // Declining or cancelling is the user's own choice and reports nothing; only the file that
        // cannot be read gives an error.
        QCOMPARE(dialogs.errors.size(), action == wellAction::loadUndecodable ? 1 : 0);
    }

    // The user's picture is handed back even when it has the old picture's size, so that
    // it is converted rather than taken for the theme's own.
    void aPictureTheUserChoseIsHandedBack() {
        scriptedPlatform dialogs;
        dialogs.answers.push_back({png64});
        iconWindow window;
        // Old and new picture are both 64x64, so neither size nor title can tell them apart. Only
        // the flag and the colour, red before and green after, show that the choice was taken.
        window.showIcon("icon_game", makeGIM(64, 64, Qt::red));
        runPanel(
            window, [](iconWindow &w) { w.image->choosePicture(); }, dialogs);
        QVERIFY(!window.keepsThemePicture());
        QCOMPARE(window.getIconAsImage().pixelColor(0, 0), QColor(10, 200, 30, 255));
        QCOMPARE(window.windowTitle(), QString("icon_game (64x64)"));
    }
};

QTEST_MAIN(TestIconWindow)
#include "test_iconWindow.moc"
