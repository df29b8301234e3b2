// SPDX-License-Identifier: MIT
#include "media/export.h"
#include "media/tools.h"
#include "tests/media/pictures.h"
#include "tests/support/sampleTheme.h"
#include "tests/support/support.h"
#include "theme/atomicFile.h"
#include "theme/diagnostics.h"
#include "theme/reasons.h"

#include <QtTest>

#include <algorithm>
#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Makes a GIM from a generated picture. A failure ends the whole run through qFatal, because an
// empty GIM would pass for an element without a payload and the tests would then check something
// else.
p3tGIM picture(int width, int height, int seed) {
    p3tGIM gim;
    diagnosticsCapture quiet;
    if (getImageAsGIM(patternPicture(width, height, alphaKind::varied, seed), gim) != 1)
        qFatal("fixture picture %dx%d has no GIM", width, height);
    return gim;
}

// Appends a sound and takes over both buffers. An empty buffer stands for a side without a
// payload, for which the export writes no file.
void addSound(p3tTheme &theme, const std::string &id, p3tVAG left, p3tVAG right) {
    p3tSoundEffectElement &effect = theme.setable.sound_effects.emplace_back();
    effect.id = id;
    effect.left = std::move(left);
    effect.right = std::move(right);
}

void addIcon(p3tTheme &theme, const std::string &id, p3tGIM src) {
    p3tIconElement &icon = theme.icontable.icons.emplace_back();
    icon.id = id;
    icon.src = std::move(src);
}

void addPointer(p3tTheme &theme, const std::string &id, p3tGIM src) {
    p3tPointerElement &pointer = theme.pointertable.pointers.emplace_back();
    pointer.id = id;
    pointer.src = std::move(src);
}

// Appends a pair of which either side may be empty. Even an empty pair takes up a number in the
// exported names, as backgroundNumbersGrowToThreeDigits() relies on.
void addBackground(p3tTheme &theme, p3tJPEG hd, p3tJPEG sd) {
    p3tBGImageElement &pair = theme.bgimagetable.bgimages.emplace_back();
    pair.hd = std::move(hd);
    pair.sd = std::move(sd);
}

// A theme with a payload of every kind: a sound with only its right side and three
// background pairs of which the second has no HD picture.
void fillTheme(p3tTheme &theme) {
    // Each payload has a seed of its own, from 1 to 15, so that one written under another's name
    // shows up when contents are compared.
    theme.infotable.info.authoricon = picture(64, 64, 1);
    theme.infotable.info.icon = picture(64, 64, 2);
    theme.infotable.info.preview = picture(480, 270, 3);
    addSound(theme, "se_cursor", patternPayload(3000, 4), patternPayload(2000, 5));
    addSound(theme, "se_decide", p3tVAG(), patternPayload(1500, 6));
    // Neither this sound nor "icon_empty" has a payload, so neither has a name in
    // `fullThemeFiles`.
    addSound(theme, "se_cancel", p3tVAG(), p3tVAG());
    addIcon(theme, "icon_user", picture(170, 128, 7));
    addIcon(theme, "icon_game", picture(30, 30, 8));
    addIcon(theme, "icon_empty", p3tGIM());
    addPointer(theme, "pointer_arrow", picture(33, 17, 9));
    theme.notification = picture(320, 176, 10);
    addBackground(theme, patternPayload(5000, 11), patternPayload(900, 12));
    addBackground(theme, p3tJPEG(), patternPayload(800, 13));
    addBackground(theme, patternPayload(4000, 14), patternPayload(700, 15));
}

// The order is part of the expectation: info pictures, sounds, icons, pointers, the notification,
// then each background pair with HD before SD. failuresListEveryFileInExportOrder() compares it
// unsorted; a comparison with a folder's listing has to go through sorted() first.
const QStringList fullThemeFiles = {
    "authoricon.png",      "icon.png",      "preview.png",   "se_cursor_left.vag", "se_cursor_right.vag",
    "se_decide_right.vag", "icon_user.png", "icon_game.png", "pointer_arrow.png",  "notification.png",
    "bg_hd01.jpg",         "bg_sd01.jpg",   "bg_sd02.jpg",   "bg_hd03.jpg",        "bg_sd03.jpg",
};

