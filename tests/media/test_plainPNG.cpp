// SPDX-License-Identifier: MIT
#include "media/folderImport.h"
#include "media/picture.h"
#include "media/plainPNG.h"
#include "media/tools.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <png.h>

#include <cstdint>
#include <vector>

namespace {

// Names the ancillary chunk that writePNG adds to a file. Colour type and depth alone cannot say
// whether a file may go the direct way: the same 8-bit RGB samples are taken with sRGB and left to
// the general reading with tRNS.
enum class extraChunk { none, sRGB, gAMA, tRNS };

// An aggregate filled by position, so a test row names only what differs from a 16x16, 8-bit,
// uninterlaced RGBA file: pngShape{13, 7} changes the size alone. Reordering the fields changes
// the meaning of the rows below without a compile error wherever the types still convert.
struct pngShape {
    int width = 16;
    int height = 16;
    int type = PNG_COLOR_TYPE_RGB_ALPHA;
    int depth = 8;
    bool interlaced = false;
    extraChunk extra = extraChunk::none;
};

// libpng calls this as often as it likes with pieces of the file, so it must append and never
// overwrite. The target array comes back through the io pointer given to png_set_write_fn.
void appendBytes(png_structp png, png_bytep data, png_size_t count) {
    auto *out = static_cast<QByteArray *>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char *>(data), qsizetype(count));
}

// A PNG file written by libpng itself, so that every kind of file a folder may hold can be
// made: samples that differ from pixel to pixel, alpha through 0 to 255.
QByteArray writePNG(const pngShape &shape) {
    QByteArray file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    const int channels = shape.type == PNG_COLOR_TYPE_RGB_ALPHA ? 4
                         : shape.type == PNG_COLOR_TYPE_RGB     ? 3
                         : shape.type == PNG_COLOR_TYPE_GA      ? 2
                                                                : 1;
    // Bytes in one row without padding: 16 pixels of RGBA at 16 bits a sample give 16 * 4 * 2 =
    // 128. The division needs a depth of at least 8; a packed depth of 4 would come out as 0.
    const std::size_t stride = std::size_t(shape.width) * std::size_t(channels) * std::size_t(shape.depth / 8);
    std::vector<std::uint8_t> pixels(stride * std::size_t(shape.height));
    // The term i / stride is the row number, so each row is shifted by a further 13 and a decoder
    // that mixes up rows is noticed. The cast wraps the sum to a byte.
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = std::uint8_t(i * 7 + i / stride * 13);
    // libpng takes one pointer for each row. They point into pixels, which must not be resized
    // from here until the image is written.
    std::vector<png_bytep> rows;
    for (int r = 0; r < shape.height; ++r)
        rows.push_back(pixels.data() + std::size_t(r) * stride);
    // With 256 entries, whatever byte the pattern yields is a valid palette index.
    png_color palette[256];
    for (int i = 0; i < 256; ++i)
        palette[i] = {png_byte(i), png_byte(255 - i), png_byte(i * 3)};
    // libpng reports an error by jumping back here, so this has to stand before the calls that may
    // fail. The empty array it returns is what the test's check on file.isEmpty() catches.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &file, appendBytes, nullptr);
    png_set_IHDR(png, info, png_uint_32(shape.width), png_uint_32(shape.height), shape.depth, shape.type,
                 shape.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (shape.type == PNG_COLOR_TYPE_PALETTE)
        png_set_PLTE(png, info, palette, 256);
    if (shape.extra == extraChunk::sRGB)
        png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
    // A gamma of about 0.556 is away from the 0.455 that goes with sRGB, so the samples really
    // need converting.
    if (shape.extra == extraChunk::gAMA)
        png_set_gAMA(png, info, 1.0 / 1.8);
    // The fields are palette index, red, green, blue and grey, so the transparent colour is RGB
    // (10, 20, 30). An RGB file passes it as this key; the array of alphas, null here, is for
    // palettes.
    png_color_16 key{0, 10, 20, 30, 0};
    if (shape.extra == extraChunk::tRNS)
        png_set_tRNS(png, info, nullptr, 0, &key);
    // This writes the chunks that come before the pixels, so palette, sRGB, gAMA and tRNS must be
    // set by now. png_write_image then runs all the Adam7 passes itself when the file is
    // interlaced.
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return file;
}

std::optional<plainPNG> decoded(const QByteArray &file, QSize largest = QSize(256, 256)) {
    return decodePlainPNG(reinterpret_cast<const std::uint8_t *>(file.constData()), std::size_t(file.size()), largest);
}

// What Import Folder made of a picture file before plain PNG files went straight into their
// GIMs: the general reading, the intake's plan taken as answered yes, the GIM of what it took.
preparedFile generalReading(const QString &path) {
    // Serves as the oracle for prepareFolderFile: it fills the same fields step by step, without
    // calling decodePlainPNG.
    preparedFile made;
    const pictureSource picture = pictureSource::fromFile(path);
    if (picture.isNull()) {
        made.refusal = picture.error();
        return made;
    }
    made.original = picture.size();
    const pictureIntake plan = planIntake(picture, pictureSlot::icon, QSize());
    made.opaque = plan.opaque;
    made.fit = plan.fit;
    // A size is passed only if the plan calls for fitting, as for the 300x200 row.
    const p3tResult<QImage> taken =
        intakePicture(picture, plan.fit ? std::optional<QSize>(plan.proposed) : std::nullopt);
    made.taken_size = taken->size();
    made.thumbnail = picture.fitted(QSize(48, 48));
    getImageAsGIM(*taken, made.gim);
    return made;
}

QByteArray bytesOf(const p3tGIM &gim) {
    return QByteArray(reinterpret_cast<const char *>(gim.bytes()), qsizetype(gim.size));
}

}  // namespace

