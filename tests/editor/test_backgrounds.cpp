// SPDX-License-Identifier: MIT
#include "editor/RenderView.h"
#include "editor/editHistory.h"
#include "editor/session.h"
#include "editor/themeEditor.h"
#include "media/background.h"
#include "panels/cropWindow.h"
#include "panels/errorWindow.h"
#include "preview/backgroundCache.h"
#include "preview/render.h"
#include "tests/panels/windowSupport.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
// Compared with the whole text of the error panel, so any change of wording in the editor has to
// be made here as well.
const QString dimensions_message =
    "One of the pictures has incorrect dimensions. HD picture must be 1920x1080 and SD picture must be 640x480";

// Gives an empty array when the file cannot be opened.
QByteArray fileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes a copy, so the result stays valid when the pair it came from is removed.
QByteArray bufferBytes(const p3tJPEG &jpeg) {
    return QByteArray(reinterpret_cast<const char *>(jpeg.bytes()), int(jpeg.size));
}
}  // namespace

// The background commands, driven through the view with scripted file choosers.
class TestBackgrounds : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    // Paths of the sample pictures, written once in initTestCase. The hd and sd files have the two
    // accepted sizes in four different colours, `odd` can be read but has neither size, and
    // `broken` cannot be decoded.
    QString hd1, sd1, hd2, sd2, odd, broken;
    // Owns the widgets of one test: the view and the label are created on it, and the raw pointers
    // below are valid from init() until cleanup() resets it.
    std::unique_ptr<QWidget> host;
    RenderView *view = nullptr;
    themeEditor *editor = nullptr;
    QLabel *label = nullptr;

    // Returns an empty path when saving fails, which initTestCase checks for. JPEG is lossy, so
    // tests that look at pixels compare against a threshold and not the exact colour.
    QString writeJPEG(const QString &name, int width, int height, QColor colour) {
        const QString path = folder.path() + "/" + name + ".jpg";
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(colour);
        if (!picture.save(path, "JPG"))
            return {};
        return path;
    }

    // Adds the pair chosen as `files` and returns the error panels it showed.
    QStringList add(const QStringList &files) {
        // The scripted platform lives for this one call, so its answers and errors do not mix with
        // those of another step. An empty `files` stands for a cancelled chooser.
        scriptedPlatform dialogs;
        dialogs.answers.push_back(files);
        editor->addBGImage();
        return dialogs.errors;
    }

    // The picture on display as "<pair index> HD|SD", or "none".
    QString shown() const {
        // The cursor is empty when there is no current pair, so it must be tested before it is
        // followed.
        const auto &cursor = global_iterators.bgimage_iterator;
        if (!cursor)
            return QStringLiteral("none");
        const auto &pairs = theme.bgimagetable.bgimages;
        // std::distance needs two iterators of one type; `pairs` is const, hence the conversion of
        // the cursor. Adding 1 makes the count start at one, as in the label: the second pair on
        // its HD side reads "2 HD".
        const int index = int(std::distance(pairs.begin(), std::list<p3tBGImageElement>::const_iterator(*cursor)));
        return QStringLiteral("%1 %2").arg(index + 1).arg(use_hd_for_background ? "HD" : "SD");
    }