// Keeps the order in which the failures were reported. An empty list means that the export had
// nothing to report.
QStringList toList(const std::vector<p3tError> &failed) {
    QStringList list;
    for (const p3tError &error : failed)
        list << QString::fromStdString(error.file);
    return list;
}

// Plain QString comparison, applied to the listing and to the expected names alike, so the result
// does not hang on how QDir orders entries.
QStringList sorted(QStringList names) {
    std::sort(names.begin(), names.end());
    return names;
}

// Everything in the folder, hidden files and left-over temporary files included.
QStringList listing(const QString &folder) {
    return sorted(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
}

// A file that cannot be opened gives the same empty array as an empty file, so this proves
// something only when compared with bytes that are not empty.
QByteArray fileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray bufferBytes(const p3tBuffer &buffer) {
    return QByteArray(reinterpret_cast<const char *>(buffer.bytes()), qsizetype(buffer.size));
}

// The exported picture's samples, for comparing with the GIM's rows.
QByteArray pngPixels(const QString &path) {
    // An unreadable picture gives a marker text instead of no bytes, so that it cannot pass as
    // equal to an empty set of samples.
    const QImage image(path, "PNG");
    return image.isNull() ? QByteArray("(no picture)") : imagePixels(image);
}

}  // namespace

// Each test exports into a temporary folder of its own and holds two results against each other:
// the failures exportTheme() returns and what is then found on disk. Qt Test calls the slots in
// the order declared here, and one with a `_data` partner once for each row.
class TestExport : public QObject {
    Q_OBJECT

private slots:
    void emptyThemeWritesNothing();
    void failuresListEveryFileInExportOrder();
    void everyPayloadWrittenAsItIs();
    void laterFileOfTheSameNameWins();
    void backgroundNumbersGrowToThreeDigits();
    void earlierExportReplaced();
    void oneFailedFileDoesNotStopTheRest();
    void damagedPictureReported();
    void exportFileName_data();
    void exportFileName();
    void hostileIdsStayInsideTheFolder();
    void singleFileExports();
    void idsThatAreNoUtf8GetFilesOfTheirOwn();
    void linksInTheFolderAreReplacedNotFollowed();
    void flushesDoNotGrowWithTheFiles_data();
    void flushesDoNotGrowWithTheFiles();
    void interruptedBeforeTheRenames_data();
    void interruptedBeforeTheRenames();
};

// The elements exist but all their payloads are empty. That is no failure, so both the list of
// errors and the folder stay empty.
void TestExport::emptyThemeWritesNothing() {
    QTemporaryDir folder;
    p3tTheme theme;
    addSound(theme, "se_cursor", p3tVAG(), p3tVAG());
    addIcon(theme, "icon_user", p3tGIM());
    addBackground(theme, p3tJPEG(), p3tJPEG());
    QCOMPARE(toList(exportTheme(folder.path().toStdString(), theme)), QStringList());
    QCOMPARE(listing(folder.path()), QStringList());
}

// Into a folder that is not there nothing can be written, so the list of failures
// names every file the theme gives, in the order they are written.
void TestExport::failuresListEveryFileInExportOrder() {
    QTemporaryDir parent;
    p3tTheme theme;
    fillTheme(theme);

    const QString missing = parent.filePath("not-there");
    const std::vector<p3tError> failed = exportTheme(missing.toStdString(), theme);
    QCOMPARE(toList(failed), fullThemeFiles);
    for (const p3tError &error : failed) {
        QCOMPARE(error.kind, p3tErrorKind::unwritable);
        QCOMPARE(reasonText(error.reason), std::string("No such file or directory"));
    }
    // The parent is still empty, so the export did not create the folder it was given.
    QCOMPARE(listing(parent.path()), QStringList());

    // A folder below a regular file cannot even be created.
    const QString file = parent.filePath("plain-file");
    QVERIFY(writeBytes(file.toStdString(), {1, 2, 3}));
    // The path leads through a regular file, so each write fails, and the same complete list is
    // expected as for the missing folder.
    QCOMPARE(toList(exportTheme((file + "/out").toStdString(), theme)), fullThemeFiles);
    QCOMPARE(fileBytes(file), QByteArray("\x01\x02\x03", 3));
}

