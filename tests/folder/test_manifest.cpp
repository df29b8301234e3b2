// SPDX-License-Identifier: MIT
#include "folder/exportFolder.h"
#include "folder/manifest.h"
#include "folder/manifestText.h"
#include "media/export.h"
#include "media/picture.h"
#include "media/tools.h"
#include "tests/cli/fixture.h"
#include "tests/support/support.h"
#include "theme/atomicFile.h"
#include "theme/diagnostics.h"
#include "theme/gim.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <zlib.h>

#include <csignal>
#include <map>
#include <set>

#include <dirent.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// What goes wrong in a row of exportFailures.
enum class exportFailure {
    // The theme file is never written. This is the one kind that ends with exit code 2.
    unreadableTheme,
    // The folder's parent is a plain file, so no folder can be made below it.
    folderCannotBeMade,
    // About `build`, not `export`: its output path is below a plain file, or is itself a folder.
    outputCannotBeWritten,
    // A second export into the same folder, where a folder now stands in the way of one picture.
    failureAfterEarlierExport,
    folderTakesNoFile,
};

// Names only, sorted, without subfolders or hidden files. A folder that doesn't exist gives an
// empty list, which exportFailures relies on.
QStringList filesIn(const QString &folder) { return QDir(folder).entryList(QDir::Files, QDir::Name); }

