// SPDX-License-Identifier: MIT
#include "media/cursorFile.h"
#include "media/folderImport.h"
#include "tests/media/pictures.h"
#include "theme/reasons.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

namespace {
// Writes the low 16 bits of `value`, low byte first, over two bytes that must already be there:
// the array is not grown. 0x0102 is stored as 02 01.
void put16(QByteArray &bytes, qsizetype at, std::uint32_t value) {
    bytes[at] = char(value & 0xff);
    bytes[at + 1] = char((value >> 8) & 0xff);
}

// Stores the low half first, so 0x7fff becomes ff 7f 00 00. Four bytes from `at` must exist
// already.
void put32(QByteArray &bytes, qsizetype at, std::uint32_t value) {
    put16(bytes, at, value & 0xffff);
    put16(bytes, at + 2, value >> 16);
}

QByteArray word32(std::uint32_t value) {
    QByteArray bytes(4, '\0');
    put32(bytes, 0, value);
    return bytes;
}

// A Windows cursor: Qt's icon file with the directory's type and hot spot of a cursor.
QByteArray windowsCursor(const QImage &picture, QPoint hot_spot) {
    QByteArray bytes;
    QBuffer device(&bytes);
    device.open(QIODevice::WriteOnly);
    picture.save(&device, "ICO");
    // The patches come after the save, since they overwrite what Qt wrote. The type stands at
    // offset 2, where 2 means a cursor; the first directory entry begins at 6, and its words at 10
    // and 12, planes and bit depth in an icon, are the hot spot's x and y in a cursor.
    put16(bytes, 2, 2);
    put16(bytes, 10, std::uint32_t(hot_spot.x()));
    put16(bytes, 12, std::uint32_t(hot_spot.y()));
    return bytes;
}

// Builds one RIFF chunk: a four-character id, the body's size and the body. The padding byte after
// an odd body keeps the next chunk on an even offset and is not counted in the size.
QByteArray chunk(const char *id, const QByteArray &body) {
    QByteArray out = QByteArray(id, 4) + word32(std::uint32_t(body.size())) + body;
    if (body.size() % 2)
        out += '\0';
    return out;
}

// An animated cursor of two frames, the first being `first`.
QByteArray animatedCursor(const QByteArray &first, const QByteArray &second) {
    const QByteArray body = QByteArray("ACON") + chunk("anih", QByteArray(36, '\0')) +
                            chunk("LIST", QByteArray("fram") + chunk("icon", first) + chunk("icon", second));
    // The RIFF size counts "ACON" and the chunks, but not the eight bytes of "RIFF" and the size
    // itself.
    return QByteArray("RIFF") + word32(std::uint32_t(body.size())) + body;
}

// An X cursor file with one image of each of `sides`, each with the hot spot `hot_spot`.
QByteArray xCursor(std::initializer_list<int> sides, QPoint hot_spot) {
    QByteArray bytes = QByteArray("Xcur") + word32(16) + word32(0x10000) + word32(std::uint32_t(sides.size()));
    QByteArray images;
    // The images start after the 16-byte header and one 12-byte entry for each side: with three
    // sides at 16 + 36 = 52.
    const std::uint32_t first = 16 + 12 * std::uint32_t(sides.size());
    for (const int side : sides) {
        // The entry's position is taken before this image is appended to `images`, so it points at
        // the image's own header.
        bytes += word32(0xfffd0002u) + word32(std::uint32_t(side)) + word32(first + std::uint32_t(images.size()));
        images += word32(36) + word32(0xfffd0002u) + word32(std::uint32_t(side)) + word32(1) +
                  word32(std::uint32_t(side)) + word32(std::uint32_t(side)) + word32(std::uint32_t(hot_spot.x())) +
                  word32(std::uint32_t(hot_spot.y())) + word32(50);
        // The pixels are opaque and carry the side as their colour: 0xff000040 throughout the
        // image of side 64.
        for (int i = 0; i < side * side; ++i)
            images += word32(0xff000000u | std::uint32_t(side));
    }
    return bytes + images;
}
}  // namespace