// Sounds and backgrounds are compared byte for byte. Pictures change their format from GIM to PNG
// on the way, so for them the decoded samples are compared instead.
void TestExport::everyPayloadWrittenAsItIs() {
    QTemporaryDir folder;
    p3tTheme theme;
    fillTheme(theme);
    QCOMPARE(toList(exportTheme(folder.path().toStdString(), theme)), QStringList());
    QCOMPARE(listing(folder.path()), sorted(fullThemeFiles));

    const auto &sounds = theme.setable.sound_effects;
    QCOMPARE(fileBytes(folder.filePath("se_cursor_left.vag")), bufferBytes(sounds.front().left));
    QCOMPARE(fileBytes(folder.filePath("se_cursor_right.vag")), bufferBytes(sounds.front().right));
    QCOMPARE(fileBytes(folder.filePath("se_decide_right.vag")), bufferBytes(std::next(sounds.begin())->right));
    const auto &pairs = theme.bgimagetable.bgimages;
    QCOMPARE(fileBytes(folder.filePath("bg_hd01.jpg")), bufferBytes(pairs.front().hd));
    QCOMPARE(fileBytes(folder.filePath("bg_sd01.jpg")), bufferBytes(pairs.front().sd));
    // The number is the pair's place in the table, not a count of files written: the second pair
    // has no HD picture, yet its SD picture is 02 and the next pair is 03.
    QCOMPARE(fileBytes(folder.filePath("bg_sd02.jpg")), bufferBytes(std::next(pairs.begin())->sd));
    QCOMPARE(fileBytes(folder.filePath("bg_hd03.jpg")), bufferBytes(pairs.back().hd));
    QCOMPARE(fileBytes(folder.filePath("bg_sd03.jpg")), bufferBytes(pairs.back().sd));

    const p3tInfoElement &info = theme.infotable.info;
    QCOMPARE(pngPixels(folder.filePath("authoricon.png")), gimPixels(info.authoricon));
    QCOMPARE(pngPixels(folder.filePath("icon.png")), gimPixels(info.icon));
    QCOMPARE(pngPixels(folder.filePath("preview.png")), gimPixels(info.preview));
    QCOMPARE(pngPixels(folder.filePath("icon_user.png")), gimPixels(theme.icontable.icons.front().src));
    QCOMPARE(pngPixels(folder.filePath("icon_game.png")), gimPixels(std::next(theme.icontable.icons.begin())->src));
    QCOMPARE(pngPixels(folder.filePath("pointer_arrow.png")), gimPixels(theme.pointertable.pointers.front().src));
    QCOMPARE(pngPixels(folder.filePath("notification.png")), gimPixels(theme.notification));
}

// Files are written in the export order even though the pictures are encoded side by
// side, so of two elements with one name the later one is what stays.
void TestExport::laterFileOfTheSameNameWins() {
    QTemporaryDir folder;
    p3tTheme theme;
    // Every picture here has a width of its own, so the width of the file that remains tells which
    // element wrote it. Between these two icons the order in the table decides, and 41 stays.
    addIcon(theme, "icon_user", picture(40, 40, 20));
    addIcon(theme, "icon_user", picture(41, 40, 21));
    addIcon(theme, "pointer_arrow", picture(42, 40, 22));
    addPointer(theme, "pointer_arrow", picture(43, 40, 23));
    addIcon(theme, "notification", picture(44, 40, 24));
    theme.notification = picture(45, 40, 25);
    // Here the icon is the later one: the info pictures are written before the icons, so the
    // icon's 46 replaces the preview's 47. For the pointer and the notification, written after the
    // icons, it is the other way round.
    addIcon(theme, "preview", picture(46, 40, 26));
    theme.infotable.info.preview = picture(47, 40, 27);

    QCOMPARE(toList(exportTheme(folder.path().toStdString(), theme)), QStringList());
    QCOMPARE(QImage(folder.filePath("icon_user.png")).width(), 41);
    QCOMPARE(QImage(folder.filePath("pointer_arrow.png")).width(), 43);
    QCOMPARE(QImage(folder.filePath("notification.png")).width(), 45);
    QCOMPARE(QImage(folder.filePath("preview.png")).width(), 46);
}