// A file that can't be opened gives the same empty array as an empty file, so tests that compare
// two contents should also know that the files exist.
QByteArray contentOf(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces what the file held. The QFile closes on return, so a program started afterwards reads
// the whole text.
bool writeText(const QString &path, const QByteArray &text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

// A sound file of `size` bytes that begins as a VAG and holds nothing: sparse, it takes no
// room on the disk.
bool writeSparseVAG(const QString &path, qint64 size) {
    // Only the four bytes of the mark are written. resize() then extends the file with a hole that
    // reads as zeros.
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write("VAGp") == 4 && file.resize(size);
}

// The limit that a build of the tests below must keep within: anything it allocates
// counts (RLIMIT_DATA), the mapped libraries do not. AddressSanitizer's shadow memory
// alone is more, so a sanitized build is not measured.
#ifdef __SANITIZE_ADDRESS__
constexpr bool data_limit_holds = false;
#else
constexpr bool data_limit_holds = true;
#endif

// Soft and hard limit are both 64 x 1,048,576 = 67,108,864 bytes, so an ordinary process can't
// raise the limit again. Handed to runCliBytes, to hold for the run it starts.
void limitDataTo64MiB() {
    const rlimit limit{rlim_t(64) << 20, rlim_t(64) << 20};
    setrlimit(RLIMIT_DATA, &limit);
}

}  // namespace

// Runs the `p3t` program on themes and folders and compares files, messages and exit codes. Most
// tests go from a theme to a folder and back, where the rebuilt file must equal the first. QtTest
// runs the slots in the order declared here and calls a slot with the `_data` suffix first to fill
// the rows of its test. All of them share one temporary folder, so a new test needs names that no
// other uses, unless it means to export over an earlier folder.
class TestManifest : public QObject {
    Q_OBJECT

private slots:
    void roundTripIsByteIdentical_data();
    void roundTripIsByteIdentical();
    void keptNamesStandForMissingFiles();
    void exportMatchesTheWindowsExport();
    void exportOverAnEarlierOneRemovesWhatWent();
    void manifestHoldsWhatIsNotMedia();
    void replacedPictureBringsItsSize();
    void buildConvertsPicturesAsTheWindowDoes();
    void buildDrawsTextAsTheWindowDoes();
    void buildDrawsAHugeDrawingAtItsFitSize();
    void buildFailures_data();
    void buildFailures();
    void exportFailures_data();
    void exportFailures();
    void foreignGIMsRoundTripLosslessly();
    void foreignGIMsAreFlushedWithTheRest();
    void everyReadableThemeExports_data();
    void everyReadableThemeExports();
    void sharedSlotsAreTakenOnce();
    void buildRefusesAnOutputInsideItsFolder_data();
    void buildRefusesAnOutputInsideItsFolder();
    void jsonErrorLineAndColumn_data();
    void jsonErrorLineAndColumn();
    void namesThatAreNoUtf8_data();
    void namesThatAreNoUtf8();
    void hugeSoundIsRefusedBeforeItIsRead();
    void runningOutOfMemoryIsAMessage();

private:
    // Shared by all tests and removed with its content when the test object goes.
    QTemporaryDir folder_;
    // Only joins the names; nothing is created.
    QString path(const QString &name) const { return folder_.filePath(name); }
    // A fresh export of the fixture theme in its own folder; its path.
    QString exportedFixture(const QString &name);
};

// Writes NAME.p3t beside the folder NAME and lets the program export it. Any failure gives an
// empty string, which callers check first. A second call with the same name exports over the first
// folder, as the rows of buildRefusesAnOutputInsideItsFolder do.
QString TestManifest::exportedFixture(const QString &name) {
    const QString theme = path(name + ".p3t");
    const QString folder = path(name);
    if (!writeFixtureTheme(theme.toStdString()))
        return {};
    const cliResult run = runCli({"export", theme, folder});
    return run.exit_code == 0 ? folder : QString();
}

namespace {

// Two icons of one id beside the theme icon: the window's export writes both icons to one
// file, and the earlier must not be lost.
void addTwoIconsOfOneId(p3tTheme &theme, const char *id) {
    // Each seed gives a picture of its own, so an icon that was overwritten by its namesake would
    // show in the rebuilt file.
    for (int seed : {1, 2}) {
        p3tIconElement icon;
        icon.id = id;
        icon.src = fixtureGIM(64, 64, seed);
        // Has to be read before the icon is moved into the table.
        icon.size = icon.src.size;
        theme.icontable.icons.push_back(std::move(icon));
    }
    // The theme icon's own file is icon.png. With the id "icon", three pictures therefore compete
    // for that one name.
    theme.infotable.info.icon = fixtureGIM(64, 64, 3);
    theme.infotable.info.iconsize = theme.infotable.info.icon.size;
}

// Whether the manifest in `folder` is laid out as Qt lays out a whole document of it: the
// export writes it a part at a time, and the text must not tell.
bool laidOutAsQtDoes(const QString &folder) {
    // Parses the text and prints it again with Qt, which must give the same bytes. This also fixes
    // the order of the keys, since a QJsonObject keeps them sorted.
    const QByteArray text = contentOf(folder + "/theme.json");
    QJsonParseError error;
    const QJsonDocument whole = QJsonDocument::fromJson(text, &error);
    // The parse error is checked first because a missing manifest reads as empty text, and a null
    // document is printed as empty text too.
    return error.error == QJsonParseError::NoError && whole.toJson(QJsonDocument::Indented) == text;
}

}  // namespace

// Each row carries a function that fills a theme rather than the theme itself, so the test makes a
// fresh one to build from.
void TestManifest::roundTripIsByteIdentical_data() {
    QTest::addColumn<themeBuilder>("build");
    QTest::newRow("fixture") << themeBuilder(fillFixtureTheme);
    QTest::newRow("empty theme") << themeBuilder([](p3tTheme &) {});
    QTest::newRow("texts that are not UTF-8") << themeBuilder([](p3tTheme &theme) {
        // JSON text is Unicode, so bytes like these can't stand in a plain JSON string. The
        // manifest has a {"base64": ...} form for a text, which the row "zero byte in an id" in
        // buildFailures_data uses.
        theme.infotable.info.name = "caf\xe9";  // Latin-1, not UTF-8
        theme.infotable.localized_infos.push_back({"x\xff", "", "n\x80", "", "", "", ""});
    });
    QTest::newRow("texts with quotes, escapes and controls") << themeBuilder([](p3tTheme &theme) {
        fillFixtureTheme(theme);
        theme.infotable.info.name = "a\"b\\c/d\n\t\r\b\f\x01\x1f\x7f";
        // Characters of two, three and four UTF-8 bytes. The last lies beyond U+FFFF, so it would
        // need a surrogate pair if it were written as an escape.
        theme.infotable.info.comment = "Zo\xc3\xab \xe2\x9c\x93 \xf0\x9d\x84\x9e";
        // An id also gives its picture the file name, so quotes and a control character have to
        // survive in both places.
        theme.icontable.icons.front().id = "icon_\"q\"\x02";
    });
    QTest::newRow("two icons with one id")
        << themeBuilder([](p3tTheme &theme) { addTwoIconsOfOneId(theme, "icon_user"); });
    QTest::newRow("an icon id that names the theme icon")
        << themeBuilder([](p3tTheme &theme) { addTwoIconsOfOneId(theme, "icon"); });
    // Sizes that differ from the byte count of the image have to be written to the manifest.
    // manifestHoldsWhatIsNotMedia checks the other case, where the size agrees and is left out.
    QTest::newRow("size attributes that are not their image's") << themeBuilder([](p3tTheme &theme) {
        fillFixtureTheme(theme);
        theme.infotable.info.iconsize = 7;
        theme.icontable.icons.front().size = 0;
        theme.pointertable.pointers.front().size = 1;
        theme.notification_size = 123456;
    });
}

void TestManifest::roundTripIsByteIdentical() {
    QFETCH(themeBuilder, build);
    p3tTheme theme;
    build(theme);
    // Rows share one temporary folder, so each takes a number for its files.
    static int round = 0;
    const QString tag = QString::number(round++);
    const QString original = path("original" + tag + ".p3t");
    const QString folder = path("export" + tag);
    const QString rebuilt = path("rebuilt" + tag + ".p3t");
    QCOMPARE(p3tBuild(original.toStdString(), theme), 0);

    const cliResult exported = runCli({"export", original, folder});
    // Checked before the exit code, so that a failing run shows its message rather than a bare
    // number. Several tests below keep this order.
    QCOMPARE(exported.err, QByteArray());
    QCOMPARE(exported.exit_code, 0);
    QVERIFY(laidOutAsQtDoes(folder));
    const cliResult built = runCli({"build", folder, rebuilt});
    QCOMPARE(built.err, QByteArray());
    QCOMPARE(built.exit_code, 0);
    // The whole file is compared, which covers the layout and attributes as well as the pictures,
    // sounds and texts.
    QVERIFY(readBytes(rebuilt.toStdString()) == readBytes(original.toStdString()));
}

// A file the manifest names under its slot's name may bear the maker's own name, which the
// folder's kept names give the slot; a kept name never reaches outside the folder.
void TestManifest::keptNamesStandForMissingFiles() {
    p3tTheme theme;
    fillFixtureTheme(theme);
    const QString original = path("kept-names.p3t");
    QCOMPARE(p3tBuild(original.toStdString(), theme), 0);
    const QString folder = path("kept-names");
    QCOMPARE(runCli({"export", original, folder}).exit_code, 0);
    // The picture's file is named after the icon's id, so renaming that file leaves theme.json
    // naming one that is no longer there.
    const QString icon = QString::fromStdString(theme.icontable.icons.front().id);
    QVERIFY(QFile::rename(folder + "/" + icon + ".png", folder + "/My Icon.png"));
    // Maps a file's present name to the name of its slot. The second entry points at the theme
    // file that really exists beside the folder, so if it were followed it would find something.
    QVERIFY(writeText(
        folder + "/p3t-names.json",
        QStringLiteral(R"({"names": {"My Icon.png": "%1", "../kept-names.p3t": "icon_tv"}})").arg(icon).toUtf8()));
    const QString rebuilt = path("kept-names-back.p3t");
    const cliResult built = runCli({"build", folder, rebuilt});
    QCOMPARE(QString::fromUtf8(built.err), QString());
    QCOMPARE(built.exit_code, 0);
    QVERIFY(readBytes(rebuilt.toStdString()) == readBytes(original.toStdString()));

    // Import Folder of the folder takes the pointers' hot spots from the manifest.
    std::map<std::string, QPoint> expected;
    // try_emplace keeps the first pointer of an id when there are several.
    for (const p3tPointerElement &pointer : theme.pointertable.pointers)
        expected.try_emplace(pointer.id, int(pointer.base_x), int(pointer.base_y));
    QVERIFY(!expected.empty());
    QCOMPARE(manifestHotSpots(folder.toStdString()), expected);
    // A folder that doesn't exist gives no hot spots rather than an error.
    QCOMPARE(manifestHotSpots((folder + "/none").toStdString()), (std::map<std::string, QPoint>()));

    // With the renamed picture gone too, the message has to name "My Icon.png", the file the maker
    // knows, and not the icon's slot name.
    QVERIFY(QFile::remove(folder + "/My Icon.png"));
    const cliResult missing = runCli({"build", folder, rebuilt});
    QCOMPARE(missing.exit_code, 1);
    QVERIFY2(missing.err.contains("My Icon.png: cannot be read"), missing.err.constData());
}

// Exports the same theme file twice, once with the program and once with exportTheme(), and
// expects the same names and bytes, with theme.json as the only extra file.
void TestManifest::exportMatchesTheWindowsExport() {
    const QString folder = exportedFixture("window");
    QVERIFY(!folder.isEmpty());
    // The window exports the theme as Open leaves it.
    p3tTheme theme;
    {
        diagnosticsCapture quiet;
        QCOMPARE(p3tRip(path("window.p3t").toStdString(), theme), 0);
    }
    const QString window = path("window-export");
    // The folder is made first here, while `p3t export` makes its own.
    QVERIFY(QDir().mkpath(window));
    QVERIFY(exportTheme(window.toStdString(), theme).empty());

    QStringList expected = filesIn(window);
    // Spelled out, so that a file missing from both exports is noticed. There is no bg_hd02.jpg
    // and no se_cancel_left.vag, because the fixture's second background has only an SD picture
    // and se_cancel only a right side.
    QCOMPARE(expected,
             QStringList({"authoricon.png", "bg_hd01.jpg", "bg_sd01.jpg", "bg_sd02.jpg", "icon.png", "icon_game.png",
                          "icon_user.png", "notification.png", "pointer_arrow.png", "preview.png",
                          "se_cancel_right.vag", "se_cursor_left.vag", "se_cursor_right.vag"}));
    expected << "theme.json";
    // theme.json was appended at the end, while filesIn() gives sorted names.
    expected.sort();
    QCOMPARE(filesIn(folder), expected);
    // The failure message holds the name and both sizes, since the contents are compared as a bare
    // condition.
    for (const QString &name : filesIn(window))
        QVERIFY2(contentOf(folder + "/" + name) == contentOf(window + "/" + name),
                 qPrintable(name + " " + QString::number(contentOf(folder + "/" + name).size()) + " " +
                            QString::number(contentOf(window + "/" + name).size())));
}

// `p3t export` reads the earlier export's manifest before the theme: the files of what the
// theme no longer holds go, a file the manifest never named stays.
void TestManifest::exportOverAnEarlierOneRemovesWhatWent() {
    const QString folder = exportedFixture("again");
    QVERIFY(!folder.isEmpty());
    QVERIFY(writeText(folder + "/notes.txt", "mine"));
    const QStringList before = filesIn(folder);
    // The two files have to be there at first, or their absence at the end would show nothing.
    QVERIFY(before.contains("icon_game.png") && before.contains("se_cancel_right.vag"));
    p3tTheme theme;
    fillFixtureTheme(theme);
    theme.icontable.icons.pop_back();        // icon_game
    theme.setable.sound_effects.pop_back();  // se_cancel
    const QString smaller = path("again-smaller.p3t");
    QCOMPARE(p3tBuild(smaller.toStdString(), theme), 0);
    const cliResult exported = runCli({"export", smaller, folder});
    QCOMPARE(exported.err, QByteArray());
    QCOMPARE(exported.exit_code, 0);
    // Derived from the earlier list, so notes.txt and everything that both themes hold must still
    // be there, and nothing may be added.
    QStringList expected = before;
    expected.removeAll("icon_game.png");
    expected.removeAll("se_cancel_right.vag");
    QCOMPARE(filesIn(folder), expected);
}

// Reads theme.json as JSON and checks each kind of entry: texts and numbers stand in it directly,
// while pictures and sounds are given by their file names.
void TestManifest::manifestHoldsWhatIsNotMedia() {
    const QString folder = exportedFixture("manifest");
    QVERIFY(!folder.isEmpty());
    QJsonParseError error;
    const QJsonObject manifest = QJsonDocument::fromJson(contentOf(folder + "/theme.json"), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);

    const QJsonObject info = manifest["info"].toObject();
    QCOMPARE(info["mtime"].toString(), QStringLiteral("2024-05-06T07:08:09"));
    QCOMPARE(info["author"].toString(), QStringLiteral("Zoë Tester"));
    QCOMPARE(info["preview"].toString(), QStringLiteral("preview.png"));
    QVERIFY(!info.contains("previewsize"));  // the image's own byte count, as the editor sets it
    QCOMPARE(manifest["localizedinfo"].toArray()[1].toObject()["genre"].toString(), QStringLiteral("essai"));

    const QJsonArray sounds = manifest["se"].toArray();
    QCOMPARE(sounds[0].toObject()["right"].toString(), QStringLiteral("se_cursor_right.vag"));
    QCOMPARE(sounds[1].toObject()["right"].toString(), QStringLiteral("se_cancel_right.vag"));
    // A side that the effect lacks has no key at all, rather than an empty name.
    QVERIFY(!sounds[1].toObject().contains("left"));
    const QJsonArray icons = manifest["icon"].toArray();
    QCOMPARE(icons[0].toObject()["id"].toString(), QStringLiteral("icon_user"));
    QCOMPARE(icons[1].toObject()["src"].toString(), QStringLiteral("icon_game.png"));
    // Left out because it equals the byte count of the image. The build can work it out again,
    // also for a picture that was replaced since.
    QVERIFY(!icons[1].toObject().contains("size"));
    const QJsonObject pointer = manifest["pointer"].toArray()[0].toObject();
    QCOMPARE(pointer["base_x"].toInt(), 3);
    QCOMPARE(pointer["base_y"].toInt(), 5);
    const QJsonArray backgrounds = manifest["bgimage"].toArray();
    QCOMPARE(backgrounds.size(), 2);
    QVERIFY(!backgrounds[1].toObject().contains("hd"));
    // The number follows the place of the pair in the table, so the second pair's SD picture is 02
    // even though no HD picture has that number.
    QCOMPARE(backgrounds[1].toObject()["sd"].toString(), QStringLiteral("bg_sd02.jpg"));
    QCOMPARE(manifest["font"].toObject()["selection"].toInt(), 2);
    QCOMPARE(manifest["color"].toObject()["selection"].toInt(), 7);
}

// Draws a new picture over an exported one and builds. The manifest holds no size for it, so the
// size attribute has to come from the new image.
void TestManifest::replacedPictureBringsItsSize() {
    const QString folder = exportedFixture("replaced");
    QVERIFY(!folder.isEmpty());
    QVERIFY(fixturePicture(32, 32, 8).save(folder + "/icon_user.png"));
    const QString rebuilt = path("replaced.rebuilt.p3t");
    const cliResult built = runCli({"build", folder, rebuilt});
    QCOMPARE(built.err, QByteArray());
    QCOMPARE(built.exit_code, 0);

    const cliResult checked = runCli({"check", rebuilt});
    QCOMPARE(checked.out, QByteArray());  // no size attribute left behind by the old picture
    QCOMPARE(checked.exit_code, 0);
    const cliResult info = runCli({"info", "--json", rebuilt});
    const QJsonObject icon = QJsonDocument::fromJson(info.out).object()["icon"].toArray()[0].toObject();
    // A header of 128 bytes and 32 rows of 32 pixels at 4 bytes each: 128 + 128 * 32 = 4224.
    QCOMPARE(icon["size"].toInt(), 128 + 128 * 32);
    QCOMPARE(icon["src"].toObject()["width"].toInt(), 32);
}

// Any picture Qt reads, as the window takes it: opaque ones with alpha 255, "fit" drawing
// an SVG or scaling a picture into a size with transparent padding, and a background pair
// cut from one photograph with the crops given or the largest centred ones.
void TestManifest::buildConvertsPicturesAsTheWindowDoes() {
    const QString folder = path("pictures");
    QVERIFY(QDir().mkpath(folder));
    // White on the left half, blue on the right.
    QImage photo(4000, 3000, QImage::Format_RGB32);
    photo.fill(QColor(20, 60, 200));
    // Fills the first 2000 of each row's 4000 pixels. The cast holds because RGB32 stores each
    // pixel as one 32-bit QRgb.
    for (int y = 0; y < 3000; ++y)
        std::fill_n(reinterpret_cast<QRgb *>(photo.scanLine(y)), 2000, qRgb(255, 255, 255));
    QVERIFY(photo.save(folder + "/photo.jpg", "JPEG", 90));
    // Neither picture has an alpha channel, so the build has to supply the 255 that is checked
    // below.
    QImage opaque(64, 64, QImage::Format_RGB32);
    opaque.fill(QColor(250, 10, 10));
    QVERIFY(opaque.save(folder + "/opaque.jpg", "JPEG", 100));
    QVERIFY(opaque.save(folder + "/opaque.webp", "WEBP", 100));
    // Wider than the 1024 that a "fit" may ask for, so the picture has to be scaled down.
    QVERIFY(fixturePicture(2000, 1000, 3).save(folder + "/huge.png"));
    // A drawing of 8x8 units that its "fit" enlarges to 32x32.
    QVERIFY(writeText(folder + "/arrow.svg",
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\">"
                      "<rect width=\"8\" height=\"8\" fill=\"#00ff00\"/></svg>"));
    QVERIFY(writeText(folder + "/theme.json", R"({
        "icon": [ { "id": "icon_user", "src": "opaque.jpg" },
                  { "id": "icon_game", "src": "huge.png", "fit": [128, 128] } ],
        "pointer": [ { "id": "pointer_arrow", "src": "arrow.svg", "fit": [32, 32], "base_x": 1, "base_y": 2 } ],
        "notification": { "src": "opaque.webp" },
        "bgimage": [ { "picture": "photo.jpg" },
                     { "picture": "photo.jpg", "hd_crop": [100, 100, 1600, 900], "sd_crop": [0, 0, 400, 300],
                       "quality": 70 } ]
    })"));
    const QString out = path("pictures.p3t");
    const cliResult run = runCli({"build", folder, out});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exit_code, 0);

    p3tTheme built;
    QCOMPARE(p3tRip(out.toStdString(), built), 0);
    QCOMPARE(built.icontable.icons.size(), std::size_t(2));
    const QImage user = createImageFromGIM(built.icontable.icons.front().src);
    QCOMPARE(user.size(), QSize(64, 64));
    const QImage notification = createImageFromGIM(built.notification);
    QCOMPARE(notification.size(), QSize(64, 64));
    // Steps of 9 from 0 reach 63, so the 64 samples include all four corners.
    for (const QImage &taken : {user, notification})
        for (int y = 0; y < 64; y += 9)
            for (int x = 0; x < 64; x += 9)
                QCOMPARE(taken.pixelColor(x, y).alpha(), 255);
    // 2000x1000 fitted into 128x128: 128x64 of picture between clear bands.
    const QImage game = createImageFromGIM(built.icontable.icons.back().src);
    QCOMPARE(game.size(), QSize(128, 128));
    // The picture takes 64 of the 128 rows and is centred, so it covers rows 32 to 95. Row 10 lies
    // in the clear band above it and row 64 inside it.
    QCOMPARE(game.pixelColor(64, 10).alpha(), 0);
    QVERIFY(game.pixelColor(64, 64).alpha() > 0);
    const QImage arrow = createImageFromGIM(built.pointertable.pointers.front().src);
    QCOMPARE(arrow.size(), QSize(32, 32));
    QCOMPARE(arrow.pixelColor(16, 16), QColor(0, 255, 0));
    QCOMPARE(built.pointertable.pointers.front().base_y, 2u);

    QCOMPARE(built.bgimagetable.bgimages.size(), std::size_t(2));
    std::vector<QImage> sides;
    // Even places hold HD and odd ones SD: 0 and 1 are the first pair, 2 and 3 the second.
    for (const p3tBGImageElement &pair : built.bgimagetable.bgimages) {
        sides.push_back(QImage::fromData(pair.hd.bytes(), int(pair.hd.size), "JPEG"));
        sides.push_back(QImage::fromData(pair.sd.bytes(), int(pair.sd.size), "JPEG"));
    }
    for (std::size_t i = 0; i < sides.size(); ++i)
        QCOMPARE(sides[i].size(), i % 2 ? QSize(640, 480) : QSize(1920, 1080));
    // The largest centred frames hold both halves; the chosen crops only the white one.
    QCOMPARE(qGray(sides[0].pixel(100, 540)) > 240, true);
    // The largest centred 16:9 frame of 4000x3000 is 4000x2250, scaled by 0.48 to 1920x1080.
    // Column 100 comes from about 208 of the photo, in the white half, and column 1800 from 3750,
    // in the blue one. The limits leave room for what JPEG compression changes.
    QCOMPARE(qBlue(sides[0].pixel(1800, 540)) > 180 && qRed(sides[0].pixel(1800, 540)) < 60, true);
    // The HD crop spans columns 100 to 1700 and the SD crop 0 to 400, both left of the edge at
    // 2000, so even the right side of each picture is white.
    QCOMPARE(qGray(sides[2].pixel(1800, 540)) > 240, true);
    QCOMPARE(qGray(sides[3].pixel(600, 440)) > 240, true);
}