// The pointer files that bring their hot spot: .cur, .ani and X cursors, from bytes that
// are checked before they are used.
class TestCursorFile : public QObject {
    Q_OBJECT

private slots:
    void hotSpots_data() {
        // Rows with an invalid QSize() are files that must be refused; hotSpots() reads the
        // expected outcome from that.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("hot_spot");
        const QImage arrow = patternPicture(32, 32, alphaKind::varied);
        const QByteArray cursor = windowsCursor(arrow, QPoint(5, 7));
        QTest::newRow("windows cursor") << cursor << QSize(32, 32) << QPoint(5, 7);
        QTest::newRow("animated cursor: its first frame")
            << animatedCursor(cursor, windowsCursor(patternPicture(48, 48, alphaKind::varied), QPoint(1, 1)))
            << QSize(32, 32) << QPoint(5, 7);
        QTest::newRow("x cursor: the image nearest to 64")
            << xCursor({24, 64, 96}, QPoint(10, 3)) << QSize(64, 64) << QPoint(10, 3);
        QTest::newRow("hot spot outside the picture") << windowsCursor(arrow, QPoint(40, 2)) << QSize() << QPoint();
        // The header and the one directory entry take 22 bytes, so only 8 bytes of the picture are
        // left.
        QTest::newRow("cut short") << cursor.left(30) << QSize() << QPoint();
        // Of 4160 bytes 200 stay: 64 of headers and 136 of pixels, enough for 34 of the 1024
        // pixels.
        QTest::newRow("x cursor cut short") << xCursor({32}, QPoint(1, 1)).left(200) << QSize() << QPoint();
        QByteArray huge = xCursor({32}, QPoint(1, 1));
        // The only image starts at 16 + 12 = 28, with its width at 16 and its height at 20 from
        // there. 32767 x 32767 pixels of four bytes are just under 2^32 bytes, more than a signed
        // 32-bit number holds.
        put32(huge, 28 + 16, 0x7fff);
        put32(huge, 28 + 20, 0x7fff);
        QTest::newRow("x cursor larger than its bytes") << huge << QSize() << QPoint();
        QByteArray endless = animatedCursor(cursor, cursor);
        // Offset 16 is the size of the "anih" chunk, after "RIFF", the file size, "ACON" and the
        // id. Added to the body's offset of 20 in 32 bits, this size would wrap round to 4 and
        // seem to lie inside the file.
        put32(endless, 16, 0xfffffff0u);
        QTest::newRow("animated chunk beyond the file") << endless << QSize() << QPoint();
        QTest::newRow("a PNG") << encodePNG(arrow) << QSize() << QPoint();
    }
    void hotSpots() {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        QFETCH(QPoint, hot_spot);
        const std::optional<cursorPicture> read = readCursorFile(bytes);
        QCOMPARE(read.has_value(), size.isValid());
        if (!read)
            return;
        QCOMPARE(read->picture.size(), size);
        QCOMPARE(read->hot_spot, hot_spot);
    }

    // Import Folder gives the pointer the file's hot spot, moved with the picture when it
    // is scaled to fit.
    void importedPointers() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const auto write = [&](const QString &name, const QByteArray &bytes) {
            QFile file(folder.filePath(name));
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        };
        QVERIFY(write("pointer_arrow.cur", windowsCursor(patternPicture(32, 32, alphaKind::varied), QPoint(5, 7))));
        QVERIFY(write("pointer_hand", xCursor({256}, QPoint(128, 64))));
        QVERIFY(write("pointer_pen.png", encodePNG(patternPicture(32, 32, alphaKind::varied))));
        QVERIFY(write("pointer_grab.cur", "not a cursor"));
        const folderMatches matches = matchFolderFiles(folderFileNames(folder.path()));
        QCOMPARE(matches.matched.size(), std::size_t(4));
        std::vector<preparedFile> prepared = prepareFolderFiles(folder.path(), matches.matched, {}, 0);
        // The hot spots that a manifest beside the files gives: a cursor file's own comes
        // first, and one outside the picture is no hot spot.
        takeHotSpots({{"pointer_pen", QPoint(3, 4)}, {"pointer_arrow", QPoint(1, 1)}, {"pointer_hand", QPoint(999, 1)}},
                     prepared);
        // The map points into `prepared`, which must therefore not grow or shrink while the map is
        // in use.
        QMap<QString, const preparedFile *> by_name;
        for (const preparedFile &file : prepared)
            by_name[file.match.file] = &file;
        QCOMPARE(by_name["pointer_arrow.cur"]->hot_spot, std::optional<QPoint>(QPoint(5, 7)));
        QCOMPARE(by_name["pointer_arrow.cur"]->taken_size, QSize(32, 32));
        // 256 pixels fitted into a pointer's usual 64: the hot spot moves with them.
        const preparedFile &hand = *by_name["pointer_hand"];
        QVERIFY(hand.fit);
        QCOMPARE(hand.taken_size, QSize(64, 64));
        // Scaled by 64/256, (128, 64) becomes (32, 16); the manifest's (999, 1) leaves no trace.
        QCOMPARE(hand.hot_spot, std::optional<QPoint>(QPoint(32, 16)));
        QCOMPARE(by_name["pointer_pen.png"]->hot_spot, std::optional<QPoint>(QPoint(3, 4)));
        // `refusal` tests false when it holds an error, so this check has to pass before error()
        // is read below.
        QVERIFY(!by_name["pointer_grab.cur"]->refusal);
        QCOMPARE(reasonText(by_name["pointer_grab.cur"]->refusal.error().reason),
                 std::string("it is not a cursor file that can be read"));
        QVERIFY(by_name["pointer_grab.cur"]->gim.empty());
    }
};

QTEST_MAIN(TestCursorFile)
#include "test_cursorFile.moc"
