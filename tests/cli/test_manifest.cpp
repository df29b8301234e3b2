/*
 * Runs the `export` and `build` commands through runCli on themes made in a temporary folder and
 * compares files, messages and exit codes with what is expected. Export turns a theme into a
 * folder of pictures and sounds plus theme.json, and build turns such a folder back into a theme;
 * the central rule is that an unedited folder gives back the same bytes. Other tests edit the
 * folder between the two commands, by a new picture, a new manifest or a planted fault. Tests that
 * start from the fixture theme get their folder from exportedFixture, and since the temporary
 * folder is shared, each needs names of its own.
 */
#include "cli/manifest.h"
#include "media/export.h"
#include "media/tools.h"
#include "tests/cli/fixture.h"
#include "tests/support/support.h"
#include "theme/diagnostics.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// Lists plain files by name and leaves out subfolders. A folder that does not exist gives an empty
// list, which the failure tests count on.
QStringList filesIn(const QString &folder) {
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// An unreadable or missing file gives an empty array, just as an empty file does, so a comparison
// of two contents does not show by itself that the files exist.
QByteArray contentOf(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces whatever the file held. The result is false when the file cannot be opened or when
// fewer bytes are taken than `text` has.
bool writeText(const QString &path, const QByteArray &text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

}  // namespace

class TestManifest : public QObject {
    Q_OBJECT

private slots:
    void roundTripIsByteIdentical_data();
    void roundTripIsByteIdentical();
    void exportMatchesTheWindowsExport();
    void manifestHoldsWhatIsNotMedia();
    void replacedPictureBringsItsSize();
    void buildConvertsPicturesAsTheWindowDoes();
    void buildFailures_data();
    void buildFailures();
    void exportFailures_data();
    void exportFailures();
    void foreignGIMsRoundTripLosslessly();
    void jsonErrorLineAndColumn_data();
    void jsonErrorLineAndColumn();

private:
    QTemporaryDir folder_;
    QString path(const QString &name) const { return folder_.filePath(name); }
    // A fresh export of the fixture theme in its own folder; its path.
    QString exportedFixture(const QString &name);
};

// Leaves the theme as name.p3t beside the folder, where a test can read it again. Failure is told
// by an empty string that the caller has to check, because QVERIFY returns without a value and
// cannot stand in a function that returns a QString.
QString TestManifest::exportedFixture(const QString &name) {
    const QString theme = path(name + ".p3t");
    const QString folder = path(name);
    if (!writeFixtureTheme(theme.toStdString()))
        return {};
    const cliResult run = runCli({"export", theme, folder});
    return run.exit_code == 0 ? folder : QString();
}

// Rows carry just a number, and the test fills the theme to match. 1 has no branch there, so its
// theme stays as it was constructed.
void TestManifest::roundTripIsByteIdentical_data() {
    QTest::addColumn<int>("content");
    QTest::newRow("fixture") << 0;
    QTest::newRow("empty theme") << 1;
    QTest::newRow("texts that are not UTF-8") << 2;
    QTest::newRow("two icons with one id") << 3;
    QTest::newRow("an icon id that names the theme icon") << 4;
    QTest::newRow("size attributes that are not their image's") << 5;
}

void TestManifest::roundTripIsByteIdentical() {
    QFETCH(int, content);
    p3tTheme theme;
    if (content == 0)
        fillFixtureTheme(theme);
    if (content == 2) {
        // These bytes cannot stand in JSON as they are, yet the rebuilt theme must contain them
        // unchanged. The second text puts them into an id and a name of a localized entry.
        theme.infotable.info.name = "caf\xe9";  // Latin-1, not UTF-8
        theme.infotable.localized_infos.push_back({"x\xff", "", "n\x80", "", "", "", ""});
    }
    if (content == 3 || content == 4) {
        // The window's export writes both icons to one file; the earlier must not be lost.
        for (int seed : {1, 2}) {
            // Each seed draws a different picture, so if one icon took the place of the other, the
            // comparison of the bytes at the end would show it.
            p3tIconElement icon;
            icon.id = content == 3 ? "icon_user" : "icon";
            icon.src = fixtureGIM(64, 64, seed);
            icon.size = icon.src.size;
            theme.icontable.icons.push_back(std::move(icon));
        }
        // With the id "icon" both icons of the table and this one, which export writes as
        // icon.png, ask for the same file name.
        theme.infotable.info.icon = fixtureGIM(64, 64, 3);
        theme.infotable.info.iconsize = theme.infotable.info.icon.size;
    }
    if (content == 5) {
        fillFixtureTheme(theme);
        // Sizes equal to the image's byte count are left out of the manifest, so these have to be
        // written down there to come back. Zero is among them, as it could be mistaken for a
        // missing value.
        theme.infotable.info.iconsize = 7;
        theme.icontable.icons.front().size = 0;
        theme.pointertable.pointers.front().size = 1;
        theme.notification_size = 123456;
    }
    const QString tag = QString::number(content);
    const QString original = path("original" + tag + ".p3t");
    const QString folder = path("export" + tag);
    const QString rebuilt = path("rebuilt" + tag + ".p3t");
    QCOMPARE(p3tBuild(original.toStdString(), theme), 0);

    const cliResult exported = runCli({"export", original, folder});
    // Standard error is compared before the exit code, so a failing run shows its message and not
    // just a number.
    QCOMPARE(exported.err, QByteArray());
    QCOMPARE(exported.exit_code, 0);
    const cliResult built = runCli({"build", folder, rebuilt});
    QCOMPARE(built.err, QByteArray());
    QCOMPARE(built.exit_code, 0);
    // Equality of the whole files also covers padding, table order and the compressed streams, so
    // build must compress and lay out just as p3tBuild did for the original.
    QVERIFY(readBytes(rebuilt.toStdString()) == readBytes(original.toStdString()));
}

void TestManifest::exportMatchesTheWindowsExport() {
    const QString folder = exportedFixture("window");
    QVERIFY(!folder.isEmpty());
    // The window exports the theme as Open leaves it.
    p3tTheme theme;
    {
        diagnosticsCapture quiet;
        // Reads back the file that exportedFixture wrote under the same name. The inner block ends
        // the capture of diagnostics as soon as the reading is done.
        QCOMPARE(p3tRip(path("window.p3t").toStdString(), theme), 0);
    }
    const QString window = path("window-export");
    QVERIFY(QDir().mkpath(window));
    QVERIFY(exportTheme(window.toStdString(), theme).empty());

    QStringList expected = filesIn(window);
    // The names are written out so that two exports lacking the same file cannot agree unnoticed.
    // bg_sd02.jpg has no bg_hd02.jpg beside it because the second background holds only an SD
    // picture.
    QCOMPARE(expected,
             QStringList({"authoricon.png", "bg_hd01.jpg", "bg_sd01.jpg", "bg_sd02.jpg", "icon.png",
                          "icon_game.png", "icon_user.png", "notification.png", "pointer_arrow.png",
                          "preview.png", "se_cancel_left.vag", "se_cursor_left.vag", "se_cursor_right.vag"}));
    // The manifest is the one file that the command adds to the window's export. The list is
    // sorted again because filesIn returns names in order.
    expected << "theme.json";
    expected.sort();
    QCOMPARE(filesIn(folder), expected);
    for (const QString &name : filesIn(window))
        QVERIFY2(contentOf(folder + "/" + name) == contentOf(window + "/" + name), qPrintable(name + " " + QString::number(contentOf(folder + "/" + name).size()) + " " + QString::number(contentOf(window + "/" + name).size())));
}

void TestManifest::manifestHoldsWhatIsNotMedia() {
    const QString folder = exportedFixture("manifest");
    QVERIFY(!folder.isEmpty());
    QJsonParseError error;
    // fromJson gives an empty document on a syntax error, and every lookup below would then fail
    // for an unclear reason; checking the error first names the real one.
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
    QCOMPARE(sounds[1].toObject()["left"].toString(), QStringLiteral("se_cancel_left.vag"));
    // A sound without a right channel has no "right" key at all, instead of one with an empty
    // name. The missing "hd" of the second background below follows the same rule.
    QVERIFY(!sounds[1].toObject().contains("right"));
    const QJsonArray icons = manifest["icon"].toArray();
    QCOMPARE(icons[0].toObject()["id"].toString(), QStringLiteral("icon_user"));
    QCOMPARE(icons[1].toObject()["src"].toString(), QStringLiteral("icon_game.png"));
    // The icon's size equals the byte count of its image, so it is left out and build works it out
    // again from the picture.
    QVERIFY(!icons[1].toObject().contains("size"));
    const QJsonObject pointer = manifest["pointer"].toArray()[0].toObject();
    QCOMPARE(pointer["base_x"].toInt(), 3);
    QCOMPARE(pointer["base_y"].toInt(), 5);
    const QJsonArray backgrounds = manifest["bgimage"].toArray();
    QCOMPARE(backgrounds.size(), 2);
    QVERIFY(!backgrounds[1].toObject().contains("hd"));
    QCOMPARE(backgrounds[1].toObject()["sd"].toString(), QStringLiteral("bg_sd02.jpg"));
    QCOMPARE(manifest["font"].toObject()["selection"].toInt(), 2);
    QCOMPARE(manifest["color"].toObject()["selection"].toInt(), 7);
}

void TestManifest::replacedPictureBringsItsSize() {
    const QString folder = exportedFixture("replaced");
    QVERIFY(!folder.isEmpty());
    // The new picture takes the old one's name but is 32x32 where the old one was 64x64, so a size
    // kept from the first theme would now be wrong.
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
    // 32 pixels of 4 bytes make a row of 128 bytes, and 32 rows behind the 128-byte header give
    // 4224.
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
    // The photo is filled with blue first; this then overwrites the first 2000 of the 4000 pixels
    // in each row. The cast fits because Format_RGB32 stores one 32-bit QRgb per pixel.
    for (int y = 0; y < 3000; ++y)
        std::fill_n(reinterpret_cast<QRgb *>(photo.scanLine(y)), 2000, qRgb(255, 255, 255));
    QVERIFY(photo.save(folder + "/photo.jpg", "JPEG", 90));
    QImage opaque(64, 64, QImage::Format_RGB32);
    opaque.fill(QColor(250, 10, 10));
    QVERIFY(opaque.save(folder + "/opaque.jpg", "JPEG", 100));
    // Qt reads and writes WebP through a plugin of its image formats module, so this line fails
    // where the plugin is not installed.
    QVERIFY(opaque.save(folder + "/opaque.webp", "WEBP", 100));
    // At 2000x1000 the picture is larger than the 1024 that a side may have in "fit", so it has to
    // be scaled down.
    QVERIFY(fixturePicture(2000, 1000, 3).save(folder + "/huge.png"));
    QVERIFY(writeText(folder + "/arrow.svg",
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\">"
                      "<rect width=\"8\" height=\"8\" fill=\"#00ff00\"/></svg>"));
    // The first background names only a picture and gets centred crops by default, while the
    // second sets both crops as x, y, width and height. One photo serves both, so the sides differ
    // only through the crops.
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
    // Steps of 9 over 64 pixels land on 0, 9 and so on up to 63, so the samples include the
    // corners and edges.
    for (const QImage &taken : {user, notification})
        for (int y = 0; y < 64; y += 9)
            for (int x = 0; x < 64; x += 9)
                QCOMPARE(taken.pixelColor(x, y).alpha(), 255);
    // 2000x1000 fitted into 128x128: 128x64 of picture between clear bands.
    const QImage game = createImageFromGIM(built.icontable.icons.back().src);
    // The picture is 64 rows high and centred in 128, so it fills rows 32 to 95: row 10 lies in
    // the clear band above it and row 64 inside it.
    QCOMPARE(game.size(), QSize(128, 128));
    QCOMPARE(game.pixelColor(64, 10).alpha(), 0);
    QVERIFY(game.pixelColor(64, 64).alpha() > 0);
    const QImage arrow = createImageFromGIM(built.pointertable.pointers.front().src);
    QCOMPARE(arrow.size(), QSize(32, 32));
    // The square drawing fills the whole 32x32, and no lossy format lies on its way, so the colour
    // can be compared exactly.
    QCOMPARE(arrow.pixelColor(16, 16), QColor(0, 255, 0));
    QCOMPARE(built.pointertable.pointers.front().base_y, 2u);

    QCOMPARE(built.bgimagetable.bgimages.size(), std::size_t(2));
    std::vector<QImage> sides;
    for (const p3tBGImageElement &pair : built.bgimagetable.bgimages) {
        // Sides go in as HD, SD, HD, SD. Even indexes are therefore 1920x1080 and odd ones
        // 640x480, and the second pair starts at index 2.
        sides.push_back(QImage::fromData(pair.hd.bytes(), int(pair.hd.size), "JPEG"));
        sides.push_back(QImage::fromData(pair.sd.bytes(), int(pair.sd.size), "JPEG"));
    }
    for (std::size_t i = 0; i < sides.size(); ++i)
        QCOMPARE(sides[i].size(), i % 2 ? QSize(640, 480) : QSize(1920, 1080));
    // The largest centred frames hold both halves; the chosen crops only the white one.
    QCOMPARE(qGray(sides[0].pixel(100, 540)) > 240, true);
    // The centred 16:9 frame keeps the full width of 4000, so white meets blue at column 960 of
    // 1920, with 100 on the white side and 1800 on the blue. JPEG shifts colours a little, hence
    // limits instead of exact values.
    QCOMPARE(qBlue(sides[0].pixel(1800, 540)) > 180 && qRed(sides[0].pixel(1800, 540)) < 60, true);
    // The HD crop runs from column 100 to 1699 and the SD crop from 0 to 399, both left of the
    // border at 2000, so even pixels far to the right are white.
    QCOMPARE(qGray(sides[2].pixel(1800, 540)) > 240, true);
    QCOMPARE(qGray(sides[3].pixel(600, 440)) > 240, true);
}

void TestManifest::buildFailures_data() {
    QTest::addColumn<QString>("file");       // the file of the folder to replace ("" for none)
    QTest::addColumn<QByteArray>("content");  // its new content; empty to delete it
    QTest::addColumn<QString>("named");      // the file that the line names, relative to the folder
    QTest::addColumn<QString>("message");

    // Encodes a picture as PNG in memory, so a row can carry it as the content of a file that
    // exists only once the row runs.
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
    // The picture decodes well and fails later, when its size of 1100x4 is turned into a GIM. The
    // line therefore names the picture and not the manifest.
    QTest::newRow("size without a template") << "pointer_arrow.png" << png(fixturePicture(1100, 4, 1))
                                             << "pointer_arrow.png" << "is 1100x4, a size that has no GIM header template";
    QTest::newRow("size without a template, fitted to one that has none")
        << "theme.json" << QByteArray("{\"icon\": [{\"id\": \"icon_user\", \"src\": \"icon_user.png\", \"fit\": [0, 5]}]}")
        << "theme.json" << "\"icon[0].fit\" must be [width, height], each a whole number from 1 to 1024";
    QTest::newRow("fit that is not a pair")
        << "theme.json" << QByteArray("{\"pointer\": [{\"id\": \"p\", \"src\": \"icon_user.png\", \"fit\": [64]}]}")
        << "theme.json" << "\"pointer[0].fit\" must be [width, height], each a whole number from 1 to 1024";
    QTest::newRow("picture beside hd")
        << "theme.json" << QByteArray("{\"bgimage\": [{\"picture\": \"icon_user.png\", \"hd\": \"icon_user.png\"}]}")
        << "theme.json"
        << "\"bgimage[0]\" holds \"picture\" beside \"hd\" or \"sd\": a pair comes from one or the other";
    QTest::newRow("crop without a picture")
        << "theme.json" << QByteArray("{\"bgimage\": [{\"hd\": \"icon_user.png\", \"hd_crop\": [0, 0, 16, 9]}]}")
        << "theme.json" << "\"bgimage[0]\" holds a crop or a quality without the \"picture\" they apply to";
    // The message stops before the upper limit, since buildFailures compares only the start of the
    // line. The -1 is the value out of range here.
    QTest::newRow("crop of the wrong shape")
        << "theme.json" << QByteArray("{\"bgimage\": [{\"picture\": \"icon_user.png\", \"sd_crop\": [0, -1, 4, 3]}]}")
        << "theme.json" << "\"bgimage[0].sd_crop\" must be [x, y, width, height], each a whole number from 0 to";
    QTest::newRow("quality out of range")
        << "theme.json" << QByteArray("{\"bgimage\": [{\"picture\": \"icon_user.png\", \"quality\": 101}]}")
        << "theme.json" << "\"bgimage[0].quality\" must be a JPEG quality from 1 to 100";
    // Whether a crop fits is known only once the picture has been decoded, so the fault is
    // reported for the picture. The text ends at the bracket where more detail follows.
    QTest::newRow("crop outside the picture")
        << "theme.json" << QByteArray("{\"bgimage\": [{\"picture\": \"icon_user.png\", \"hd_crop\": [0, 0, 4000, 100]}]}")
        << "icon_user.png"
        << "cannot be made into a background pair: the HD crop [0, 0, 4000, 100] does not lie inside the picture (";
    // Pictures are made side by side once the manifest is read, yet the first fault in the
    // manifest's order is the one reported.
    QTest::newRow("undecodable picture before a missing file")
        << "theme.json"
        << QByteArray("{\"icon\": [{\"id\": \"x\", \"src\": \"se_cursor_left.vag\"}], "
                      "\"bgimage\": [{\"hd\": \"none.jpg\"}]}")
        << "se_cursor_left.vag" << "cannot be decoded as a picture: ";
    QTest::newRow("missing sound") << "se_cursor_left.vag" << QByteArray() << "se_cursor_left.vag"
                                   << "cannot be read: no such file";
    QTest::newRow("folder in place of a picture")
        << "theme.json" << QByteArray("{\"icon\": [{\"id\": \"icon_user\", \"src\": \"sub\"}]}") << "sub"
        << "cannot be read: it is a folder";
    // Only plain files inside the folder are taken: a link could bring in any file, a pipe
    // or a device could keep the build reading for ever.
    QTest::newRow("link in place of a picture") << "icon_user.png" << QByteArray("@link:../window.p3t")
                                                << "icon_user.png" << "cannot be read: it is a symbolic link";
    QTest::newRow("manifest linked to an endless device") << "theme.json" << QByteArray("@link:/dev/zero")
                                                          << "theme.json" << "cannot be read: it is a symbolic link";
    QTest::newRow("pipe as manifest") << "theme.json" << QByteArray("@fifo") << "theme.json"
                                      << "cannot be read: it is not a plain file";
    // The doubled backslash leaves a JSON escape in the file, so the zero byte appears only after
    // parsing and the check has to look at the decoded text.
    QTest::newRow("zero byte in a text") << "theme.json" << QByteArray("{\"info\": {\"name\": \"a\\u0000b\"}}")
                                         << "theme.json" << "\"info.name\" holds a zero byte, which a text of a theme cannot hold";
    // An id may also be given as an object with a "base64" key; the zero byte check must hold for
    // this form as well.
    QTest::newRow("zero byte in an id") << "theme.json" << QByteArray("{\"icon\": [{\"id\": {\"base64\": \"aWNvbgBf\"}}]}")
                                        << "theme.json" << "\"icon[0].id\" holds a zero byte, which a text of a theme cannot hold";
    QTest::newRow("missing manifest") << "theme.json" << QByteArray() << "theme.json" << "cannot be read: ";
    QTest::newRow("JSON error") << "theme.json" << QByteArray("{\n  \"info\": {\n    \"name\": \"x\",\n  }\n}")
                                << "theme.json:4:4" << "JSON error: object is missing after a comma";
    // Each name leaves the folder or goes below it: by a parent step, an absolute path, a
    // subfolder or the parent itself. The row's expected message quotes the name as it was
    // written.
    for (const char *name : {"../window.p3t", "/etc/hostname", "sub/icon.png", ".."})
        QTest::newRow(qPrintable(QString("file name %1").arg(name)))
            << "theme.json" << QByteArray("{\"icon\": [{\"id\": \"icon_user\", \"src\": \"") + name + "\"}]}"
            << "theme.json" << QString("\"icon[0].src\" names \"%1\", which is not a file name inside the folder").arg(name);
    // 4294967295 is the largest 32-bit unsigned number. A fraction is refused instead of being
    // rounded.
    QTest::newRow("number of the wrong kind")
        << "theme.json" << QByteArray("{\"pointer\": [{\"base_x\": 1.5}]}") << "theme.json"
        << "\"pointer[0].base_x\" must be a whole number from 0 to 4294967295";
    // A misspelt key stops the build; if it were skipped, the text would silently be missing from
    // the theme.
    QTest::newRow("unknown key") << "theme.json" << QByteArray("{\"info\": {\"nmae\": \"x\"}}") << "theme.json"
                                 << "\"info.nmae\" is not a key of the manifest";
    QTest::newRow("not an object") << "theme.json" << QByteArray("[]") << "theme.json" << "\"theme\" must be an object";
}

void TestManifest::buildFailures() {
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QString, named);
    QFETCH(QString, message);
    // Row names hold spaces, dots and slashes, and a slash would turn into subfolders. Everything
    // but lower-case letters, digits and hyphens becomes an underscore before the name is used for
    // the folder.
    const QString folder = exportedFixture(QString("build-%1").arg(QTest::currentDataTag()).replace(QRegularExpression("[^a-z0-9-]"), "_"));
    QVERIFY(!folder.isEmpty());
    QVERIFY(QDir(folder).mkdir("sub"));  // a folder that a manifest may name in place of a file
    const QString replaced = folder + "/" + file;
    // A link or a pipe cannot be made under a name that is taken, so the exported file goes first.
    // For empty content the removal is already the whole change.
    if (content.isEmpty() || content.startsWith('@'))
        QVERIFY(QFile::remove(replaced));
    // mid(6) cuts off "@link:". A relative target such as ../window.p3t is resolved from the
    // folder that holds the link.
    if (content.startsWith("@link:"))
        QVERIFY(QFile::link(QString::fromUtf8(content.mid(6)), replaced));
    else if (content == "@fifo")
        QCOMPARE(mkfifo(replaced.toLocal8Bit().constData(), 0600), 0);
    else if (!content.isEmpty())
        QVERIFY(writeText(replaced, content));

    const QString out = folder + ".rebuilt.p3t";
    const cliResult run = runCli({"build", folder, out});
    QCOMPARE(run.exit_code, 1);
    QCOMPARE(run.out, QByteArray());
    const QString err = QString::fromUtf8(run.err);
    // A failed build must print exactly one line, whatever the number of faults in the folder, and
    // must leave no theme file behind.
    QCOMPARE(err.count('\n'), 1);
    const QString start = "p3t: " + folder + "/" + named + ": " + message;
    QVERIFY2(err.startsWith(start), qPrintable("wanted: " + start + "\ngot: " + err));
    QVERIFY(!QFile::exists(out));
}

void TestManifest::exportFailures_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("unreadable theme") << 0;
    QTest::newRow("folder that cannot be made") << 1;
    QTest::newRow("damaged GIM") << 2;
    QTest::newRow("output that cannot be written") << 3;
    QTest::newRow("failure after an earlier export") << 4;
    QTest::newRow("folder that takes no file") << 5;
}