void TestExport::backgroundNumbersGrowToThreeDigits() {
    QTemporaryDir folder;
    p3tTheme theme;
    // Of 101 pairs only three have a payload: the 9th an SD picture, the 100th and 101st an HD
    // one. The empty pairs write nothing but still count, which gives 09 with a leading zero and
    // 100 and 101 in full.
    for (int n = 1; n <= 101; ++n)
        addBackground(theme, n >= 100 ? patternPayload(40, n) : p3tJPEG(), n == 9 ? patternPayload(30, n) : p3tJPEG());
    QCOMPARE(toList(exportTheme(folder.path().toStdString(), theme)), QStringList());
    QCOMPARE(listing(folder.path()), QStringList({"bg_hd100.jpg", "bg_hd101.jpg", "bg_sd09.jpg"}));
}

void TestExport::earlierExportReplaced() {
    QTemporaryDir folder;
    QVERIFY(writeBytes(folder.filePath("icon.png").toStdString(), {9, 9, 9}));
    // The old file is far longer than the 100 bytes that replace it. Had it been overwritten in
    // place without being shortened, the old tail would remain and the comparison below would
    // fail.
    QVERIFY(writeBytes(folder.filePath("bg_hd01.jpg").toStdString(), byteVector(20000, 7)));
    // No element of the theme has this name, so the export must leave the file as it is.
    QVERIFY(writeBytes(folder.filePath("notes.txt").toStdString(), {'k', 'e', 'e', 'p'}));
    p3tTheme theme;
    theme.infotable.info.icon = picture(64, 64, 30);
    addBackground(theme, patternPayload(100, 31), p3tJPEG());

    QCOMPARE(toList(exportTheme(folder.path().toStdString(), theme)), QStringList());
    QCOMPARE(listing(folder.path()), QStringList({"bg_hd01.jpg", "icon.png", "notes.txt"}));
    QCOMPARE(pngPixels(folder.filePath("icon.png")), gimPixels(theme.infotable.info.icon));
    QCOMPARE(fileBytes(folder.filePath("bg_hd01.jpg")), bufferBytes(theme.bgimagetable.bgimages.front().hd));
    QCOMPARE(fileBytes(folder.filePath("notes.txt")), QByteArray("keep"));
}

void TestExport::oneFailedFileDoesNotStopTheRest() {
    QTemporaryDir folder;
    // A folder in the way of a file: no one, not even root, can write that file.
    QVERIFY(QDir(folder.path()).mkdir("icon_user.png"));
    QVERIFY(QDir(folder.path()).mkdir("se_cursor_left.vag"));
    p3tTheme theme;
    fillTheme(theme);

    // One raw file and one picture are blocked. Both are reported in export order, so the sound
    // comes before the icon.
    QCOMPARE(toList(exportTheme(folder.path().toStdString(), theme)),
             QStringList({"se_cursor_left.vag", "icon_user.png"}));
    // The names are complete because the two folders in the way still bear the names of the files
    // that failed. An extra entry would be a temporary file left behind.
    QCOMPARE(listing(folder.path()), sorted(fullThemeFiles));
    QVERIFY(QFileInfo(folder.filePath("icon_user.png")).isDir());
    QCOMPARE(pngPixels(folder.filePath("icon_game.png")), gimPixels(std::next(theme.icontable.icons.begin())->src));
    QCOMPARE(fileBytes(folder.filePath("bg_sd03.jpg")), bufferBytes(theme.bgimagetable.bgimages.back().sd));
}

// A GIM read from a file may be too short for the size its header claims: it cannot
// become a PNG, and saying so beats writing a picture made of whatever follows it.
void TestExport::damagedPictureReported() {
    QTemporaryDir folder;
    p3tTheme theme;
    // The cut copy has to be taken from `whole` before the last addIcon() moves it away.
    p3tGIM whole = picture(30, 30, 40);
    addIcon(theme, "icon_cut", p3tBuffer::copyOf(whole.bytes(), whole.size - 1));
    // 60 bytes of pattern are no GIM at all, whereas the icon before it lacks only its last byte.
    addIcon(theme, "icon_stub", patternPayload(60, 41));
    addIcon(theme, "icon_whole", std::move(whole));

    const std::vector<p3tError> failed = exportTheme(folder.path().toStdString(), theme);
    QCOMPARE(toList(failed), QStringList({"icon_cut.png", "icon_stub.png"}));
    // The kind sets a payload that cannot be converted apart from a file that cannot be written,
    // which is reported as `unwritable`.
    for (const p3tError &error : failed)
        QCOMPARE(error.kind, p3tErrorKind::damaged);
    QCOMPARE(listing(folder.path()), QStringList({"icon_whole.png"}));
}