// A drawing's text needs fonts, which only Qt Gui has: p3t build draws it as the window
// draws a picture taken into a well, pixel for pixel.
void TestManifest::buildDrawsTextAsTheWindowDoes() {
    const QString folder = path("text");
    QVERIFY(QDir().mkpath(folder));
    const QByteArray logo =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"32\">"
        "<text x=\"2\" y=\"24\" font-size=\"20\" fill=\"#102080\">Logo</text></svg>";
    QVERIFY(writeText(folder + "/logo.svg", logo));
    QVERIFY(writeText(folder + "/theme.json",
                      R"({"icon": [ { "id": "icon_user", "src": "logo.svg", "fit": [64, 64] } ]})"));
    const QString out = path("text.p3t");
    const cliResult run = runCli({"build", folder, out});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exit_code, 0);
    p3tTheme built;
    QCOMPARE(p3tRip(out.toStdString(), built), 0);
    const QImage drawn = createImageFromGIM(built.icontable.icons.front().src);
    // Takes the same bytes in as the window does, to serve as the reference for the build's
    // result.
    const QImage window = intakePicture(pictureSource::fromData(logo), QSize(64, 64)).value();
    QCOMPARE(drawn.size(), QSize(64, 64));
    // Converted first, because QImage counts images of different formats as unequal even when
    // their pixels match.
    QCOMPARE(drawn, window.convertToFormat(QImage::Format_RGBA8888));
    int inked = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            inked += drawn.pixelColor(x, y).alpha() > 128;
    // Two drawings with no text on them would also be equal, so some pixels have to be clearly
    // inked.
    QVERIFY2(inked > 40, qPrintable(QString::number(inked)));
}

// A drawing that declares 30000x30000 is drawn straight at its "fit" size: the build's
// peak stays far below what the declared size would take (3.4 GiB).
void TestManifest::buildDrawsAHugeDrawingAtItsFitSize() {
    const QString folder = path("huge-drawing");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(writeText(folder + "/huge.svg",
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30000\" height=\"30000\">"
                      "<rect width=\"30000\" height=\"15000\" fill=\"red\"/></svg>"));
    QVERIFY(writeText(folder + "/theme.json",
                      R"({"icon": [ { "id": "icon_user", "src": "huge.svg", "fit": [128, 128] } ]})"));
    const QString out = path("huge-drawing.p3t");
    const cliResult run = runCli({"build", folder, out});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exit_code, 0);
    // For children, ru_maxrss is the largest peak among all those waited for so far, not the last
    // one's. Earlier runs of the program in this test process therefore have to stay below the
    // limit as well. Linux counts it in KiB, so 256 * 1024 is 256 MiB.
    rusage children{};
    QCOMPARE(getrusage(RUSAGE_CHILDREN, &children), 0);
    QVERIFY2(children.ru_maxrss < 256 * 1024, qPrintable(QString("%1 KiB").arg(children.ru_maxrss)));
    p3tTheme built;
    QCOMPARE(p3tRip(out.toStdString(), built), 0);
    const QImage drawn = createImageFromGIM(built.icontable.icons.front().src);
    QCOMPARE(drawn.size(), QSize(128, 128));
    // The red rectangle covers the upper 15000 of 30000 units, which is rows 0 to 63 of 128. Row
    // 32 is red and row 96 is clear.
    QCOMPARE(drawn.pixelColor(64, 32), QColor(Qt::red));
    QCOMPARE(drawn.pixelColor(64, 96).alpha(), 0);
}