void TestManifest::exportFailures() {
    QFETCH(int, kind);
    const QString tag = QString::number(kind);
    QString theme = path("export-failure" + tag + ".p3t");
    QString folder = path("export-failure" + tag);
    QString expected;
    if (kind == 0) {
        expected = "p3t: " + theme + ": cannot be opened for reading: no such file\n";
    } else if (kind == 1) {
        QVERIFY(writeFixtureTheme(theme.toStdString()));
        QVERIFY(writeText(path("a-file"), "x"));
        // The parent of the folder is a plain file, so creating it fails with the system's "Not a
        // directory", whoever runs the test.
        folder = path("a-file") + "/export";
        expected = "p3t: " + folder + ": cannot create the folder: Not a directory\n";
    } else if (kind == 2) {
        // An icon whose GIM is shorter than its rows cannot become a picture.
        p3tTheme damaged;
        fillFixtureTheme(damaged);
        // The first 1000 bytes keep the 128-byte header and little of the rows. They are copied
        // before `src` is replaced, because they come from the buffer that the assignment gives
        // up.
        p3tGIM &src = damaged.icontable.icons.front().src;
        p3tGIM cut = p3tBuffer::copyOf(src.bytes(), 1000);
        src = std::move(cut);
        QCOMPARE(p3tBuild(theme.toStdString(), damaged), 0);
        expected = "p3t: " + folder + "/icon_user.png: cannot be written: the theme's GIM image for it is damaged\n";
    } else if (kind == 4) {
        // The earlier export's manifest goes first, so a half-written folder cannot be built
        // into a mix of the two themes.
        QVERIFY(writeFixtureTheme(theme.toStdString()));
        QCOMPARE(runCli({"export", theme, folder}).exit_code, 0);
        // A folder under the picture's name makes the second export fail at that file, after the
        // first one had left a complete folder with its manifest.
        QVERIFY(QFile::remove(folder + "/icon_user.png") && QDir(folder).mkdir("icon_user.png"));
        const cliResult run = runCli({"export", theme, folder});
        QCOMPARE(run.exit_code, 1);
        QCOMPARE(QString::fromUtf8(run.err),
                 "p3t: " + folder + "/icon_user.png: cannot be written: it is a folder\n");
        QVERIFY(!QFile::exists(folder + "/theme.json"));
        const cliResult build = runCli({"build", folder, path("mix.p3t")});
        QCOMPARE(build.exit_code, 1);
        QCOMPARE(QString::fromUtf8(build.err),
                 "p3t: " + folder + "/theme.json: cannot be read: no such file\n");
        return;
    } else if (kind == 5) {
        // Every file fails for one reason (a file-size limit, with its signal ignored,
        // stands in for a folder that cannot be written or a full disk): one line.
        QVERIFY(writeFixtureTheme(theme.toStdString()));
        // When a file outgrows RLIMIT_FSIZE, SIGXFSZ normally ends the process; with it ignored,
        // the write fails with "File too large" instead. The limit is one byte, so a picture
        // cannot be written in full.
        const cliResult run = runCli({"export", theme, folder}, {}, [] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{1, 1};
            setrlimit(RLIMIT_FSIZE, &limit);
        });
        QCOMPARE(run.exit_code, 1);
        QVERIFY2(QString::fromUtf8(run.err).startsWith("p3t: " + folder + ": cannot be written: File too large ("),
                 run.err.constData());
        // One cause shared by all files is reported once for the folder, not once for each of
        // them.
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY(!QFile::exists(folder + "/theme.json"));
        return;
    } else {
        // Building into a folder that cannot be made; a missing one is made, as export does.
        const QString exported = exportedFixture("export-failure-source");
        QVERIFY(!exported.isEmpty());
        QVERIFY(writeText(path("not-a-folder"), "x"));
        // The folder that OUT should lie in is a plain file, so the message names that folder and
        // not OUT.
        const cliResult run = runCli({"build", exported, path("not-a-folder/out.p3t")});
        QCOMPARE(run.exit_code, 1);
        QCOMPARE(QString::fromUtf8(run.err), "p3t: " + path("not-a-folder") + ": cannot create the folder: Not a directory\n");
        // A folder where OUT should be is named as one, with nothing written.
        QVERIFY(QDir().mkdir(path("folder-out.p3t")));
        const cliResult into_folder = runCli({"build", exported, path("folder-out.p3t")});
        QCOMPARE(into_folder.exit_code, 1);
        QCOMPARE(QString::fromUtf8(into_folder.err),
                 "p3t: " + path("folder-out.p3t") + ": cannot be written: it is a folder\n");
        // Neither no-such-folder nor below exists, so the build has to create two levels before it
        // writes.
        const QString out = path("no-such-folder/below/out.p3t");
        QCOMPARE(runCli({"build", exported, out}).exit_code, 0);
        QVERIFY(QFile::exists(out));
        return;
    }
    // Kinds 0, 1 and 2 end up here with `expected` set; the others have returned from their own
    // branches.
    const cliResult run = runCli({"export", theme, folder});
    QCOMPARE(run.exit_code, kind == 0 ? 2 : 1);  // 2: the theme itself cannot be read
    QCOMPARE(QString::fromUtf8(run.err), expected);
    QVERIFY(filesIn(folder).isEmpty());  // nothing half-written
}