private slots:
    void initTestCase() {
        QVERIFY(folder.isValid());
        hd1 = writeJPEG("hd1", 1920, 1080, Qt::red);
        sd1 = writeJPEG("sd1", 640, 480, Qt::green);
        hd2 = writeJPEG("hd2", 1920, 1080, Qt::blue);
        sd2 = writeJPEG("sd2", 640, 480, Qt::yellow);
        odd = writeJPEG("odd", 1024, 768, Qt::gray);
        QVERIFY(!hd1.isEmpty() && !sd1.isEmpty() && !hd2.isEmpty() && !sd2.isEmpty() && !odd.isEmpty());
        broken = folder.path() + "/broken.jpg";
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The first two bytes are the marker a JPEG starts with, so the file looks like one until
        // it is decoded.
        file.write("\xff\xd8 not really a picture");
    }

    void init() {
        // The theme and its iterators are globals shared by all tests. The iterators are dropped
        // before the list is cleared, as clearing it would leave them pointing at destroyed
        // elements.
        clearIterators();
        theme.clear();
        // The side is global too and outlasts a test. Starting on SD is what the expected "1 SD"
        // after a first add relies on.
        use_hd_for_background = false;
        background_image = previewBackground();
        host = std::make_unique<QWidget>();
        view = new RenderView(host.get());
        editor = new themeEditor(view);
        label = new QLabel(QStringLiteral("SD"), host.get());
        // The label shows whatever the editor last announced, so checking its text also checks
        // that the signal was sent.
        QObject::connect(editor, &themeEditor::backgroundNamed, label, &QLabel::setText);
    }

    void cleanup() {
        // The widgets go first, while the theme they display is still whole; then the iterators,
        // then the list they point into.
        host.reset();
        clearIterators();
        theme.clear();
    }

    void pairStoredByteForByteInEitherOrder_data() {
        QTest::addColumn<bool>("sd_first");
        QTest::newRow("HD then SD") << false;
        QTest::newRow("SD then HD") << true;
    }
    void pairStoredByteForByteInEitherOrder() {
        QFETCH(bool, sd_first);
        QCOMPARE(add(sd_first ? QStringList{sd1, hd1} : QStringList{hd1, sd1}), QStringList());
        QCOMPARE(theme.bgimagetable.bgimages.size(), std::size_t(1));
        const p3tBGImageElement &pair = theme.bgimagetable.bgimages.front();
        // Equality with the file's bytes proves that the picture was stored as it was and not
        // encoded again. It also shows that the side follows from the size, since the rows pass
        // the files in both orders.
        QCOMPARE(bufferBytes(pair.hd), fileBytes(hd1));
        QCOMPARE(bufferBytes(pair.sd), fileBytes(sd1));
        QCOMPARE(shown(), QStringLiteral("1 SD"));
        QCOMPARE(background_image.sourceSize(), QSize(640, 480));
        QCOMPARE(label->text(), QString("Background 1 of 1 · SD"));
    }

    void refusedChoicesChangeNothing_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("message");
        const QString count = QStringLiteral("Please select 2 JPG files to load");
        QTest::newRow("one file") << QStringList{hd2} << count;
        QTest::newRow("three files") << QStringList{hd2, sd2, sd1} << count;
        QTest::newRow("odd size second") << QStringList{hd2, odd} << dimensions_message;
        QTest::newRow("odd size first") << QStringList{odd, hd2} << dimensions_message;
        // A picture that cannot be decoded gets the same message as one of the wrong size.
        QTest::newRow("undecodable") << QStringList{broken, sd2} << dimensions_message;
        QTest::newRow("two HD") << QStringList{hd2, hd1} << QStringLiteral("You cannot select 2 HD pictures");
        QTest::newRow("two SD") << QStringList{sd2, sd1} << QStringLiteral("You cannot select 2 SD pictures");
    }
    void refusedChoicesChangeNothing() {
        QFETCH(QStringList, files);
        QFETCH(QString, message);
        // Starts from a pair on its HD side, which is not the state init() leaves. A refusal that
        // reset the cursor or the side would therefore show up below.
        QCOMPARE(add({hd1, sd1}), QStringList());
        editor->nextBGImage();
        const QImage before = background_image.picture();
        // The list must hold this one message, so a second error panel for the same choice fails
        // too.
        QCOMPARE(add(files), QStringList{message});
        QCOMPARE(theme.bgimagetable.bgimages.size(), std::size_t(1));
        QCOMPARE(shown(), QStringLiteral("1 HD"));
        QCOMPARE(background_image.picture(), before);
        QCOMPARE(label->text(), QString("Background 1 of 1 · HD"));
    }

    // Each step keeps the picture shown and prepares the one a further step the same way
    // shows, at the view's size, and no other: going back prepares the previous ones.
    void stepsPrepareThePictureAheadOnly() {
        QCOMPARE(add({hd1, sd1}), QStringList());
        QCOMPARE(add({hd2, sd2}), QStringList());
        // Adding left the second pair current. Moving the cursor by hand changes nothing on
        // display until selectBGImage() shows the pair it points at, here on the SD side.
        global_iterators.bgimage_iterator = theme.bgimagetable.bgimages.begin();
        editor->selectBGImage();
        const p3tBGImageElement &first = theme.bgimagetable.bgimages.front();
        const p3tBGImageElement &second = theme.bgimagetable.bgimages.back();
        // The size of the picture in the view at zoom 1, a quarter of 1920x1080 in each direction.
        // Both sides are asked for at this size, though SD pictures are stored as 640x480.
        const QSize pixels(480, 270);
        const auto prepared = [&] {
            QStringList names;
            // The pictures are asked about by the address of the stored object. Stepping does not
            // alter the list, so the two references stay valid throughout.
            const std::pair<const p3tJPEG *, const char *> pictures[] = {
                {&first.hd, "1 HD"}, {&first.sd, "1 SD"}, {&second.hd, "2 HD"}, {&second.sd, "2 SD"}};
            for (const auto &[picture, name] : pictures)
                if (isBackgroundPrepared(*picture, pixels))
                    names << QString::fromLatin1(name);
            return names.join(", ");
        };
        QCOMPARE(shown(), QStringLiteral("1 SD"));
        // The forward order is 1 SD, 1 HD, 2 SD, 2 HD and round again. On 1 SD the pictures held
        // are that one and 1 HD. The names come in the table's order, not the order of
        // preparation.
        QCOMPARE(prepared(), QStringLiteral("1 HD, 1 SD"));
        editor->nextBGImage();
        QCOMPARE(prepared(), QStringLiteral("1 HD, 2 SD"));
        editor->nextBGImage();
        QCOMPARE(prepared(), QStringLiteral("2 HD, 2 SD"));
        editor->previousBGImage();
        QCOMPARE(shown(), QStringLiteral("1 HD"));
        // Two steps forward had reached 2 SD; one back shows 1 HD, and a further one would show 1
        // SD. So 2 HD, prepared for going forward, must be gone.
        QCOMPARE(prepared(), QStringLiteral("1 HD, 1 SD"));
        editor->previousBGImage();
        QCOMPARE(shown(), QStringLiteral("1 SD"));
        // Going back from the first picture wraps to the last, so 2 HD is the one made ahead.
        QCOMPARE(prepared(), QStringLiteral("1 SD, 2 HD"));
        // The step shows the picture made ahead of it.
        settleBackgrounds();
        editor->previousBGImage();
        QCOMPARE(shown(), QStringLiteral("2 HD"));
        QCOMPARE(background_image.picture().size(), pixels);
        QCOMPARE(background_image.sourceSize(), QSize(1920, 1080));
    }

    void cancelledChooserChangesNothing() {
        QCOMPARE(add({}), QStringList());
        QVERIFY(theme.bgimagetable.bgimages.empty());
        QCOMPARE(shown(), QStringLiteral("none"));
    }

    void browsingFollowsTheCycle() {
        QCOMPARE(add({hd1, sd1}), QStringList());
        QCOMPARE(add({sd2, hd2}), QStringList());
        // Added while SD pictures are shown: the new pair's SD picture.
        QCOMPARE(shown(), QStringLiteral("2 SD"));
        global_iterators.bgimage_iterator = theme.bgimagetable.bgimages.begin();
        editor->selectBGImage();

        QStringList forward;
        // Two pairs with two sides make four pictures, so the fourth step must be back at the
        // first pair's SD picture.
        for (int step = 0; step < 4; ++step) {
            editor->nextBGImage();
            forward << label->text();
        }
        QCOMPARE(forward, (QStringList{"Background 1 of 2 · HD", "Background 2 of 2 · SD", "Background 2 of 2 · HD",
                                       "Background 1 of 2 · SD"}));
        // From 1 SD a step back wraps to the last pair and lands on its HD side, the exact reverse
        // of the step forward from 2 HD.
        editor->previousBGImage();
        QCOMPARE(shown(), QStringLiteral("2 HD"));
        QCOMPARE(background_image.sourceSize(), QSize(1920, 1080));
        // The second HD picture is the blue one and the first is red, so this tells the right file
        // from the other. The threshold leaves room for JPEG loss.
        QCOMPARE(background_image.picture().pixelColor(10, 10).blue() > 200, true);
        // Only the picture as the view shows it is kept, made again for a new zoom.
        QCOMPARE(background_image.picture().size(), QSize(480, 270));
        // Doubling the zoom doubles the kept picture from 480x270 to 960x540, while the source
        // size stays that of the stored JPEG.
        view->setZoom(2);
        QCOMPARE(background_image.picture().size(), QSize(960, 540));
        QCOMPARE(background_image.sourceSize(), QSize(1920, 1080));
        QCOMPARE(background_image.picture().pixelColor(20, 20).blue() > 200, true);
        view->setZoom(1);
        QCOMPARE(background_image.picture().size(), QSize(480, 270));
        editor->previousBGImage();
        QCOMPARE(shown(), QStringLiteral("2 SD"));

        // Added while an HD picture is shown: the new pair's HD picture.
        editor->nextBGImage();
        QCOMPARE(add({hd1, sd2}), QStringList());
        QCOMPARE(shown(), QStringLiteral("3 HD"));
    }

    void singlePairSwitchesSides() {
        QCOMPARE(add({hd1, sd1}), QStringList());
        // With one pair the cycle has just two pictures, so a step in either direction switches
        // the side.
        editor->previousBGImage();
        QCOMPARE(label->text(), QString("Background 1 of 1 · HD"));
        editor->previousBGImage();
        QCOMPARE(label->text(), QString("Background 1 of 1 · SD"));
        editor->nextBGImage();
        QCOMPARE(shown(), QStringLiteral("1 HD"));
    }

    void removingShowsFirstRemainingSD() {
        QCOMPARE(add({hd1, sd1}), QStringList());
        QCOMPARE(add({hd2, sd2}), QStringList());
        // Moves to the HD side of the second pair, so that the removal has to change both the pair
        // and the side to arrive at 1 SD.
        editor->nextBGImage();
        QCOMPARE(shown(), QStringLiteral("2 HD"));
        editor->removeBGImage();
        QCOMPARE(shown(), QStringLiteral("1 SD"));
        // Comparing the bytes makes sure the right pair was removed: "1 SD" alone would read the
        // same had the first one gone.
        QCOMPARE(bufferBytes(theme.bgimagetable.bgimages.front().sd), fileBytes(sd1));

        // Removing the last pair empties the picture and says so.
        editor->nextBGImage();
        editor->removeBGImage();
        QVERIFY(theme.bgimagetable.bgimages.empty());
        QCOMPARE(shown(), QStringLiteral("none"));
        QVERIFY(background_image.isNull());
        QCOMPARE(label->text(), QString("No background"));
        // With an empty table there is no current pair to step from or remove, and the three
        // commands must leave it at that.
        editor->nextBGImage();
        editor->previousBGImage();
        editor->removeBGImage();
        QCOMPARE(shown(), QStringLiteral("none"));
        QCOMPARE(label->text(), QString("No background"));
    }

    // Undo and redo of a background step show the picture that was shown before each.
    void undoAndRedoShowThePairShownBefore() {
        QCOMPARE(add({hd1, sd1}), QStringList());
        QCOMPARE(add({hd2, sd2}), QStringList());
        global_iterators.bgimage_iterator = theme.bgimagetable.bgimages.begin();
        editor->selectBGImage();
        // The first pair on its HD side is made current before the add, so undo cannot pass by
        // merely showing the last pair left or the SD side.
        editor->nextBGImage();
        QCOMPARE(shown(), QStringLiteral("1 HD"));
        QCOMPARE(add({hd1, sd2}), QStringList());
        QCOMPARE(shown(), QStringLiteral("3 HD"));
        editor->history()->undo();
        QCOMPARE(shown(), QStringLiteral("1 HD"));
        QCOMPARE(label->text(), QString("Background 1 of 2 · HD"));
        editor->history()->redo();
        QCOMPARE(shown(), QStringLiteral("3 HD"));

        // From 3 HD the steps go to 3 SD and then 2 HD, which puts the cursor on a pair with
        // neighbours on both sides.
        editor->previousBGImage();
        editor->previousBGImage();
        QCOMPARE(shown(), QStringLiteral("2 HD"));
        editor->removeBGImage();
        QCOMPARE(shown(), QStringLiteral("1 SD"));
        editor->history()->undo();
        QCOMPARE(shown(), QStringLiteral("2 HD"));
        // The removed pair has to return to its old place between the others, not to the end of
        // the list, for the label to read 2 of 3.
        QCOMPARE(label->text(), QString("Background 2 of 3 · HD"));
        editor->history()->redo();
        QCOMPARE(shown(), QStringLiteral("1 SD"));
        QCOMPARE(label->text(), QString("Background 1 of 2 · SD"));
    }

    void emptySideShowsNoPicture() {
        // The pair is put into the table directly, since the add command takes nothing but two
        // pictures of the right sizes.
        theme.bgimagetable.bgimages.push_back(p3tBGImageElement{});
        global_iterators.bgimage_iterator = theme.bgimagetable.bgimages.begin();
        // A picture is set first, so that the null check below proves selectBGImage() cleared it
        // and did not merely find it empty.
        background_image = previewBackground(QImage(4, 4, QImage::Format_RGB32));
        editor->selectBGImage();
        QVERIFY(background_image.isNull());
        QCOMPARE(label->text(), QString("Background 1 of 1 · SD"));
    }

    // Theme > Add Background from Picture: one picture of any size and format, cut with the
    // frames and quality the user leaves in the crop panel, becomes one pair shown as
    // the two-file command shows a pair.
    void pairCutFromOnePicture() {
        QImage photo(1600, 1200, QImage::Format_RGB32);
        photo.fill(Qt::blue);
        // A white square that only the chosen HD frame holds.
        for (int y = 100; y < 300; ++y)
            for (int x = 100; x < 300; ++x)
                photo.setPixel(x, y, qRgb(255, 255, 255));
        const QString path = folder.path() + "/photo.webp";
        // Needs Qt's WebP plugin; without it saving returns false and the test stops here.
        QVERIFY(photo.save(path, "WEBP", 100));
        QCOMPARE(add({hd1, sd1}), QStringList());
        editor->nextBGImage();

        scriptedPlatform dialogs;
        dialogs.answers.push_back({path});
        dialogs.panels.push_back([](QDialog *panel) {
            // A QVERIFY that fails in this lambda leaves only the lambda, so the panel is then not
            // accepted by the script.
            auto *crop = qobject_cast<cropWindow *>(panel);
            QVERIFY(crop);
            // The frame offered first is the widest 16:9 one, centred: 1600 * 9 / 16 = 900 high,
            // with (1200 - 900) / 2 = 150 left above it.
            QCOMPARE(crop->crops().hd, QRect(0, 150, 1600, 900));
            // The HD frame of 320x180 is enlarged six times to 1920x1080, the SD frame of 800x600
            // reduced to 640x480. The last value is the quality.
            crop->setCrops({QRect(100, 100, 320, 180), QRect(800, 600, 800, 600), 80});
            crop->accept();
        });
        editor->addBGImageFromPicture();
        QCOMPARE(dialogs.asked, QStringList{"openFile picture"});
        QCOMPARE(dialogs.modal_runs, QStringList{"crop_window"});
        QVERIFY(dialogs.errors.isEmpty());

        QCOMPARE(theme.bgimagetable.bgimages.size(), std::size_t(2));
        const p3tBGImageElement &pair = theme.bgimagetable.bgimages.back();
        const QImage hd = QImage::fromData(bufferBytes(pair.hd), "JPEG");
        const QImage sd = QImage::fromData(bufferBytes(pair.sd), "JPEG");
        QCOMPARE(hd.size(), background_hd_size);
        QCOMPARE(sd.size(), background_sd_size);
        // Pixel (100, 100) divided by six lies about 17 pixels into the frame, near (117, 117) of
        // the photo, where it is white. The frame first offered would put the same pixel near (83,
        // 233), left of the square and blue.
        QVERIFY(qGray(hd.pixel(100, 100)) > 240);  // inside the white square
        // This one comes from about (400, 267) of the photo, right of the square's edge at 300. A
        // high blue alone would also fit white, so red has to be low as well.
        QVERIFY(qBlue(hd.pixel(1800, 1000)) > 200 && qRed(hd.pixel(1800, 1000)) < 30);
        QVERIFY(qBlue(sd.pixel(320, 240)) > 200 && qRed(sd.pixel(320, 240)) < 30);
        // Added as a pair is added: the new pair is current, on the side that was shown.
        QCOMPARE(shown(), QStringLiteral("2 HD"));
        QCOMPARE(background_image.sourceSize(), background_hd_size);
    }

    void pictureRefusedOrCancelledChangesNothing_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("errors");
        // "odd" and "broken" are words that the test turns into paths, and an empty name makes the
        // chooser answer with nothing. The odd size is welcome here, because this command cuts its
        // pair from a picture of other dimensions.
        QTest::newRow("crop panel cancelled") << QStringLiteral("odd") << QStringList();
        QTest::newRow("chooser cancelled") << QString() << QStringList();
        QTest::newRow("undecodable")
            << QStringLiteral("broken")
            << QStringList{
                   "Could not load broken.jpg: it is not a picture that can be read: Unable to read image data."};
    }
    void pictureRefusedOrCancelledChangesNothing() {
        QFETCH(QString, file);
        QCOMPARE(add({hd1, sd1}), QStringList());
        const QImage before = background_image.picture();
        scriptedPlatform dialogs;
        dialogs.answers.push_back(file.isEmpty() ? QStringList() : QStringList{file == "odd" ? odd : broken});
        // Queued for all rows, though it matters just where the crop panel opens.
        dialogs.panels.push_back([](QDialog *panel) { panel->reject(); });
        editor->addBGImageFromPicture();
        QTEST(dialogs.errors, "errors");
        QCOMPARE(theme.bgimagetable.bgimages.size(), std::size_t(1));
        QCOMPARE(shown(), QStringLiteral("1 SD"));
        QCOMPARE(background_image.picture(), before);
    }

    void cropOutsideThePictureIsRefused() {
        // Nothing is queued, as the cut is called directly without chooser or panel; the object is
        // here to record the error.
        scriptedPlatform dialogs;
        QImage picture(320, 240, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        // The HD frame of 640x360 is larger than the 320x240 picture, while the SD frame covers it
        // exactly. The refusal can thus come from the HD frame alone.
        QVERIFY(!editor->addBGImageCut(pictureSource::fromImage(picture),
                                       {QRect(0, 0, 640, 360), QRect(0, 0, 320, 240), 90}));
        QCOMPARE(dialogs.errors,
                 QStringList{"Could not make the background pair: the HD crop [0, 0, 640, 360] does not lie "
                             "inside the picture (320x240)."});
        QVERIFY(theme.bgimagetable.bgimages.empty());
        // The same small picture is accepted with frames that fit, which shows that the frame was
        // refused and not the picture's size.
        QVERIFY(editor->addBGImageCut(pictureSource::fromImage(picture), defaultCrops(picture.size())));
        QCOMPARE(theme.bgimagetable.bgimages.size(), std::size_t(1));
    }
};

// Supplies main() with an application object, which the widgets made in init() require.
QTEST_MAIN(TestBackgrounds)
#include "test_backgrounds.moc"