// Each row spoils one file of a fresh export and gives the start of the one line that the build
// must print. Content that begins with "@link:" or equals "@fifo" makes a link or a pipe in place
// of the file.
void TestManifest::buildFailures_data() {
    QTest::addColumn<QString>("file");        // the file of the folder to replace ("" for none)
    QTest::addColumn<QByteArray>("content");  // its new content; empty to delete it
    QTest::addColumn<QString>("named");       // the file that the line names, relative to the folder
    QTest::addColumn<QString>("message");

    // The bytes of a PNG made in memory, for rows that replace a picture with another valid one or
    // with the beginning of one.
    auto png = [](const QImage &picture) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        return bytes;
    };
    QTest::newRow("missing picture") << "icon_user.png" << QByteArray() << "icon_user.png"
                                     << "cannot be read: no such file";
    QTest::newRow("undecodable picture") << "icon_user.png" << QByteArray("not a picture") << "icon_user.png"
                                         << "cannot be decoded as a picture: ";
    QTest::newRow("size without a template")
        << "pointer_arrow.png" << png(fixturePicture(1100, 4, 1)) << "pointer_arrow.png"
        << "is 1100x4, a size that has no GIM header template";
    // The fault lies in the manifest, so the message names the key in theme.json, not the picture
    // that exists and could be read.
    QTest::newRow("size without a template, fitted to one that has none")
        << "theme.json"
        << QByteArray("{\"icon\": [{\"id\": \"icon_user\", \"src\": \"icon_user.png\", \"fit\": [0, 5]}]}")
        << "theme.json"
        << "\"icon[0].fit\" must be [width, height], each a whole number from 1 to 1024";
    QTest::newRow("fit that is not a pair")
        << "theme.json" << QByteArray("{\"pointer\": [{\"id\": \"p\", \"src\": \"icon_user.png\", \"fit\": [64]}]}")
        << "theme.json"
        << "\"pointer[0].fit\" must be [width, height], each a whole number from 1 to 1024";
    QTest::newRow("picture beside hd")
        << "theme.json" << QByteArray("{\"bgimage\": [{\"picture\": \"icon_user.png\", \"hd\": \"icon_user.png\"}]}")
        << "theme.json"
        << "\"bgimage[0]\" holds \"picture\" beside \"hd\" or \"sd\": a pair comes from one or the other";
    QTest::newRow("crop without a picture")
        << "theme.json" << QByteArray("{\"bgimage\": [{\"hd\": \"icon_user.png\", \"hd_crop\": [0, 0, 16, 9]}]}")
        << "theme.json"
        << "\"bgimage[0]\" holds a crop or a quality without the \"picture\" they apply to";
    // The message is given only up to the upper bound, as the test compares the beginning of the
    // line.
    QTest::newRow("crop of the wrong shape")
        << "theme.json" << QByteArray("{\"bgimage\": [{\"picture\": \"icon_user.png\", \"sd_crop\": [0, -1, 4, 3]}]}")
        << "theme.json"
        << "\"bgimage[0].sd_crop\" must be [x, y, width, height], each a whole number from 0 to";
    QTest::newRow("quality out of range")
        << "theme.json" << QByteArray("{\"bgimage\": [{\"picture\": \"icon_user.png\", \"quality\": 101}]}")
        << "theme.json"
        << "\"bgimage[0].quality\" must be a JPEG quality from 1 to 100";
    // Whether a crop fits is known only once the picture has been read. That is why the line names
    // the picture, while faults of form name the manifest.
    QTest::newRow("crop outside the picture")
        << "theme.json"
        << QByteArray("{\"bgimage\": [{\"picture\": \"icon_user.png\", \"hd_crop\": [0, 0, 4000, 100]}]}")
        << "icon_user.png"
        << "cannot be made into a background pair: the HD crop [0, 0, 4000, 100] does not lie inside the picture (";
    // Pictures are made side by side once the manifest is read, yet the first fault in the
    // manifest's order is the one reported.
    // A drawing is drawn from what it holds alone.
    const auto drawing = [](const QByteArray &href) {
        // A drawing of 64x64 that holds nothing but one image element with the given reference.
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"64\" "
               "height=\"64\"><image width=\"64\" height=\"64\" xlink:href=\"" +
               href + "\"/></svg>";
    };
    const QString outside =
        QStringLiteral(" outside the drawing; only pictures held inside the file (data:) are drawn");
    // A parent folder, an absolute path, a name beside the drawing and a web address. None of them
    // has to exist, since the reference itself is what is refused, and the message quotes it.
    for (const char *href :
         {"../window.p3t.png", "/usr/share/pixmaps/debian-logo.png", "pipe.png", "https://example.invalid/logo.png"})
        QTest::newRow(qPrintable(QString("drawing naming %1").arg(href)))
            << "icon_user.png" << drawing(href) << "icon_user.png"
            << "cannot be decoded as a picture: it refers to \"" + QString(href) + "\"" + outside;
    // The declared size is refused with the ordinary message about sizes, without an image of that
    // size being made.
    QTest::newRow("drawing larger than a GIM")
        << "icon_user.png"
        << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000000000\" height=\"1000000000\"/>")
        << "icon_user.png"
        << "is 1000000000x1000000000, a size that has no GIM header template";
    // The manifest names the icon first, so its fault has to be reported even though the missing
    // background can be noticed sooner.
    QTest::newRow("undecodable picture before a missing file")
        << "theme.json"
        << QByteArray(
               "{\"icon\": [{\"id\": \"x\", \"src\": \"se_cursor_left.vag\"}], "
               "\"bgimage\": [{\"hd\": \"none.jpg\"}]}")
        << "se_cursor_left.vag"
        << "cannot be decoded as a picture: ";
    QTest::newRow("missing sound") << "se_cursor_left.vag" << QByteArray() << "se_cursor_left.vag"
                                   << "cannot be read: no such file";
    // The folder "sub" is made by the test itself in each export.
    QTest::newRow("folder in place of a picture")
        << "theme.json" << QByteArray("{\"icon\": [{\"id\": \"icon_user\", \"src\": \"sub\"}]}") << "sub"
        << "cannot be read: it is a folder";
    // Only plain files inside the folder are taken: a link could bring in any file, a pipe
    // or a device could keep the build reading for ever.
    QTest::newRow("link in place of a picture")
        << "icon_user.png" << QByteArray("@link:../window.p3t") << "icon_user.png"
        << "cannot be read: it is a symbolic link";
    QTest::newRow("manifest linked to an endless device")
        << "theme.json" << QByteArray("@link:/dev/zero") << "theme.json"
        << "cannot be read: it is a symbolic link";
    // Opening a pipe that nobody writes to would wait without end, so the kind of file has to be
    // known before the manifest is read.
    QTest::newRow("pipe as manifest") << "theme.json" << QByteArray("@fifo") << "theme.json"
                                      << "cannot be read: it is not a plain file";
    QTest::newRow("zero byte in a text") << "theme.json" << QByteArray("{\"info\": {\"name\": \"a\\u0000b\"}}")
                                         << "theme.json"
                                         << "\"info.name\" holds a zero byte, which a text of a theme cannot hold";
    // The same rule holds for a text that is given in its base64 form.
    QTest::newRow("zero byte in an id") << "theme.json"
                                        << QByteArray("{\"icon\": [{\"id\": {\"base64\": \"aWNvbgBf\"}}]}")
                                        << "theme.json"
                                        << "\"icon[0].id\" holds a zero byte, which a text of a theme cannot hold";
    QTest::newRow("missing manifest") << "theme.json" << QByteArray() << "theme.json"
                                      << "cannot be read: ";
    QTest::newRow("JSON error") << "theme.json" << QByteArray("{\n  \"info\": {\n    \"name\": \"x\",\n  }\n}")
                                << "theme.json:4:4"
                                << "JSON error: object is missing after a comma";
    // A path upwards, an absolute one, one into a subfolder and the parent itself. The folder
    // "sub" exists, so it is the form of the name that is refused.
    for (const char *name : {"../window.p3t", "/etc/hostname", "sub/icon.png", ".."})
        QTest::newRow(qPrintable(QString("file name %1").arg(name)))
            << "theme.json" << QByteArray("{\"icon\": [{\"id\": \"icon_user\", \"src\": \"") + name + "\"}]}"
            << "theme.json"
            << QString("\"icon[0].src\" names \"%1\", which is not a file name inside the folder").arg(name);
    // The upper bound is the largest 32-bit unsigned number, 4294967295.
    QTest::newRow("number of the wrong kind")
        << "theme.json" << QByteArray("{\"pointer\": [{\"base_x\": 1.5}]}") << "theme.json"
        << "\"pointer[0].base_x\" must be a whole number from 0 to 4294967295";
    // The parser keeps the last of two equal keys; the build names the second.
    QTest::newRow("repeated key") << "theme.json" << QByteArray(R"({"info": {"name": "a", "name": "b"}})")
                                  << "theme.json:1:24"
                                  << "\"info.name\" is given twice: each key may appear once";
    QTest::newRow("repeated key, escaped")
        << "theme.json" << QByteArray(R"({"info": {"name": "a", "na\u006de": "b"}})") << "theme.json:1:24"
        << "\"info.name\" is given twice";
    // The whole manifest goes by the name "theme", which stands before a key of the top level.
    QTest::newRow("repeated key at the top")
        << "theme.json" << QByteArray(R"({"icon": [], "icon": []})") << "theme.json:1:14"
        << "\"theme.icon\" is given twice";
    // The "id" of the first element is no repetition, as each object has keys of its own. The key
    // named is the second one inside element 1.
    QTest::newRow("repeated key in an element")
        << "theme.json" << QByteArray(R"({"icon": [{"id": "a"}, {"id": "b", "id": "c"}]})") << "theme.json:1:36"
        << "\"icon[1].id\" is given twice";
    // 2147483647 + 16 is more than a 32-bit signed number can hold, so the sum must not be worked
    // out in an int. The line names the manifest, not the picture.
    QTest::newRow("crop past the largest picture")
        << "theme.json"
        << QByteArray(R"({"bgimage": [{"picture": "icon_user.png", "hd_crop": [2147483647, 0, 16, 9]}]})")
        << "theme.json"
        << "\"bgimage[0].hd_crop\" reaches beyond the largest picture";
    // A misspelt key is an error, so that its text isn't dropped without a word.
    QTest::newRow("unknown key") << "theme.json" << QByteArray("{\"info\": {\"nmae\": \"x\"}}") << "theme.json"
                                 << "\"info.nmae\" is not a key of the manifest";
    QTest::newRow("not an object") << "theme.json" << QByteArray("[]") << "theme.json"
                                   << "\"theme\" must be an object";
    // What a library prints about a picture is part of the one line that names it.
    QTest::newRow("picture cut short")
        << "icon_user.png" << png(fixturePicture(64, 64, 1)).left(70) << "icon_user.png"
        << "cannot be decoded as a picture: it is not a picture that can be read: Unable "
           "to read image data (the decoder says: libpng error: Read Error)";
    // Drawings are bounded in time by their elements and in memory by what they hold.
    const QByteArray svg_start = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\">";
    // One rectangle is 30 bytes, so all of them come to about 6 MB, well within the 16 MiB that a
    // drawing may unpack to. Only the number of elements is over its limit. The file keeps its
    // .png name, so the content decides how it is read.
    QTest::newRow("drawing of 200000 rectangles")
        << "icon_user.png"
        << gzipped(svg_start + QByteArray("<rect width=\"64\" height=\"64\"/>").repeated(200000) + "</svg>")
        << "icon_user.png"
        << "cannot be decoded as a picture: it is a drawing of more than 10000 elements";
    // The reverse case: a single element, and spaces that pack into a small file but unpack to 63
    // MiB.
    QTest::newRow("compressed drawing of 63 MiB")
        << "icon_user.png" << gzipped(svg_start + QByteArray(63 << 20, ' ') + "</svg>") << "icon_user.png"
        << "cannot be decoded as a picture: it is a drawing larger than 16 MiB once uncompressed";
    // One rule is 11 bytes, so 3 MiB hold 285,975 of them. Two elements and 3 MiB are within both
    // limits above, which leaves the estimate of the memory as the reason to refuse.
    QTest::newRow("style sheet of 3 MiB")
        << "icon_user.png"
        << gzipped(svg_start + "<style>" + QByteArray("a{fill:red}").repeated((3 << 20) / 11) + "</style></svg>")
        << "icon_user.png"
        << "cannot be decoded as a picture: drawing it would take more than 256 MiB of memory";
}