// The columns are QByteArray rather than QString so that NUL bytes and bytes that are no UTF-8
// reach the function unchanged.
void TestExport::exportFileName_data() {
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("plain id") << QByteArray("icon_user") << QByteArray("icon_user");
    // "", "." and ".." differ from each other and from "_", "%" and "%2E".
    QTest::newRow("empty") << QByteArray("") << QByteArray("%");
    QTest::newRow("dot") << QByteArray(".") << QByteArray("%2E");
    QTest::newRow("dot dot") << QByteArray("..") << QByteArray("%2E%2E");
    QTest::newRow("underscore stays") << QByteArray("_") << QByteArray("_");
    // The escape character is itself escaped; otherwise the ids "." and "%2E" would both end up as
    // "%2E".
    QTest::newRow("percent") << QByteArray("%") << QByteArray("%25");
    QTest::newRow("escape written out") << QByteArray("%2E") << QByteArray("%252E");
    QTest::newRow("three dots stay") << QByteArray("...") << QByteArray("...");
    QTest::newRow("leading dot stays") << QByteArray(".hidden") << QByteArray(".hidden");
    QTest::newRow("slash") << QByteArray("/") << QByteArray("%2F");
    // Only the slashes are escaped. Dots matter to the file system only where they are the whole
    // name, and without slashes this is one long name.
    QTest::newRow("parent path") << QByteArray("../../escape") << QByteArray("..%2F..%2Fescape");
    QTest::newRow("absolute path") << QByteArray("/tmp/x") << QByteArray("%2Ftmp%2Fx");
    // The length is given because the literal would otherwise end at its NUL: 4 + 1 + 4 = 9 bytes.
    QTest::newRow("nul byte") << QByteArray("icon\0user", 9) << QByteArray("icon%00user");
    QTest::newRow("utf-8 stays") << QByteArray("ic\xC3\xB4ne") << QByteArray("ic\xC3\xB4ne");
    QTest::newRow("four-byte utf-8 stays") << QByteArray("\xF0\x9F\x8E\xB5") << QByteArray("\xF0\x9F\x8E\xB5");
    // Bytes that are no UTF-8 would all become one replacement character in a name.
    QTest::newRow("latin-1 byte") << QByteArray("ic\xF4ne") << QByteArray("ic%F4ne");
    QTest::newRow("other latin-1 byte") << QByteArray("ic\xF5ne") << QByteArray("ic%F5ne");
    QTest::newRow("cut sequence") << QByteArray("a\xC3") << QByteArray("a%C3");
    // C0 AF is a two-byte form of "/" that UTF-8 forbids, so both bytes are escaped one by one.
    QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << QByteArray("%C0%AF");
    // These three bytes would encode U+D800, half of a surrogate pair, which UTF-8 does not allow
    // either.
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << QByteArray("%ED%A0%80");
}

void TestExport::exportFileName() {
    QFETCH(QByteArray, id);
    QFETCH(QByteArray, name);
    // The leading `::` is needed: inside the class the plain name means this test slot, which
    // hides the function being tested.
    QCOMPARE(QByteArray::fromStdString(::exportFileName(id.toStdString())), name);
}