void TestManifest::foreignGIMsRoundTripLosslessly() {
    // GIMs that no PNG gives back: row padding that the editor zeroes, a header field of
    // another writer, and a size that has no header template.
    p3tTheme theme;
    // The zero at the end is a placeholder; the loop below sets the real size before the icon is
    // moved into the theme.
    p3tIconElement game{fixtureGIM(30, 30, 4), "icon_game", 0};
    // 30 pixels fill 120 bytes of a row padded to 128. Behind the 128-byte header, byte 128 + 120
    // is thus the first padding byte of the first row, which belongs to no pixel and is lost in a
    // PNG.
    game.src.bytes()[128 + 120] = 0x7F;
    p3tIconElement user{fixtureGIM(64, 64, 5), "icon_user", 0};
    user.src.bytes()[20] ^= 0x5A;
    // (1030 + 3) / 4 rounds up to 258 blocks of 4 pixels, so a row takes 16 x 258 = 4128 bytes
    // where the pixels need 4120. Two rows and the header make 8384.
    p3tGIM wide = p3tBuffer::allocate(128 + 16 * ((1030 + 3) / 4) * 2);
    std::fill(wide.bytes(), wide.bytes() + wide.size, std::uint8_t(0x40));
    const p3tGIM small = fixtureGIM(8, 8, 6);
    // The first 72 header bytes come from a small real image. The next four give width and height,
    // high byte first: 0x0406 is 1030 and 0x0002 is 2.
    std::copy(small.bytes(), small.bytes() + 72, wide.bytes());
    const std::uint8_t size_fields[] = {0x04, 0x06, 0x00, 0x02};  // 1030 x 2
    std::copy(std::begin(size_fields), std::end(size_fields), wide.bytes() + 72);
    // `game` goes in first, so further down front() is the icon with the changed padding and
    // back() the one with the changed header byte.
    for (p3tIconElement *icon : {&game, &user}) {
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
    // "stored_gim" lists, by picture name, the images that a PNG cannot give back, each with the
    // file that keeps the original GIM.
    const QJsonObject stored =
        QJsonDocument::fromJson(contentOf(folder + "/theme.json")).object().value("stored_gim").toObject();
    QCOMPARE(stored.keys(), QStringList({"icon_game.png", "icon_user.png", "pointer_arrow.png"}));
    QCOMPARE(stored.value("icon_user.png").toObject().value("gim").toString(), QString("icon_user.gim"));
    // The hash ties the stored GIM to the PNG as it was exported. While it matches, build can take
    // the GIM; once the picture has been redrawn, it no longer does and the PNG counts.
    QCOMPARE(stored.value("icon_user.png").toObject().value("png_sha256").toString(),
             QString::fromLatin1(QCryptographicHash::hash(contentOf(folder + "/icon_user.png"),
                                                          QCryptographicHash::Sha256).toHex()));
    const QString rebuilt = folder + ".rebuilt.p3t";
    QCOMPARE(runCli({"build", folder, rebuilt}).exit_code, 0);
    QCOMPARE(contentOf(rebuilt), contentOf(file));
    // `check` agrees that nothing changed.
    QCOMPARE(runCli({"check", rebuilt}).out, runCli({"check", file}).out);

    // A picture drawn anew is converted as the editor converts it; the others stay.
    QVERIFY(fixturePicture(64, 64, 9).save(folder + "/icon_user.png"));
    // Builds the same folder a second time over the earlier result, now with one PNG that differs
    // from its recorded hash.
    QCOMPARE(runCli({"build", folder, rebuilt}).exit_code, 0);
    p3tTheme back;
    diagnosticsCapture quiet;
    QCOMPARE(p3tRip(rebuilt.toStdString(), back), 0);
    const auto &icons = back.icontable.icons;
    // The redrawn icon equals a fresh conversion, so its changed header byte is gone. The two
    // images after it must still match the originals byte for byte, which shows that the choice is
    // made for each picture.
    QCOMPARE(toBytes(icons.back().src), toBytes(fixtureGIM(64, 64, 9)));
    QCOMPARE(toBytes(icons.front().src), toBytes(theme.icontable.icons.front().src));
    QCOMPARE(toBytes(back.pointertable.pointers.front().src), toBytes(theme.pointertable.pointers.front().src));
}

void TestManifest::jsonErrorLineAndColumn_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    // Offsets count from 0, lines and columns from 1.
    QTest::newRow("first byte") << QByteArray("x") << 0 << 1 << 1;
    QTest::newRow("after a line break") << QByteArray("{\n  x") << 4 << 2 << 3;
    // é takes two bytes, so x is byte 5 but the fifth character; counting bytes would give column
    // 6.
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

QTEST_GUILESS_MAIN(TestManifest)
#include "test_manifest.moc"