void TestManifest::buildFailures() {
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QString, named);
    QFETCH(QString, message);
    // Row names hold slashes, spaces and quotes, so all but lower-case letters, digits and hyphens
    // become underscores. Each row then spoils an export of its own.
    const QString folder = exportedFixture(
        QString("build-%1").arg(QTest::currentDataTag()).replace(QRegularExpression("[^a-z0-9-]"), "_"));
    QVERIFY(!folder.isEmpty());
    QVERIFY(QDir(folder).mkdir("sub"));  // a folder that a manifest may name in place of a file
    const QString replaced = folder + "/" + file;
    // A link or a pipe can only be made where no file stands, so those rows remove the old file as
    // well. Empty content stops here, with the file missing.
    if (content.isEmpty() || content.startsWith('@'))
        QVERIFY(QFile::remove(replaced));
    // The target is what follows the six characters of "@link:". A relative target is resolved
    // from the folder that holds the link.
    if (content.startsWith("@link:"))
        QVERIFY(QFile::link(QString::fromUtf8(content.mid(6)), replaced));
    else if (content == "@fifo")
        QCOMPARE(mkfifo(replaced.toLocal8Bit().constData(), 0600), 0);
    else if (!content.isEmpty())
        QVERIFY(writeText(replaced, content));

    // Beside the folder, because a build refuses to write inside the folder it reads.
    const QString out = folder + ".rebuilt.p3t";
    const cliResult run = runCli({"build", folder, out});
    QCOMPARE(run.exit_code, 1);
    QCOMPARE(run.out, QByteArray());
    const QString err = QString::fromUtf8(run.err);
    // One line for each failure, whatever a library had to say about the file.
    QCOMPARE(err.count('\n'), 1);
    // `named` may carry a line and column behind the file name, as in theme.json:4:4. Only the
    // beginning is compared, since some messages go on with details.
    const QString start = "p3t: " + folder + "/" + named + ": " + message;
    QVERIFY2(err.startsWith(start), qPrintable("wanted: " + start + "\ngot: " + err));
    // A failed build leaves no theme behind, not even a partial one.
    QVERIFY(!QFile::exists(out));
}

void TestManifest::exportFailures_data() {
    QTest::addColumn<exportFailure>("kind");
    using enum exportFailure;
    QTest::newRow("unreadable theme") << unreadableTheme;
    QTest::newRow("folder that cannot be made") << folderCannotBeMade;
    QTest::newRow("output that cannot be written") << outputCannotBeWritten;
    QTest::newRow("failure after an earlier export") << failureAfterEarlierExport;
    QTest::newRow("folder that takes no file") << folderTakesNoFile;
}

// The kinds "unreadable theme" and "folder that cannot be made" only prepare their paths and share
// the run at the end. The other three make runs and checks of their own and return early.
void TestManifest::exportFailures() {
    QFETCH(exportFailure, kind);
    using enum exportFailure;
    // The number of the kind keeps the rows' files apart.
    const QString tag = QString::number(int(kind));
    QString theme = path("export-failure" + tag + ".p3t");
    QString folder = path("export-failure" + tag);
    QString expected;
    if (kind == unreadableTheme) {
        expected = "p3t: " + theme + ": cannot be opened for reading: no such file\n";
    } else if (kind == folderCannotBeMade) {
        QVERIFY(writeFixtureTheme(theme.toStdString()));
        QVERIFY(writeText(path("a-file"), "x"));
        folder = path("a-file") + "/export";
        expected = "p3t: " + folder + ": cannot create the folder: Not a directory\n";
    } else if (kind == failureAfterEarlierExport) {
        // The earlier export's manifest goes first, so a half-written folder cannot be built
        // into a mix of the two themes.
        QVERIFY(writeFixtureTheme(theme.toStdString()));
        QCOMPARE(runCli({"export", theme, folder}).exit_code, 0);
        // A folder under the picture's name makes the second export fail at that one file.
        QVERIFY(QFile::remove(folder + "/icon_user.png") && QDir(folder).mkdir("icon_user.png"));
        const cliResult run = runCli({"export", theme, folder});
        QCOMPARE(run.exit_code, 1);
        QCOMPARE(QString::fromUtf8(run.err), "p3t: " + folder + "/icon_user.png: cannot be written: it is a folder\n");
        QVERIFY(!QFile::exists(folder + "/theme.json"));
        const cliResult build = runCli({"build", folder, path("mix.p3t")});
        QCOMPARE(build.exit_code, 1);
        QCOMPARE(QString::fromUtf8(build.err), "p3t: " + folder + "/theme.json: cannot be read: no such file\n");
        return;
    } else if (kind == folderTakesNoFile) {
        // Every file fails for one reason (a file-size limit, with its signal ignored,
        // stands in for a folder that cannot be written or a full disk): one line.
        QVERIFY(writeFixtureTheme(theme.toStdString()));
        // By default SIGXFSZ ends a process that writes past its file-size limit. Once it is
        // ignored, the write fails with "File too large" instead. A limit of one byte makes that
        // happen for any real file.
        const cliResult run = runCli({"export", theme, folder}, {}, [] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{1, 1};
            setrlimit(RLIMIT_FSIZE, &limit);
        });
        QCOMPARE(run.exit_code, 1);
        QVERIFY2(QString::fromUtf8(run.err).startsWith("p3t: " + folder + ": cannot be written: File too large ("),
                 run.err.constData());
        // The folder is named once, not each file that failed.
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY(!QFile::exists(folder + "/theme.json"));
        return;
    } else if (kind == outputCannotBeWritten) {
        // Building into a folder that cannot be made; a missing one is made, as export does.
        const QString exported = exportedFixture("export-failure-source");
        QVERIFY(!exported.isEmpty());
        QVERIFY(writeText(path("not-a-folder"), "x"));
        const cliResult run = runCli({"build", exported, path("not-a-folder/out.p3t")});
        QCOMPARE(run.exit_code, 1);
        QCOMPARE(QString::fromUtf8(run.err),
                 "p3t: " + path("not-a-folder") + ": cannot create the folder: Not a directory\n");
        // A folder where OUT should be is named as one, with nothing written.
        QVERIFY(QDir().mkdir(path("folder-out.p3t")));
        const cliResult into_folder = runCli({"build", exported, path("folder-out.p3t")});
        QCOMPARE(into_folder.exit_code, 1);
        QCOMPARE(QString::fromUtf8(into_folder.err),
                 "p3t: " + path("folder-out.p3t") + ": cannot be written: it is a folder\n");
        // Two levels are missing here, and both are created.
        const QString out = path("no-such-folder/below/out.p3t");
        QCOMPARE(runCli({"build", exported, out}).exit_code, 0);
        QVERIFY(QFile::exists(out));
        return;
    }
    const cliResult run = runCli({"export", theme, folder});
    // The other kind that gets here fails on the folder, after a theme that could be read.
    QCOMPARE(run.exit_code, kind == unreadableTheme ? 2 : 1);  // 2: the theme itself cannot be read
    QCOMPARE(QString::fromUtf8(run.err), expected);
    QVERIFY(filesIn(folder).isEmpty());  // nothing half-written
}