void TestExport::hostileIdsStayInsideTheFolder() {
    QTemporaryDir top;
    // The folder lies deep enough for "../../escape" to end up in "a" if it were followed, still
    // inside the temporary folder, where the listings at the end would show it.
    QVERIFY(QDir(top.path()).mkpath("a/b/out"));
    const QString out = top.filePath("a/b/out");
    p3tTheme theme;
    addIcon(theme, "", picture(8, 8, 50));
    addIcon(theme, "..", picture(8, 8, 51));
    addIcon(theme, "../../escape", picture(8, 8, 52));
    addIcon(theme, top.filePath("absolute").toStdString(), picture(8, 8, 53));
    // 7 letters, the NUL and the 4 characters of "../x" make 12 bytes. With a shorter length, or
    // none, the part after the NUL would be lost.
    addPointer(theme, std::string("pointer\0../x", 12), picture(8, 8, 54));
    addPointer(theme, ".", picture(8, 8, 55));
    // The id is escaped on its own, before the side is added: ".." gives "%2E%2E_left", although
    // ".._left" would be an ordinary name.
    addSound(theme, "..", patternPayload(10, 56), patternPayload(10, 57));
    addSound(theme, "../se", patternPayload(10, 58), p3tVAG());

    QCOMPARE(toList(exportTheme(out.toStdString(), theme)), QStringList());
    const QString absolute = top.filePath("absolute").replace('/', "%2F") + ".png";
    QCOMPARE(listing(out), sorted({"%.png", "%2E%2E.png", "..%2F..%2Fescape.png", absolute, "pointer%00..%2Fx.png",
                                   "%2E.png", "%2E%2E_left.vag", "%2E%2E_right.vag", "..%2Fse_left.vag"}));
    // These three listings cover each level above the export folder, so a file that got out to any
    // of them would be found.
    QCOMPARE(listing(top.path()), QStringList({"a"}));
    QCOMPARE(listing(top.filePath("a")), QStringList({"b"}));
    QCOMPARE(listing(top.filePath("a/b")), QStringList({"out"}));
}

void TestExport::singleFileExports() {
    QTemporaryDir folder;
    const std::string path = folder.path().toStdString();
    const p3tVAG vag = patternPayload(777, 60);
    QVERIFY(exportVAGFile(path, "se_decide_left", vag));
    QCOMPARE(fileBytes(folder.filePath("se_decide_left.vag")), bufferBytes(vag));
    // A missing folder makes the single-file export return false; the listing at the end shows
    // that it was not created either.
    QVERIFY(!exportVAGFile(path + "/missing", "se_decide_left", vag));

    const p3tGIM gim = picture(30, 30, 61);
    QVERIFY(exportGIMFileAsPNG(path, "icon_user", gim));
    QCOMPARE(pngPixels(folder.filePath("icon_user.png")), gimPixels(gim));
    QVERIFY(!exportGIMFileAsPNG(path + "/missing", "icon_user", gim));
    QCOMPARE(listing(folder.path()), QStringList({"icon_user.png", "se_decide_left.vag"}));
}

void TestExport::idsThatAreNoUtf8GetFilesOfTheirOwn() {
    // Both ids read as "ic?ne" once their byte that is no UTF-8 is replaced.
    QTemporaryDir folder;
    p3tTheme theme;
    addIcon(theme, "ic\xF4ne", picture(8, 8, 70));
    addIcon(theme, "ic\xF5ne", picture(8, 8, 71));
    QCOMPARE(toList(exportTheme(folder.path().toStdString(), theme)), QStringList());
    QCOMPARE(listing(folder.path()), QStringList({"ic%F4ne.png", "ic%F5ne.png"}));
    // The first icon has the byte F4 and the last F5. Comparing the contents shows that each file
    // holds its own picture, not just that there are two files.
    QCOMPARE(pngPixels(folder.filePath("ic%F4ne.png")), gimPixels(theme.icontable.icons.front().src));
    QCOMPARE(pngPixels(folder.filePath("ic%F5ne.png")), gimPixels(theme.icontable.icons.back().src));
}