// Needed for pngShape to travel in a test data column. It specializes a Qt template, so it has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(pngShape)

// Plain PNG files are decoded by libpng straight into their GIMs; every file gives its slot
// exactly what the general reading of pictures gives, whichever way it goes.
class TestPlainPNG : public QObject {
    Q_OBJECT

private slots:
    // The column "direct" tells whether decodePlainPNG must take the file itself. The false rows
    // matter as much: they show that a file it declines still reaches the same GIM.
    void sameAsTheGeneralReading_data() {
        QTest::addColumn<pngShape>("shape");
        QTest::addColumn<bool>("direct");
        QTest::newRow("RGBA") << pngShape{} << true;
        QTest::newRow("RGB, alpha 255") << pngShape{16, 16, PNG_COLOR_TYPE_RGB} << true;
        // 13 pixels take 52 bytes and GIM rows are filled up to a multiple of 16, so each row ends
        // in 12 bytes of padding.
        QTest::newRow("RGBA, odd size with row padding") << pngShape{13, 7} << true;
        QTest::newRow("RGBA, interlaced") << pngShape{16, 16, PNG_COLOR_TYPE_RGB_ALPHA, 8, true} << true;
        QTest::newRow("RGB, sRGB chunk") << pngShape{16, 16, PNG_COLOR_TYPE_RGB, 8, false, extraChunk::sRGB} << true;
        QTest::newRow("largest an icon shows") << pngShape{256, 256} << true;
        QTest::newRow("RGBA with a gamma: converted")
            << pngShape{16, 16, PNG_COLOR_TYPE_RGB_ALPHA, 8, false, extraChunk::gAMA} << false;
        QTest::newRow("RGB with a transparent colour")
            << pngShape{16, 16, PNG_COLOR_TYPE_RGB, 8, false, extraChunk::tRNS} << false;
        QTest::newRow("palette") << pngShape{16, 16, PNG_COLOR_TYPE_PALETTE} << false;
        QTest::newRow("grey and alpha") << pngShape{16, 16, PNG_COLOR_TYPE_GA} << false;
        QTest::newRow("16 bits a sample") << pngShape{16, 16, PNG_COLOR_TYPE_RGB_ALPHA, 16} << false;
        QTest::newRow("larger than an icon shows: fitted") << pngShape{300, 200} << false;
    }

    void sameAsTheGeneralReading() {
        QFETCH(pngShape, shape);
        QFETCH(bool, direct);
        const QByteArray file = writePNG(shape);
        QVERIFY(!file.isEmpty());
        QCOMPARE(decoded(file).has_value(), direct);

        QTemporaryDir folder;
        // Matching is given nothing but this name, so the name alone has to lead to the icon slot.
        const QString path = folder.filePath(QStringLiteral("icon_user.png"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(file) == file.size());
        // Closing flushes the buffered bytes; both readings below open the file by its path.
        out.close();
        const folderMatches matches = matchFolderFiles({QStringLiteral("icon_user.png")});
        QCOMPARE(matches.matched.size(), std::size_t(1));
        const preparedFile made = prepareFolderFile(folder.path(), matches.matched.front(), QSize(), 0);
        const preparedFile expected = generalReading(path);
        QVERIFY(made.refusal);
        QCOMPARE(made.original, expected.original);
        QCOMPARE(made.opaque, expected.opaque);
        QCOMPARE(made.fit, expected.fit);
        QCOMPARE(made.taken_size, expected.taken_size);
        QCOMPARE(bytesOf(made.gim), bytesOf(expected.gim));
        QCOMPARE(made.thumbnail, expected.thumbnail);
    }

    // A damaged file is not taken here: the general reading says what is wrong with it.
    void damagedFilesGoToTheGeneralReading_data() {
        QTest::addColumn<QByteArray>("file");
        const QByteArray whole = writePNG(pngShape{64, 64});
        QTest::newRow("cut short in its pixels") << whole.left(whole.size() / 2);
        QByteArray crc = whole;
        // Four bytes of chunk type and four of data are skipped, so one byte inside the compressed
        // stream changes while the stored CRC stays as it was.
        crc[crc.indexOf("IDAT") + 8] = char(crc[crc.indexOf("IDAT") + 8] ^ 0x55);
        QTest::newRow("pixels that fail their check") << crc;
        // The closing IEND chunk is 12 bytes: length, type and CRC, with no data.
        QTest::newRow("no end") << whole.left(whole.size() - 12);
        QTest::newRow("wider than any GIM") << writePNG(pngShape{1100, 2});
        QTest::newRow("a signature alone") << whole.left(8);
    }

    void damagedFilesGoToTheGeneralReading() {
        QFETCH(QByteArray, file);
        // The generous limit makes sure that no row is refused for the slot's size; 1100 pixels
        // fail on the GIM's own limit of 1024.
        QVERIFY(!decoded(file, QSize(2048, 2048)));
    }

    void refusesWhatTheSlotCannotShow() {
        const QByteArray file = writePNG(pngShape{128, 64});
        // The limit is inclusive: 128 fits into 128. In the next check the height of 64 fits and
        // the width alone refuses the file.
        QVERIFY(decoded(file, QSize(128, 128)));
        QVERIFY(!decoded(file, QSize(64, 64)));
        const std::optional<plainPNG> made = decoded(file);
        QVERIFY(made);
        QCOMPARE(made->size, QSize(128, 64));
        QVERIFY(!made->opaque);
    }
};

QTEST_MAIN(TestPlainPNG)
#include "test_plainPNG.moc"