// A GIM that is no picture is exported as its own bytes, and an id longer than a file name
// gets a shortened name of its own: both build back into the very file.
// 3,000 icons whose GIM headers are another writer's, read as `p3t export` reads them (each
// held as its stream): every icon keeps its GIM beside its PNG, and all of it with
// the manifest is made lasting by the same two flushes as any export.
void TestManifest::foreignGIMsAreFlushedWithTheRest() {
    // Exports inside the test process, not through runCli, because the flushes are counted in this
    // process. The files foreign.p3t and foreign are also used by foreignGIMsRoundTripLosslessly,
    // which is declared earlier and so runs first.
    constexpr int icons = 3000;
    p3tTheme theme;
    for (int i = 0; i < icons; ++i) {
        p3tIconElement icon{fixtureGIM(16, 16, i), "icon_" + std::to_string(i), 0};
        // Changes one byte of the header, so that the GIM differs from the one that would be made
        // from its PNG and has to be stored as well.
        icon.src.bytes()[20] ^= 0x5A;
        icon.size = icon.src.size;
        theme.icontable.icons.push_back(std::move(icon));
    }
    const QString file = path("foreign.p3t");
    QCOMPARE(p3tBuild(file.toStdString(), theme), 0);
    p3tHeader header;
    p3tStringTable strings, ids;
    p3tElementTable elements;
    p3tImageLengths streams;
    // Leaves the payloads as the streams they are in the file and fills `streams`, which
    // exportThemeFolder needs to deal with them.
    QCOMPARE(p3tReadTables(file.toStdString(), header, strings, ids, elements,
                           {.payloads = p3tPayloadRead::streams, .image_lengths = &streams}),
             0);
    p3tTheme read;
    extractRippedElements(read, strings, ids, elements);
    QCOMPARE(read.icontable.icons.size(), std::size_t(icons));
    QCOMPARE(streams.size(), std::size_t(icons));  // every icon held as its stream

    const QString folder = path("foreign");
    // The counter runs on for the whole process, so only the difference belongs to this export.
    const std::uint64_t before = fileFlushCount();
    const folderReport exported = exportThemeFolder(folder.toStdString(), read, &streams);
    const std::uint64_t flushes = fileFlushCount() - before;
    QVERIFY(exported.failures.empty());
    // Two, whatever the number of files: 3,000 icons give about 6,000 files here, and a flush for
    // each would make the export very slow.
    QCOMPARE(flushes, std::uint64_t(2));
    const QJsonObject stored =
        QJsonDocument::fromJson(contentOf(folder + "/theme.json")).object().value(storedGIMKey).toObject();
    QCOMPARE(stored.size(), icons);
    // Looks at the last icon, whose stored GIM must be the bytes from before they were packed into
    // the theme.
    QCOMPARE(contentOf(folder + "/icon_2999.gim"),
             QByteArray(reinterpret_cast<const char *>(theme.icontable.icons.back().src.bytes()),
                        qsizetype(theme.icontable.icons.back().src.size)));
    const QString back = path("foreign-back.p3t");
    const cliResult built = runCli({"build", folder, back});
    QCOMPARE(QString::fromUtf8(built.err), QString());
    QCOMPARE(contentOf(back), contentOf(file));
}

void TestManifest::everyReadableThemeExports_data() {
    QTest::addColumn<int>("gim_bytes");   // the icon's GIM cut to this many bytes; 0: whole
    QTest::addColumn<bool>("zero_size");  // its width and height set to 0
    QTest::addColumn<int>("id_bytes");    // the icon's id made this long; 0: as it is
    QTest::newRow("GIM cut short") << 1000 << false << 0;
    QTest::newRow("GIM of its header alone") << int(gimHeaderSize) << false << 0;
    QTest::newRow("GIM shorter than a header") << 40 << false << 0;
    QTest::newRow("GIM of 0x0") << 0 << true << 0;
    QTest::newRow("id of 300 bytes") << 0 << false << 300;
    QTest::newRow("id of 300 bytes, damaged") << 1000 << false << 300;
    // A negative length stands for letters of two bytes: 150 times ë is added to the id that is
    // there. Cutting such a name in the middle of a letter would leave invalid UTF-8.
    QTest::newRow("id of 300 bytes outside ASCII") << 0 << false << -300;
}

void TestManifest::everyReadableThemeExports() {
    QFETCH(int, gim_bytes);
    QFETCH(bool, zero_size);
    QFETCH(int, id_bytes);
    const QString tag = QString(QTest::currentDataTag()).replace(QRegularExpression("[^a-z0-9]"), "_");
    p3tTheme theme;
    fillFixtureTheme(theme);
    p3tIconElement &icon = theme.icontable.icons.front();
    if (gim_bytes)
        icon.src = p3tBuffer::copyOf(icon.src.bytes(), std::size_t(gim_bytes));
    // Width and height are 16-bit fields side by side, so four bytes clear both.
    if (zero_size)
        std::fill_n(icon.src.bytes() + gimWidthOffset, 4, 0);
    if (id_bytes > 0)
        icon.id = std::string(std::size_t(id_bytes), 'i');
    else if (id_bytes < 0)
        for (int i = 0; i < -id_bytes / 2; ++i)
            icon.id += "\xc3\xab";  // ë
    // Set to the length after the cut, so that each row has only the damage it is named for and no
    // wrong size attribute besides.
    icon.size = icon.src.size;
    const QString file = path("readable-" + tag + ".p3t");
    QCOMPARE(p3tBuild(file.toStdString(), theme), 0);

    const QString folder = path("readable-" + tag);
    const cliResult exported = runCli({"export", file, folder});
    QCOMPARE(QString::fromUtf8(exported.err), QString());
    QCOMPARE(exported.exit_code, 0);
    const QJsonObject manifest = QJsonDocument::fromJson(contentOf(folder + "/theme.json")).object();
    const QString src = manifest["icon"].toArray()[0].toObject()["src"].toString();
    // Counted in bytes, because file systems commonly limit a name to 255 bytes, not characters.
    // Ten of them stay free.
    QVERIFY(src.toUtf8().size() <= 255 - 10);
    QVERIFY(QFile::exists(folder + "/" + src));
    // A GIM that gives no picture can't become a PNG, so the manifest names the raw file and lists
    // it under damaged_gim.
    if (gim_bytes || zero_size) {
        QVERIFY2(src.endsWith(".gim"), qPrintable(src));
        QCOMPARE(contentOf(folder + "/" + src),
                 QByteArray(reinterpret_cast<const char *>(icon.src.bytes()), qsizetype(icon.src.size)));
        QVERIFY(manifest["damaged_gim"].toObject().contains(src));
    }
    // The ~ marks a shortened name. The full id is still in the manifest, as the comparison of the
    // rebuilt file shows.
    if (id_bytes)
        QVERIFY2(src.contains('~'), qPrintable(src));

    const QString back = path("readable-" + tag + "-back.p3t");
    const cliResult built = runCli({"build", folder, back});
    QCOMPARE(QString::fromUtf8(built.err), QString());
    QCOMPARE(built.exit_code, 0);
    QCOMPARE(contentOf(back), contentOf(file));
}