void TestExport::linksInTheFolderAreReplacedNotFollowed() {
    QTemporaryDir top;
    QVERIFY(QDir(top.path()).mkdir("out"));
    const QString outside = top.filePath("outside.txt");
    QFile file(outside);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("keep") == 4);
    // Closing writes out what QFile still buffers, so that the file really holds "keep" before the
    // export runs.
    file.close();
    const QString out = top.filePath("out");
    // One link stands where a picture goes and one where a sound goes, so both the encoded and the
    // raw files are covered.
    QVERIFY(QFile::link(outside, out + "/icon_user.png"));
    QVERIFY(QFile::link(outside, out + "/se_cursor_left.vag"));
    p3tTheme theme;
    addIcon(theme, "icon_user", picture(8, 8, 72));
    addSound(theme, "se_cursor", patternPayload(40, 73), p3tVAG());
    QCOMPARE(toList(exportTheme(out.toStdString(), theme)), QStringList());
    // Writing through either link would have changed this file. The checks after it show that the
    // links themselves gave way to regular files with the new contents.
    QCOMPARE(fileBytes(outside), QByteArray("keep"));
    QVERIFY(!QFileInfo(out + "/icon_user.png").isSymLink());
    QVERIFY(!QFileInfo(out + "/se_cursor_left.vag").isSymLink());
    QCOMPARE(pngPixels(out + "/icon_user.png"), gimPixels(theme.icontable.icons.front().src));
    QCOMPARE(fileBytes(out + "/se_cursor_left.vag"), bufferBytes(theme.setable.sound_effects.front().left));
}

// The files are made lasting together: one flush of the file system and one of the folder,
// however many files there are.
void TestExport::flushesDoNotGrowWithTheFiles_data() {
    QTest::addColumn<int>("icons");
    QTest::newRow("1 file") << 1;
    QTest::newRow("12 files") << 12;
    QTest::newRow("120 files") << 120;
}

void TestExport::flushesDoNotGrowWithTheFiles() {
    QFETCH(int, icons);
    QTemporaryDir folder;
    p3tTheme theme;
    // The ids differ, so the number of files equals the number of icons, which the listing
    // confirms at the end.
    for (int i = 0; i < icons; ++i)
        addIcon(theme, "icon_" + std::to_string(i), picture(8, 8, i));
    // The counter runs on through the whole process, so only the difference across this one export
    // counts.
    const std::uint64_t before = fileFlushCount();
    QCOMPARE(toList(exportTheme(folder.path().toStdString(), theme)), QStringList());
    QCOMPARE(fileFlushCount() - before, std::uint64_t(2));
    QCOMPARE(listing(folder.path()).size(), icons);
}

// An export ended by a signal once every file is written and made lasting, before any is
// renamed: each name holds what it held before, and nothing of the export is left.
void TestExport::interruptedBeforeTheRenames_data() {
    QTest::addColumn<int>("signal_number");
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGTERM") << SIGTERM;
}

void TestExport::interruptedBeforeTheRenames() {
    QFETCH(int, signal_number);
    QTemporaryDir folder;
    QVERIFY(writeBytes(folder.filePath("icon.png").toStdString(), {9, 9, 9}));
    QVERIFY(writeBytes(folder.filePath("bg_hd01.jpg").toStdString(), byteVector(20000, 7)));
    p3tTheme theme;
    fillTheme(theme);
    // Static, because the hook below is a lambda without captures and could not reach a local
    // variable.
    static int raised;
    raised = signal_number;
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // The default actions, as a freshly started program has them.
        std::signal(signal_number, SIG_DFL);
        // Set after the fork, so the hook exists only in the child's memory and the exports of the
        // parent are not affected.
        atomicBatch::before_renames = [] { raise(raised); };
        exportTheme(folder.path().toStdString(), theme);
        // _exit() runs no destructors. A normal return would let the child's copy of `folder`
        // delete the directory that the parent is about to look at.
        _exit(3);  // not reached: the signal ends the process
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    // This has to hold before WTERMSIG means anything. The message shows the raw status, so a
    // child that got as far as _exit(3) appears as 3 * 256 = 768.
    QVERIFY2(WIFSIGNALED(status), qPrintable(QString("exit status %1").arg(status)));
    QCOMPARE(WTERMSIG(status), signal_number);
    // The listing includes hidden files, so this also shows that no temporary file outlived the
    // child, although the signal gave it no chance to clean up afterwards.
    QCOMPARE(listing(folder.path()), QStringList({"bg_hd01.jpg", "icon.png"}));
    QCOMPARE(fileBytes(folder.filePath("icon.png")), QByteArray("\x09\x09\x09", 3));
    QCOMPARE(fileBytes(folder.filePath("bg_hd01.jpg")), QByteArray(20000, 7));
}

// No GUI application object is needed: QImage reads and compares pictures without one.
QTEST_GUILESS_MAIN(TestExport)
#include "test_export.moc"