// Elements that all name one payload slot: `check` compares the layout without writing the
// theme again, and `export` encodes the slot's picture once and writes its bytes for every
// name; building the folder gives every element its payload back.
void TestManifest::sharedSlotsAreTakenOnce() {
    constexpr int pairs = 20, icons = 20, sounds = 10;
    // 256 KiB of pseudo-random bytes that hardly compress. Forty references to them would come to
    // 10 MiB if each were written out in one file.
    byteVector photo(256 * 1024);
    std::uint32_t state = 7;
    for (std::uint8_t &byte : photo)
        byte = std::uint8_t((state = state * 1664525u + 1013904223u) >> 24);
    // The two bytes that every JPEG begins with. What follows them is no picture, so this also
    // shows that the export passes the bytes on as they are.
    photo[0] = 0xFF;
    photo[1] = 0xD8;
    const p3tGIM gim = fixtureGIM(16, 16, 3);
    // Images lie in the theme file as zlib streams, so the icons' src attributes below give the
    // length of the stream, not that of the GIM.
    const byteVector stream = zlibCompress(toBytes(gim));
    p3tTheme sample;
    fillFixtureTheme(sample);
    const byteVector vag = toBytes(sample.setable.sound_effects.front().right);
    rawP3T raw;
    const std::uint32_t bgimage = raw.string("bgimage"), hd = raw.string("hd"), sd = raw.string("sd"),
                        icon = raw.string("icon"), src = raw.string("src"), id = raw.string("id"),
                        se = raw.string("se"), left = raw.string("left"), right = raw.string("right");
    // Each payload is put in once, and the elements below refer to it by the value returned here.
    const std::uint32_t photo_slot = raw.file(photo), gim_slot = raw.file(stream), vag_slot = raw.file(vag);
    for (int i = 0; i < pairs; ++i) {
        // The second argument is the number of attributes, and exactly that many have to follow.
        raw.element(bgimage, 2);
        raw.attribute(hd, p3tFileType, photo_slot, std::uint32_t(photo.size()));
        raw.attribute(sd, p3tFileType, photo_slot, std::uint32_t(photo.size()));
    }
    for (int i = 0; i < icons; ++i) {
        // An id entry refers back to its element, so the element's position is kept for it.
        const std::uint32_t at = raw.element(icon, 2);
        raw.attribute(src, p3tFileType, gim_slot, std::uint32_t(stream.size()));
        raw.attribute(id, p3tIdType, raw.id("icon_" + std::to_string(i), at), 0);
    }
    for (int i = 0; i < sounds; ++i) {
        const std::uint32_t at = raw.element(se, 3);
        raw.attribute(id, p3tIdType, raw.id("se_" + std::to_string(i), at), 0);
        raw.attribute(left, p3tFileType, vag_slot, std::uint32_t(vag.size()));
        raw.attribute(right, p3tFileType, vag_slot, std::uint32_t(vag.size()));
    }
    const QString file = path("shared-slots.p3t");
    QVERIFY(writeBytes(file.toStdString(), raw.bytes()));

    // No file of this process may pass a few payloads: a copy of the whole theme would.
    const auto smallFiles = [] {
        // 1 MiB: room for the largest payload of 256 KiB, but not for a theme with every reference
        // written out.
        const rlimit limit{1u << 20, 1u << 20};
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    const cliResult checked = runCli({"check", file}, {}, smallFiles);
    QCOMPARE(checked.exit_code, 1);  // the shared slots depart from the writer's order
    QCOMPARE(checked.err, QByteArray());
    QVERIFY(checked.out.contains("where the writer puts it at"));

    const QString folder = path("shared-slots");
    const cliResult exported = runCli({"export", file, folder}, {}, smallFiles);
    QCOMPARE(QString::fromUtf8(exported.err), QString());
    QCOMPARE(exported.exit_code, 0);
    const QStringList names = filesIn(folder);
    // 40 background pictures, 20 icons, 20 sound sides and the manifest: 81 files.
    QCOMPARE(names.size(), 2 * pairs + icons + 2 * sounds + 1);
    // Every name is a plain file of its own, no link: a picture edited in place under one
    // name changes under that name alone. Those of one slot hold the same bytes.
    std::map<QString, std::set<QByteArray>> contents;
    for (const QString &name : names) {
        struct stat status {};
        // lstat doesn't follow links, so a symbolic link would show up as one here. The link count
        // of 1 rules out hard links in the same way.
        QCOMPARE(::lstat(QFile::encodeName(folder + "/" + name).constData(), &status), 0);
        QVERIFY(S_ISREG(status.st_mode));
        QCOMPARE(status.st_nlink, nlink_t(1));
        // A set keeps equal contents once, so one entry for each suffix means that all files of
        // that kind are the same.
        contents[QFileInfo(name).suffix()].insert(contentOf(folder + "/" + name));
    }
    QCOMPARE(contents["png"].size(), std::size_t(1));
    QCOMPARE(contents["jpg"].size(), std::size_t(1));
    QCOMPARE(contents["vag"].size(), std::size_t(1));
    QCOMPARE(contentOf(folder + "/bg_sd20.jpg"),
             QByteArray(reinterpret_cast<const char *>(photo.data()), qsizetype(photo.size())));

    const QString back = path("shared-slots-back.p3t");
    // Runs without the file-size limit, since the build writes a whole theme.
    const cliResult built = runCli({"build", folder, back});
    QCOMPARE(QString::fromUtf8(built.err), QString());
    QCOMPARE(built.exit_code, 0);
    p3tTheme original, rebuilt;
    diagnosticsCapture quiet;
    // Both themes are read and compared element by element. The files themselves may differ,
    // because the hand-made one isn't laid out as the writer lays a theme out.
    QCOMPARE(p3tRip(file.toStdString(), original), 0);
    QCOMPARE(p3tRip(back.toStdString(), rebuilt), 0);
    QCOMPARE(int(rebuilt.bgimagetable.bgimages.size()), pairs);
    QCOMPARE(int(rebuilt.icontable.icons.size()), icons);
    QCOMPARE(int(rebuilt.setable.sound_effects.size()), sounds);
    // Goes through the original in step with the rebuilt table, so the order of the elements is
    // checked too.
    auto pair = original.bgimagetable.bgimages.begin();
    for (const p3tBGImageElement &made : rebuilt.bgimagetable.bgimages) {
        QCOMPARE(toBytes(made.hd), toBytes(pair->hd));
        QCOMPARE(toBytes(made.sd), toBytes(pair->sd));
        ++pair;
    }
    auto first = original.icontable.icons.begin();
    for (const p3tIconElement &made : rebuilt.icontable.icons) {
        QCOMPARE(made.id, first->id);
        QCOMPARE(toBytes(made.src), toBytes(first->src));
        ++first;
    }
    auto effect = original.setable.sound_effects.begin();
    for (const p3tSoundEffectElement &made : rebuilt.setable.sound_effects) {
        QCOMPARE(made.id, effect->id);
        QCOMPARE(toBytes(made.left), toBytes(effect->left));
        QCOMPARE(toBytes(made.right), toBytes(effect->right));
        ++effect;
    }
}

void TestManifest::foreignGIMsRoundTripLosslessly() {
    // GIMs that no PNG gives back: row padding that the editor zeroes, a header field of
    // another writer, and a size that has no header template.
    p3tTheme theme;
    p3tIconElement game{fixtureGIM(30, 30, 4), "icon_game", 0};
    // A row of 30 pixels takes 120 bytes and is padded to 128. Byte 120 after the 128-byte header
    // is therefore the first padding byte of the first row, which a PNG has no place for.
    game.src.bytes()[128 + 120] = 0x7F;
    p3tIconElement user{fixtureGIM(64, 64, 5), "icon_user", 0};
    user.src.bytes()[20] ^= 0x5A;
    // Rows are padded to a multiple of four pixels: 1030 becomes 1032, or 258 groups of 16 bytes.
    // Two rows make 8,256 bytes, and the header brings the total to 8,384.
    p3tGIM wide = p3tBuffer::allocate(128 + 16 * ((1030 + 3) / 4) * 2);
    std::fill(wide.bytes(), wide.bytes() + wide.size, std::uint8_t(0x40));
    const p3tGIM small = fixtureGIM(8, 8, 6);
    // Borrows the start of a valid header up to the size fields at byte 72, which are then set by
    // hand. They are big-endian: 0x0406 is 1030.
    std::copy(small.bytes(), small.bytes() + 72, wide.bytes());
    const std::uint8_t size_fields[] = {0x04, 0x06, 0x00, 0x02};  // 1030 x 2
    std::copy(std::begin(size_fields), std::end(size_fields), wide.bytes() + 72);
    for (p3tIconElement *icon : {&game, &user}) {
        // Size first, then the move. The order of the loop puts the game icon in front and the
        // user icon at the back, which the last checks count on.
        icon->size = icon->src.size;
        theme.icontable.icons.push_back(std::move(*icon));
    }
    p3tPointerElement pointer;
    pointer.id = "pointer_arrow";
    pointer.size = wide.size;
    pointer.src = std::move(wide);
    theme.pointertable.pointers.push_back(std::move(pointer));
    const QString file = path("foreign.p3t");
    const QString folder = path("foreign");
    QCOMPARE(p3tBuild(file.toStdString(), theme), 0);

    const cliResult exported = runCli({"export", file, folder});
    QCOMPARE(exported.exit_code, 0);
    QCOMPARE(exported.err, QByteArray());
    const QJsonObject stored =
        QJsonDocument::fromJson(contentOf(folder + "/theme.json")).object().value("stored_gim").toObject();
    // One entry for each of the three GIMs, under the name of its PNG. A QJsonObject gives its
    // keys sorted.
    QCOMPARE(stored.keys(), QStringList({"icon_game.png", "icon_user.png", "pointer_arrow.png"}));
    QVERIFY(laidOutAsQtDoes(folder));
    QCOMPARE(stored.value("icon_user.png").toObject().value("gim").toString(), QString("icon_user.gim"));
    // The hash of the PNG as exported lets a build tell whether the picture was changed since, and
    // so whether the stored GIM still applies.
    QCOMPARE(stored.value("icon_user.png").toObject().value("png_sha256").toString(),
             QString::fromLatin1(
                 QCryptographicHash::hash(contentOf(folder + "/icon_user.png"), QCryptographicHash::Sha256).toHex()));
    const QString rebuilt = folder + ".rebuilt.p3t";
    QCOMPARE(runCli({"build", folder, rebuilt}).exit_code, 0);
    QCOMPARE(contentOf(rebuilt), contentOf(file));
    // `check` agrees that nothing changed.
    QCOMPARE(runCli({"check", rebuilt}).out, runCli({"check", file}).out);

    // A picture drawn anew is converted as the editor converts it; the others stay.
    QVERIFY(fixturePicture(64, 64, 9).save(folder + "/icon_user.png"));
    QCOMPARE(runCli({"build", folder, rebuilt}).exit_code, 0);
    p3tTheme back;
    diagnosticsCapture quiet;
    QCOMPARE(p3tRip(rebuilt.toStdString(), back), 0);
    const auto &icons = back.icontable.icons;
    // The back icon is the user's, converted from the new picture. The front one still has its odd
    // padding byte, so a changed PNG affects its own icon alone.
    QCOMPARE(toBytes(icons.back().src), toBytes(fixtureGIM(64, 64, 9)));
    QCOMPARE(toBytes(icons.front().src), toBytes(theme.icontable.icons.front().src));
    QCOMPARE(toBytes(back.pointertable.pointers.front().src), toBytes(theme.pointertable.pointers.front().src));
}

void TestManifest::buildRefusesAnOutputInsideItsFolder_data() {
    QTest::addColumn<QString>("out");
    QTest::newRow("the manifest") << "theme.json";
    QTest::newRow("a picture") << "icon_user.png";
    QTest::newRow("a new file") << "again.p3t";
    QTest::newRow("a file of a subfolder") << "sub/again.p3t";
    // "@link" is replaced by a link that leads to the folder, so comparing the paths as text would
    // not notice that the output lies inside.
    QTest::newRow("through a link to the folder") << "@link/again.p3t";
}

void TestManifest::buildRefusesAnOutputInsideItsFolder() {
    QFETCH(QString, out);
    const QString folder = exportedFixture("inside");
    QVERIFY(!folder.isEmpty());
    const QString link = path("inside-link");
    // The rows share these names, and a link can't be made where one already stands.
    QFile::remove(link);
    QVERIFY(QFile::link(folder, link));
    // Drops the five characters of "@link" and keeps the slash behind them.
    const QString target = out.startsWith('@') ? link + out.mid(5) : folder + "/" + out;
    const QByteArray before = contentOf(folder + "/theme.json");
    const cliResult run = runCli({"build", folder, target});
    QCOMPARE(run.exit_code, 1);
    QCOMPARE(QString::fromUtf8(run.err), "p3t: " + target + ": is inside the folder " + folder +
                                             " that is being built; write the theme elsewhere\n");
    // The manifest is unchanged even in the row that names it as the output, so the refusal comes
    // before the output is opened.
    QCOMPARE(contentOf(folder + "/theme.json"), before);
    QVERIFY(!QFile::exists(folder + "/again.p3t") && !QFile::exists(folder + "/sub/again.p3t"));
}

void TestManifest::jsonErrorLineAndColumn_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::newRow("first byte") << QByteArray("x") << 0 << 1 << 1;
    // Offsets count bytes from 0, lines and columns from 1. Byte 4 is the x, the third character
    // after the line break.
    QTest::newRow("after a line break") << QByteArray("{\n  x") << 4 << 2 << 3;
    // The é takes two bytes, so the x is at byte 5 but is only the fifth character.
    QTest::newRow("characters, not bytes") << QByteArray("\"é\" x") << 5 << 1 << 5;
    QTest::newRow("past the end") << QByteArray("ab\n") << 99 << 2 << 1;
}

void TestManifest::jsonErrorLineAndColumn() {
    QFETCH(QByteArray, text);
    QFETCH(int, offset);
    QFETCH(int, line);
    QFETCH(int, column);
    QCOMPARE(lineAndColumn(text, offset), std::make_pair(line, column));
}

// A file name is bytes: a theme and a folder named in Latin-1, or with bytes that are no
// UTF-8 at all, are read and written under exactly those names, and shown with escapes.
void TestManifest::namesThatAreNoUtf8_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("shown");
    QTest::newRow("Latin-1") << QByteArray("caf\xe9") << QByteArray("caf\\xe9");
    QTest::newRow("0xff 0xfe") << QByteArray("\xff\xfe") << QByteArray("\\xff\\xfe");
    // The literal is split because "\x80b" would be read as one longer hexadecimal escape.
    QTest::newRow("lone continuation") << QByteArray(
                                              "a\x80"
                                              "b")
                                       << QByteArray("a\\x80b");
    // Two bytes that a careless decoder would turn into a slash. They have to stay part of the
    // name and not divide it.
    QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << QByteArray("\\xc0\\xaf");
    // Only the byte that is no UTF-8 is escaped; the valid letter before it is shown as it is.
    QTest::newRow("beside UTF-8") << QByteArray("Zo\xc3\xab\xe9") << QByteArray("Zo\xc3\xab\\xe9");
}

void TestManifest::namesThatAreNoUtf8() {
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, shown);
    // From here on paths are byte arrays and go through runCliBytes, since a QString can't carry
    // these names unchanged.
    const QByteArray folder = QFile::encodeName(path("bytes-" + QString(QTest::currentDataTag()).replace(' ', '-')));
    QVERIFY(QDir().mkpath(QFile::decodeName(folder)));
    const QByteArray theme = folder + "/" + name + ".p3t";
    QVERIFY(writeFixtureTheme(theme.toStdString()));

    const cliResult info = runCliBytes({"info", theme});
    QCOMPARE(info.exit_code, 0);
    QVERIFY2(info.out.startsWith("file " + folder + "/" + shown + ".p3t\n"), info.err.constData());
    QCOMPARE(runCliBytes({"check", theme}).exit_code, 0);

    const QByteArray exported = folder + "/exp" + name;
    const cliResult exporting = runCliBytes({"export", theme, exported});
    QCOMPARE(exporting.exit_code, 0);
    // Asks the system directly, with the very bytes of the name.
    struct stat made {};
    QCOMPARE(::stat((exported + "/theme.json").constData(), &made), 0);
    // Nothing was written under any other name (QDir leaves out names that are no UTF-8).
    std::set<QByteArray> names;
    // Reads the folder with readdir for the same reason. If it can't be opened, the set stays
    // empty and the comparison fails.
    if (DIR *listing = ::opendir(folder.constData())) {
        while (const dirent *entry = ::readdir(listing))
            names.insert(entry->d_name);
        ::closedir(listing);
    }
    QCOMPARE(names, (std::set<QByteArray>{".", "..", name + ".p3t", "exp" + name}));

    const QByteArray rebuilt = folder + "/" + name + "-again.p3t";
    const cliResult building = runCliBytes({"build", exported, rebuilt});
    QCOMPARE(building.exit_code, 0);
    QCOMPARE(readBytes(rebuilt.toStdString()), readBytes(theme.toStdString()));

    // A name that cannot be read is named as it is shown.
    const cliResult missing = runCliBytes({"info", folder + "/no" + name + ".p3t"});
    // 2 again, as for any theme that can't be read.
    QCOMPARE(missing.exit_code, 2);
    QVERIFY2(missing.err.startsWith("p3t: " + folder + "/no" + shown + ".p3t: "), missing.err.constData());
}

// A VAG of 2 GiB is refused from its size, as `sound decode` refuses it: the build never
// holds its bytes.
void TestManifest::hugeSoundIsRefusedBeforeItIsRead() {
    const QString folder = path("huge-sound");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(
        writeText(folder + "/theme.json", R"({"se": [{"id": "se_cursor", "left": "huge.vag", "right": "huge.vag"}]})"));
    QVERIFY(writeSparseVAG(folder + "/huge.vag", qint64(2) << 30));
    // In a sanitized build an empty function is passed, so the run goes without the limit and only
    // the message is checked.
    const cliResult run = runCliBytes({"build", QFile::encodeName(folder), QFile::encodeName(path("huge-sound.p3t"))},
                                      data_limit_holds ? limitDataTo64MiB : std::function<void()>());
    QCOMPARE(run.exit_code, 2);
    QCOMPARE(QString::fromUtf8(run.err),
             "p3t: " + folder +
                 "/huge.vag: cannot be used as a sound: it lasts longer than the 10 minutes "
                 "a sound may last\n");
    QVERIFY(!QFile::exists(path("huge-sound.p3t")));
}

// Memory that runs out is a failure like any other, never an abort: a sound just within
// its bound, named by both sides of an effect, needs a second copy that the limit does not
// leave room for.
void TestManifest::runningOutOfMemoryIsAMessage() {
    if (!data_limit_holds)
        QSKIP("a sanitized program takes more than the limit to start");
    const QString folder = path("large-sound");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(writeText(folder + "/theme.json", R"({"se": [{"id": "se_cursor", "left": "s.vag", "right": "s.vag"}]})"));
    // Two copies of this sound take 65,828,704 of the 67,108,864 bytes allowed. That leaves about
    // 1.2 MiB for everything else the program allocates, which is not enough.
    QVERIFY(writeSparseVAG(folder + "/s.vag", 32914352));
    const cliResult run =
        runCliBytes({"build", QFile::encodeName(folder), QFile::encodeName(path("large-sound.p3t"))}, limitDataTo64MiB);
    QCOMPARE(run.exit_code, 2);
    // The line names the folder, not the sound, because no single file is at fault.
    QCOMPARE(QString::fromUtf8(run.err), "p3t: " + folder + ": cannot be built: there is not enough memory\n");
}

// The main made here creates the application object before the tests run. Drawing text in this
// process, as buildDrawsTextAsTheWindowDoes does for its reference, needs it for the fonts.
QTEST_MAIN(TestManifest)
#include "test_manifest.moc"
