// SPDX-License-Identifier: MIT
#include "media/picture.h"
#include "media/tools.h"
#include "tests/media/pictures.h"
#include "tests/support/support.h"
#include "theme/diagnostics.h"
#include "theme/reasons.h"

#include <QColorSpace>
#include <QColorTransform>
#include <QDataStream>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <zlib.h>

#include <cstdlib>

#include <sys/stat.h>

namespace {

// A red disc of radius 6 on a transparent 16x16 canvas.
const QByteArray disc_svg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" viewBox=\"0 0 16 16\">"
    "<circle cx=\"8\" cy=\"8\" r=\"6\" fill=\"#d03020\"/></svg>";

// The default format has an alpha channel; a caller that wants a picture without one passes a
// format such as RGB32.
QImage solidImage(int width, int height, QColor colour, QImage::Format format = QImage::Format_RGBA8888) {
    QImage image(width, height, format);
    image.fill(colour);
    return image;
}

// Pixels of one row whose alpha lies strictly between nearly clear and nearly solid: how
// wide the disc's edge is drawn.
int blurredEdgePixels(const QImage &image, int row) {
    // In this format the bytes of a pixel lie as red, green, blue, alpha whatever the machine, so
    // the alpha of pixel x is at 4 * x + 3.
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    int count = 0;
    for (int x = 0; x < rgba.width(); ++x) {
        const int alpha = rgba.constScanLine(row)[4 * x + 3];
        // The margins of 20 at both ends keep pixels that are clear or solid but for a trace of
        // smoothing from being counted as edge.
        if (alpha > 20 && alpha < 235)
            ++count;
    }
    return count;
}

}  // namespace

// Follows a picture from its bytes, file or QImage through pictureSource, then planIntake, which
// decides what to ask the user, then intakePicture, which gives the image to store, and last
// getImageAsGIM. Errors are compared with their full wording, so a changed message has to be
// changed here as well.
class TestPicture : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls a slot ending in _data first and then runs the slot of the same name once for
    // each row it added.
    void readsEveryFormatQtDecodes_data();
    void readsEveryFormatQtDecodes();
    void undecodableBytesSayWhy_data();
    void undecodableBytesSayWhy();
    void jpegTakenSidewaysIsTurnedUpright();
    void tooLargeSaysTheLimit();
    void filesAreReadAsTheirBytesAre();

    void svgIsDrawnAtTheSizeAsked();
    void svgReachingOutsideIsRefused_data();
    void svgReachingOutsideIsRefused();
    void svgDrawsWhatItHolds();
    void hugeDeclaredSizeIsNeverDrawn();
    void opaqueJPEGIconStoresAlpha255();
    void pictureOfATemplateSizeWithAlphaIsTakenAsItIs();
    void fittedKeepsTheShapeOnTransparentPadding();
    void plan_data();
    void plan();
    void refusalSaysWhy_data();
    void refusalSaysWhy();

    void colourProfileIsConvertedToSRGB();
};

void TestPicture::readsEveryFormatQtDecodes_data() {
    // The alpha column says both how the test picture is drawn and what the reader must report
    // about it.
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<bool>("alpha");
    QTest::newRow("png with alpha") << QByteArray("png") << true;
    QTest::newRow("png without alpha") << QByteArray("png") << false;
    QTest::newRow("jpeg") << QByteArray("jpeg") << false;
    QTest::newRow("webp with alpha") << QByteArray("webp") << true;
    QTest::newRow("tiff with alpha") << QByteArray("tiff") << true;
    QTest::newRow("bmp") << QByteArray("bmp") << false;
    QTest::newRow("ico with alpha") << QByteArray("ico") << true;
}

void TestPicture::readsEveryFormatQtDecodes() {
    QFETCH(QByteArray, format);
    QFETCH(bool, alpha);
    // The sides differ, so a reader that exchanged width and height would be caught by the size
    // checks.
    const QImage picture = patternPicture(40, 30, alpha ? alphaKind::varied : alphaKind::none);
    const QByteArray bytes = encodeImage(picture, format.constData());
    // WebP and TIFF come from separate Qt plugins. Without this check a missing plugin would look
    // like a fault of the reader, when it was the writing that failed.
    QVERIFY2(!bytes.isEmpty(), "Qt cannot write the format: is qt6-image-formats-plugins installed?");

    const pictureSource source = pictureSource::fromData(bytes);
    QVERIFY2(!source.isNull(), qPrintable(source.errorText()));
    QVERIFY(!source.isVector());
    QCOMPARE(source.size(), QSize(40, 30));
    QCOMPARE(source.hasAlphaChannel(), alpha);
    QCOMPARE(source.image().size(), QSize(40, 30));
}

void TestPicture::undecodableBytesSayWhy_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    QTest::newRow("text") << QByteArray("not a picture at all") << "it is not a picture that can be read";
    QTest::newRow("empty") << QByteArray() << "it is empty";
    // The root element has neither width and height nor a viewBox, so there is no size to take
    // from it.
    QTest::newRow("svg without a size") << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\"></svg>")
                                        << "it is not a picture that can be read";
    // Half a PNG still has its whole header, so it is recognised and fails later, in its pixels.
    // That is why this error ends with the decoder's own words, while plain text gets the general
    // sentence alone.
    QByteArray cut = encodePNG(patternPicture(64, 64, alphaKind::varied));
    cut.truncate(cut.size() / 2);
    QTest::newRow("png cut short") << cut << "it is not a picture that can be read: Unable to read image data";
}

void TestPicture::undecodableBytesSayWhy() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    const pictureSource source = pictureSource::fromData(bytes);
    // A source that failed can still be used: its image is null, the intake refuses it and fitting
    // it gives a null image.
    QVERIFY(source.isNull());
    QCOMPARE(source.errorText(), error);
    QVERIFY(source.image().isNull());
    QVERIFY(!intakePicture(source, std::nullopt));
    QVERIFY(source.fitted(QSize(16, 16)).isNull());
}

// A camera stores a portrait photograph as a landscape one with an orientation tag.
void TestPicture::jpegTakenSidewaysIsTurnedUpright() {
    QByteArray jpeg = encodeImage(solidImage(60, 20, Qt::white, QImage::Format_RGB32), "jpeg", 90);
    // The Exif segment is put in at offset 2, right after these two start bytes, so the encoder's
    // output has to begin with them.
    QVERIFY(jpeg.startsWith("\xFF\xD8"));
    // APP1 Exif, big-endian TIFF with one IFD entry: Orientation (0x0112) = 6, turn right.
    const QByteArray tiff(
        "MM\x00\x2A\x00\x00\x00\x08\x00\x01\x01\x12\x00\x03\x00\x00\x00\x01\x00\x06\x00\x00"
        "\x00\x00\x00\x00",
        26);
    // The lengths are given by hand because both literals hold zero bytes, which would end them
    // early if they were read as C strings.
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xFF\xE1", 2);
    // A segment's length is big-endian and counts its own two bytes but not the marker: 6 bytes of
    // Exif mark and 26 of TIFF make 32, plus 2 is 34, written as 00 22.
    segment.append(char((payload.size() + 2) >> 8)).append(char((payload.size() + 2) & 0xFF)).append(payload);
    jpeg.insert(2, segment);

    const pictureSource source = pictureSource::fromData(jpeg);
    QVERIFY2(!source.isNull(), qPrintable(source.errorText()));
    // The stored 60x20 has to be reported as 20x60, so the turn is already part of size() and a
    // plan made from it sees the upright shape.
    QCOMPARE(source.size(), QSize(20, 60));
}

// A file gives what its bytes give; a missing one says so.
void TestPicture::filesAreReadAsTheirBytesAre() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray png = encodePNG(patternPicture(20, 10, alphaKind::varied));
    // Gives the path back only when all bytes were written. The file is closed as the lambda
    // returns, before fromFile opens it.
    const auto write = [&folder](const QString &name, const QByteArray &bytes) {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() ? file.fileName() : QString();
    };
    // The same drawing and bitmap are used elsewhere as bytes, and a drawing must stay a vector
    // source when it is read from a file.
    const pictureSource drawing = pictureSource::fromFile(write("disc.svg", disc_svg));
    QVERIFY(drawing.isVector());
    QCOMPARE(drawing.size(), QSize(16, 16));
    const pictureSource bitmap = pictureSource::fromFile(write("pattern.png", png));
    QVERIFY(!bitmap.isVector());
    // Compared pixel by pixel with the source made from the same bytes, so that reading by path
    // cannot go a different way in decoding.
    QCOMPARE(imagePixels(bitmap.image()), imagePixels(pictureSource::fromData(png).image()));
    const pictureSource junk = pictureSource::fromFile(write("junk.png", "not a picture at all"));
    QCOMPARE(junk.errorText(), QStringLiteral("it is not a picture that can be read"));
    // The kind is checked beside the text: it is what code can branch on, while the text is for
    // the reader.
    QCOMPARE(junk.error().kind, p3tErrorKind::unsupported);
    const pictureSource missing = pictureSource::fromFile(folder.filePath("missing.png"));
    QVERIFY(missing.isNull());
    QCOMPARE(missing.errorText(), QStringLiteral("no such file"));
    QCOMPARE(missing.error().kind, p3tErrorKind::missing);
    // A pipe is refused at once, where a decoder would wait for a writer for ever.
    const QString fifo = folder.filePath("pipe.png");
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QCOMPARE(pictureSource::fromFile(fifo).errorText(), QStringLiteral("it is not a plain file"));
    QCOMPARE(pictureSource::fromFile(fifo).error().kind, p3tErrorKind::notPlainFile);
    // The quick test for a picture file has to turn the pipe away too; if it opened the pipe to
    // look at its first bytes, the test would hang here.
    QVERIFY(!isPictureFile(fifo));
    // Folders and empty files have wording of their own and are not passed off as pictures that
    // cannot be read.
    QCOMPARE(pictureSource::fromFile(folder.path()).errorText(), QStringLiteral("it is a folder"));
    QCOMPARE(pictureSource::fromFile(write("empty.png", QByteArray())).errorText(), QStringLiteral("it is empty"));
    // Two links that lead to each other.
    QVERIFY(QFile::link(folder.filePath("loop-b.png"), folder.filePath("loop-a.png")));
    // The first link was made while its target did not exist yet; this one closes the circle.
    QVERIFY(QFile::link(folder.filePath("loop-a.png"), folder.filePath("loop-b.png")));
    const pictureSource loop = pictureSource::fromFile(folder.filePath("loop-a.png"));
    QCOMPARE(loop.errorText(), QStringLiteral("its symbolic links lead round in a loop"));
    QCOMPARE(loop.error().kind, p3tErrorKind::notPlainFile);
}

// A picture larger than Qt's readers take is refused with both sizes, from its header alone.
void TestPicture::tooLargeSaysTheLimit() {
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    // QDataStream writes big-endian numbers by default, as PNG wants them. Append mode keeps the
    // signature that is already in the array.
    QDataStream out(&png, QIODevice::Append);
    // Writes one PNG chunk: the length covers the data alone, while the checksum covers the type
    // and the data. The bytes go out raw because the stream operator for a QByteArray would put a
    // length of its own before them.
    const auto chunk = [&out](const char *type, const QByteArray &data) {
        const QByteArray typed = QByteArray(type, 4) + data;
        out << quint32(data.size());
        out.writeRawData(typed.constData(), int(typed.size()));
        out << quint32(crc32(0, reinterpret_cast<const Bytef *>(typed.constData()), uInt(typed.size())));
    };
    QByteArray header;
    QDataStream fields(&header, QIODevice::WriteOnly);
    // The header's 13 bytes: width, height, 8 bits a channel, colour type 6 (RGB with alpha), then
    // the usual compression, filter and no interlacing.
    fields << quint32(12000) << quint32(12000) << quint8(8) << quint8(6) << quint8(0) << quint8(0) << quint8(0);
    chunk("IHDR", header);
    // One row is 4 * 12000 bytes and a filter byte, 48001 in all. The other 11999 rows are absent,
    // so a reader that went on to the pixels would fail with a different error.
    const byteVector row = zlibCompress(byteVector(4 * 12000 + 1, 0));
    chunk("IDAT", QByteArray(reinterpret_cast<const char *>(row.data()), qsizetype(row.size())));
    chunk("IEND", {});
    const pictureSource source = pictureSource::fromData(png);
    QVERIFY(source.isNull());
    // The arithmetic of the limit: 5792 * 5792 * 4 is 134189056 bytes, just under 134217728 (128
    // MiB), and 5793 a side would be over it. This picture would take 576000000.
    QCOMPARE(source.error().kind, p3tErrorKind::tooLarge);
    // Qt's readers allocate at most 128 MiB for a picture: 5792x5792 at four bytes a pixel.
    QCOMPARE(source.errorText(),
             QStringLiteral("12000x12000 is more than the 5792x5792 that a picture can be made from"));
}

namespace {
// A 16x16 drawing holding `inside`, in the SVG and XLink namespaces.
QByteArray drawingOf(const QByteArray &inside, const QByteArray &before = {}) {
    // What is passed as `before` stands ahead of the root element, the place where an XML
    // declaration or a DOCTYPE has to be.
    return before +
           "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
           "width=\"16\" height=\"16\">" +
           inside + "</svg>";
}
}  // namespace

// Every way a drawing could bring in another file: the renderer would draw it, so the
// drawing is refused before it is parsed for drawing at all.
void TestPicture::svgReachingOutsideIsRefused_data() {
    QTest::addColumn<QByteArray>("svg");
    QTest::addColumn<QString>("error");
    // A picture that the user can read, outside any folder the drawing came from.
    static QTemporaryDir outside;
    // The folder is static because the rows are used after this function has returned; a local one
    // would have deleted its files by then.
    const QString png = outside.filePath("secret.png");
    solidImage(16, 16, Qt::red).save(png);
    // A renderer that opened this pipe would wait for a writer, so a reference that is followed
    // would show as a test that never ends.
    const QString fifo = outside.filePath("pipe.png");
    mkfifo(QFile::encodeName(fifo).constData(), 0600);
    const QString outside_text =
        QStringLiteral(" outside the drawing; only pictures held inside the file (data:) are drawn");
    // Builds an image element whose reference is in xlink:href or, if asked, in plain href, as
    // both spellings have to be checked.
    const auto image = [](const QString &href, const char *attribute = "xlink:href") {
        return drawingOf("<image " + QByteArray(attribute) + "=\"" + href.toUtf8() + "\" width=\"16\" height=\"16\"/>");
    };
    // The error quotes the reference as the drawing has it. The relative path further down is
    // therefore expected unresolved, as "secret.png".
    QTest::newRow("absolute path") << image(png) << "it refers to \"" + png + "\"" + outside_text;
    QTest::newRow("plain href") << image(png, "href") << "it refers to \"" + png + "\"" + outside_text;
    QTest::newRow("relative path") << image("secret.png") << "it refers to \"secret.png\"" + outside_text;
    QTest::newRow("fifo") << image(fifo) << "it refers to \"" + fifo + "\"" + outside_text;
    QTest::newRow("url") << image("http://example.invalid/x.png")
                         << "it refers to \"http://example.invalid/x.png\"" + outside_text;
    QTest::newRow("file url") << image("file://" + png) << "it refers to \"file://" + png + "\"" + outside_text;
    // A use element may point at a part of the same drawing, as "#r" does in svgDrawsWhatItHolds;
    // it is the file name before the # that has this one refused.
    QTest::newRow("use of another file") << drawingOf("<use xlink:href=\"other.svg#shape\"/>")
                                         << "it refers to \"other.svg#shape\"" + outside_text;
    // A reference can also sit inside a paint value. The error names just the target within url(),
    // without the wrapping.
    QTest::newRow("paint from another file") << drawingOf("<rect width=\"9\" height=\"9\" fill=\"url(o.svg#g)\"/>")
                                             << "it refers to \"o.svg#g\"" + outside_text;
    // The import is refused for being there at all, so its target is not named in the message.
    QTest::newRow("import") << drawingOf("<style>@import url(\"x.css\");</style>")
                            << "its style imports another file (@import), which is not drawn";
    // The entity is used in the text, so a parser that resolved it would bring the contents of the
    // file into the drawing.
    QTest::newRow("external entity") << drawingOf("<text>&x;</text>",
                                                  "<!DOCTYPE svg [<!ENTITY x SYSTEM \"" + png.toUtf8() + "\">]>")
                                     << "it declares an entity from outside the drawing (\"" + png +
                                            "\"), which is not read";
    // The inner drawing is labelled image/png but is SVG in fact. It has to be recognised by its
    // bytes, since going by the label would let its own outside reference through.
    const QByteArray nested = drawingOf(QByteArray("<image xlink:href=\"") + png.toUtf8() + "\"/>");
    QTest::newRow("drawing inside the drawing")
        << image("data:image/png;base64," + QString::fromLatin1(nested.toBase64()))
        << "it holds a drawing inside the drawing, which is not drawn";
    // This error comes without a fixed wording: the null text makes the test ask only that some
    // reason is given.
    QTest::newRow("unknown entity") << drawingOf("<text>&nowhere;</text>") << QString();
}

void TestPicture::svgReachingOutsideIsRefused() {
    QFETCH(QByteArray, svg);
    QFETCH(QString, error);
    const pictureSource source = pictureSource::fromData(svg);
    QVERIFY(source.isNull());
    if (!error.isEmpty())
        QCOMPARE(source.errorText(), error);
    QVERIFY(!source.errorText().isEmpty());
    // Compressed, the same document is refused the same way.
    QByteArray gzip;
    {
        // The folder lives just for this block; the packed bytes are kept in gzip, so nothing on
        // disk is needed later.
        QTemporaryDir folder;
        QFile raw(folder.filePath("d.svg"));
        QVERIFY(raw.open(QIODevice::WriteOnly) && raw.write(svg) == svg.size());
        // Closing writes out what is still buffered. The gzip program runs as a process of its own
        // and would otherwise read a short file.
        raw.close();
        // Needs the gzip program on the path. -k keeps the input file and -n leaves its name and
        // time out of the packed bytes.
        QCOMPARE(QProcess::execute("gzip", {"-kn", raw.fileName()}), 0);
        QFile packed(raw.fileName() + ".gz");
        QVERIFY(packed.open(QIODevice::ReadOnly));
        gzip = packed.readAll();
    }
    // The bytes come without a file name, so the compression has to be noticed from the contents,
    // and the checks have to run on what is unpacked.
    QCOMPARE(pictureSource::fromData(gzip).errorText(), source.errorText());
}

// What a drawing holds itself is drawn: an embedded bitmap, a part used twice, a link.
void TestPicture::svgDrawsWhatItHolds() {
    // The href of the link around the image leads to a web address and is still accepted: a link
    // is not fetched in order to draw, unlike an image's reference.
    const QByteArray png = encodePNG(solidImage(16, 16, Qt::blue));
    const pictureSource embedded = pictureSource::fromData(drawingOf(
        "<a href=\"https://example.invalid/\"><image width=\"16\" height=\"16\" xlink:href=\"data:image/png;base64," +
        png.toBase64() + "\"/></a>"));
    QVERIFY2(!embedded.isNull(), qPrintable(embedded.errorText()));
    QCOMPARE(embedded.image().pixelColor(8, 8), QColor(Qt::blue));
    // The shape in defs is not drawn where it stands; the use element puts it at x = 8, so it
    // covers columns 8 to 15. The declared entity has its value inside the document, which is why
    // this DOCTYPE passes where an external one does not.
    const pictureSource used =
        pictureSource::fromData(drawingOf("<defs><rect id=\"r\" width=\"8\" height=\"16\" fill=\"#00ff00\"/></defs>"
                                          "<use xlink:href=\"#r\" x=\"8\"/><!-- a comment --><?pi ignored?>",
                                          "<?xml version=\"1.0\"?><!DOCTYPE svg [<!ENTITY green \"#00ff00\">]>"));
    QVERIFY2(!used.isNull(), qPrintable(used.errorText()));
    // Column 12 lies in the moved rectangle and column 3 outside it, so a shape drawn at its
    // unmoved place would fail both checks.
    QCOMPARE(used.image().pixelColor(12, 8), QColor(0, 255, 0));
    QCOMPARE(used.image().pixelColor(3, 8).alpha(), 0);
}

// A drawing declares its own size, which may be anything: nothing is drawn at a size that
// no GIM holds, and what is drawn goes straight to the size asked.
void TestPicture::hugeDeclaredSizeIsNeverDrawn() {
    // The first side is merely far past 1024; the second gives an area of 10^18 pixels, which no
    // 32-bit number holds, so a size computed carelessly would overflow.
    for (const char *side : {"30000", "1000000000"}) {
        const pictureSource huge = pictureSource::fromData(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + QByteArray(side) + "\" height=\"" + side +
            "\" viewBox=\"0 0 10 10\"><circle cx=\"5\" cy=\"5\" r=\"5\" fill=\"red\"/></svg>");
        // The declared size alone does not make the source bad, since the drawing can still be
        // drawn at another size.
        QVERIFY2(!huge.isNull(), qPrintable(huge.errorText()));
        // With no size asked, the picture is wanted at its own size, and that is what is refused,
        // before anything is drawn.
        const p3tResult<QImage> whole = intakePicture(huge, std::nullopt);
        QVERIFY(!whole);
        QCOMPARE(whole.error().kind, p3tErrorKind::unsupported);
        QCOMPARE(
            QString::fromStdString(reasonText(whole.error().reason)),
            QStringLiteral("its size, %1x%1, has no GIM header: each side must be from 1 to 1024 pixels").arg(side));
        const QImage fitted = intakePicture(huge, QSize(128, 128)).value();
        QCOMPARE(fitted.size(), QSize(128, 128));
        QCOMPARE(fitted.pixelColor(64, 64), QColor(Qt::red));
        // Asked for without a size, the image is held to 1024 a side, the largest a GIM takes,
        // with the square shape kept.
        QCOMPARE(huge.image().size(), QSize(1024, 1024));
    }
}

// Drawn at 128x128 the disc's edge is a pixel or two wide; a 16x16 drawing scaled up
// smears it over several.
void TestPicture::svgIsDrawnAtTheSizeAsked() {
    const pictureSource source = pictureSource::fromData(disc_svg);
    QVERIFY2(!source.isNull(), qPrintable(source.errorText()));
    QVERIFY(source.isVector());
    QVERIFY(source.hasAlphaChannel());
    QCOMPARE(source.size(), QSize(16, 16));
    // Whatever its own size, a drawing is offered at the size of what it replaces.
    const pictureIntake plan = planIntake(source, pictureSlot::icon, QSize(96, 96));
    // A 16x16 picture would need no scaling if it were a bitmap; a drawing is always worth asking
    // about, as it loses nothing at a larger size.
    QVERIFY(plan.fit && !plan.opaque);
    QCOMPARE(plan.proposed, QSize(96, 96));
    QVERIFY(plan.question.startsWith("This picture is a drawing (SVG)"));

    const QImage sharp = intakePicture(source, QSize(128, 128)).value();
    QCOMPARE(sharp.size(), QSize(128, 128));
    QVERIFY(sharp.hasAlphaChannel());
    // The counterexample: the same drawing is made at 16x16 and then enlarged eight times, so the
    // two images differ only in when the scaling took place.
    const QImage upscaled =
        intakePicture(source, QSize(16, 16)).value().scaled(128, 128, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    // The middle row crosses the edge twice.
    QVERIFY2(blurredEdgePixels(sharp, 64) <= 4, qPrintable(QString::number(blurredEdgePixels(sharp, 64))));
    // The sharp row may have two soft pixels at each of its two crossings, while the enlarged one
    // must have four or more at each. The gap between 4 and 8 leaves room for small differences in
    // smoothing.
    QVERIFY2(blurredEdgePixels(upscaled, 64) >= 8, qPrintable(QString::number(blurredEdgePixels(upscaled, 64))));
    // Both are put in one format first, so that a difference lies in the pixels and not merely in
    // how they are stored.
    QVERIFY(sharp != upscaled.convertToFormat(sharp.format()));
    // The disc is where the drawing puts it: solid red at the centre, clear in the corner.
    QCOMPARE(sharp.pixelColor(64, 64), QColor(0xd0, 0x30, 0x20));
    // At this scale the disc has a radius of 48 around (64, 64), and the point (2, 2) is about 88
    // away.
    QCOMPARE(sharp.pixelColor(2, 2).alpha(), 0);

    p3tGIM gim;
    diagnosticsCapture quiet;
    // The conversion answers 1 when it succeeds. The capture is in place before it starts and is
    // finished right after, so that it covers this call and nothing more.
    QCOMPARE(getImageAsGIM(sharp, gim), 1);
    quiet.finish();
    QCOMPARE(getGIMSize(gim), QSizeF(128, 128));
}

void TestPicture::opaqueJPEGIconStoresAlpha255() {
    const QByteArray jpeg = encodeImage(patternPicture(64, 64, alphaKind::none), "jpeg", 90);
    const pictureSource source = pictureSource::fromData(jpeg);
    QVERIFY(!source.isNull());
    QVERIFY(!source.hasAlphaChannel());
    const pictureIntake plan = planIntake(source, pictureSlot::icon, QSize());
    // Opacity and size are separate questions: a JPEG has no alpha to keep, but at 64x64 it is
    // small enough for an icon.
    QVERIFY(plan.opaque);
    QVERIFY(!plan.fit);

    const QImage taken = intakePicture(source, std::nullopt).value();
    // The intake adds the alpha channel that the JPEG lacks, because gimRefusal turns away an
    // image without one.
    QVERIFY(taken.hasAlphaChannel());
    p3tGIM gim;
    diagnosticsCapture quiet;
    QCOMPARE(getImageAsGIM(taken, gim), 1);
    quiet.finish();
    const QByteArray pixels = gimPixels(gim);
    QCOMPARE(pixels.size(), 64 * 64 * 4);
    // Starting at 3 and going on by 4 visits the alpha byte of each pixel, and i / 4 gives the
    // pixel's number for the message.
    for (int i = 3; i < pixels.size(); i += 4)
        QVERIFY2(std::uint8_t(pixels[i]) == 255, qPrintable(QString("pixel %1").arg(i / 4)));
    // The colours are the JPEG's own, untouched by the alpha that was added.
    const QImage decoded = QImage::fromData(jpeg).convertToFormat(QImage::Format_RGBX8888);
    // In RGBX8888 the fourth byte is held at 255, so whole pixels can be compared, added alpha
    // included.
    QCOMPARE(pixels, imagePixels(decoded));
}

// The old path stays byte for byte: a PNG with alpha of a size that has a template.
void TestPicture::pictureOfATemplateSizeWithAlphaIsTakenAsItIs() {
    // The picture is one that has been decoded already, so the comparison below is with the pixels
    // the reader should give.
    const QImage picture = decodedPicture(30, 30, alphaKind::varied);
    const pictureSource source = pictureSource::fromData(encodePNG(picture));
    // The picture it replaces is 128x128, yet no scaling is proposed: a different size is not a
    // reason to ask as long as the picture's own will do.
    const pictureIntake plan = planIntake(source, pictureSlot::icon, QSize(128, 128));
    QVERIFY(!plan.opaque);
    QVERIFY(!plan.fit);
    // Equal bytes show that nothing was resampled and that partly clear pixels did not change
    // their colours on the way.
    QCOMPARE(imagePixels(intakePicture(source, std::nullopt).value()), imagePixels(picture));
    // Asked to fit its own size, it is still taken as it is.
    QCOMPARE(imagePixels(intakePicture(source, QSize(30, 30)).value()), imagePixels(picture));
}

void TestPicture::fittedKeepsTheShapeOnTransparentPadding() {
    QImage wide(200, 100, QImage::Format_RGB32);
    wide.fill(QColor(10, 200, 30));
    // 200x100 is scaled by 0.64, the smaller of 128/200 and 128/100, and so becomes 128x64.
    const QImage fitted = intakePicture(pictureSource::fromImage(wide), QSize(128, 128)).value();
    QCOMPARE(fitted.size(), QSize(128, 128));
    QCOMPARE(fitted.format(), QImage::Format_RGBA8888);
    // 128x64 of picture, with 32 clear rows above and below.
    for (int y : {0, 31, 96, 127})
        QCOMPARE(fitted.pixelColor(64, y).alpha(), 0);
    // Rows 32 and 95 are the first and last of the picture, next to the clear rows 31 and 96
    // tested above; a placement off by one row would fail.
    for (int y : {32, 64, 95})
        for (int x : {0, 64, 127})
            QCOMPARE(fitted.pixelColor(x, y), QColor(10, 200, 30));

    // The square drawing is limited by the height here: it becomes 32x32 in columns 16 to 47, with
    // the centre of the disc at (32, 16).
    const QImage tall = intakePicture(pictureSource::fromData(disc_svg), QSize(64, 32)).value();
    QCOMPARE(tall.size(), QSize(64, 32));
    QCOMPARE(tall.pixelColor(5, 16).alpha(), 0);  // left padding
    QCOMPARE(tall.pixelColor(32, 16), QColor(0xd0, 0x30, 0x20));
}

void TestPicture::plan_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("alpha");
    // The slot's kind travels through the table as an int and is cast back in plan(), which saves
    // declaring the enum to Qt's type system.
    QTest::addColumn<int>("slot");
    QTest::addColumn<QSize>("replaced");
    QTest::addColumn<bool>("opaque");
    QTest::addColumn<bool>("fit");
    QTest::addColumn<QSize>("proposed");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("title");
    const int icon = int(pictureSlot::icon);
    const int pointer = int(pictureSlot::pointer);
    const int theme_icon = int(pictureSlot::themeIcon);
    const QString sized = "Picture Size";
    // Shared by all the questions about bitmaps, so the rows differ only in the first sentence,
    // which gives the cause.
    const QString scale = " Scale it to fit this size, keeping its shape, and fill the rest with transparent space?";
    // A size is proposed even when no fitting is needed: it is the replaced picture's if there is
    // one, otherwise the usual one for the slot.
    QTest::newRow("fits as it is") << QSize(64, 64) << true << icon << QSize(128, 128) << false << false
                                   << QSize(128, 128) << QString() << QString();
    QTest::newRow("opaque") << QSize(64, 64) << false << icon << QSize() << true << false << QSize(128, 128)
                            << QString() << QString();
    QTest::newRow("no template: the replaced size")
        << QSize(2000, 2000) << true << icon << QSize(96, 96) << false << true << QSize(96, 96)
        << "This picture is 2000x2000 pixels, but each side of a picture in a theme must be from 1 to 1024 pixels." +
               scale
        << sized;
    // One side out of range is enough, here the width; the height of 2 is allowed. Nothing is
    // replaced, so an icon's usual 128x128 is offered.
    QTest::newRow("no template: the usual size")
        << QSize(2000, 2) << true << icon << QSize() << false << true << QSize(128, 128)
        << "This picture is 2000x2 pixels, but each side of a picture in a theme must be from 1 to 1024 pixels." + scale
        << sized;
    // Both flags can be set at once. The size would fit a GIM but is more than an icon shows,
    // which is a separate limit with a sentence of its own.
    QTest::newRow("larger than an icon shows")
        << QSize(512, 300) << false << icon << QSize() << true << true << QSize(128, 128)
        << "This picture is 512x300 pixels, larger than an icon shows (256x256)." + scale << sized;
    QTest::newRow("larger than a pointer shows")
        << QSize(200, 100) << true << pointer << QSize(32, 32) << false << true << QSize(32, 32)
        << "This picture is 200x100 pixels, larger than a pointer shows (128x128)." + scale << sized;
    // The limit itself is still allowed: 128x128 raises no question, though the usual size for a
    // pointer is 64x64.
    QTest::newRow("as large as a pointer shows")
        << QSize(128, 128) << true << pointer << QSize() << false << false << QSize(64, 64) << QString() << QString();
    // Theme icons are listed at 320x176: that is the size offered when there is none to keep.
    QTest::newRow("a theme icon of no size of its own")
        << QSize(1100, 600) << true << theme_icon << QSize() << false << true << QSize(320, 176)
        << "This picture is 1100x600 pixels, but each side of a picture in a theme must be from 1 to 1024 pixels." +
               scale
        << sized;
    // 320 pixels is more than the 256 an ordinary icon shows, so a theme icon is measured by a
    // limit of its own.
    QTest::newRow("a theme icon as large as it shows") << QSize(320, 176) << true << theme_icon << QSize() << false
                                                       << false << QSize(320, 176) << QString() << QString();
}

void TestPicture::plan() {
    QFETCH(QSize, size);
    QFETCH(bool, alpha);
    QFETCH(int, slot);
    QFETCH(QSize, replaced);
    // The format alone decides whether the picture counts as having alpha; the grey it is filled
    // with is solid in both cases.
    QImage picture(size, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    picture.fill(Qt::gray);
    const pictureIntake plan = planIntake(pictureSource::fromImage(picture), pictureSlot(slot), replaced);
    // QTEST compares the value with the column of that name in the current row.
    QTEST(plan.opaque, "opaque");
    QTEST(plan.fit, "fit");
    QTEST(plan.proposed, "proposed");
    QTEST(plan.question, "question");
    QTEST(plan.title, "title");
}

void TestPicture::refusalSaysWhy_data() {
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QString>("why");
    // A row without a reason is one that must be accepted, and the test reads it that way twice:
    // for the answer given beforehand and for the conversion.
    QTest::newRow("can become a GIM") << solidImage(64, 64, Qt::red) << QString();
    QTest::newRow("no template") << solidImage(2000, 2, Qt::red)
                                 << "its size, 2000x2, has no GIM header: each side must be from 1 to 1024 pixels";
    // The size is fine here and only the channel is missing, so the two causes of refusal are told
    // apart.
    QTest::newRow("no alpha") << solidImage(64, 64, Qt::red, QImage::Format_RGB888) << "it has no alpha channel";
    QTest::newRow("nothing") << QImage() << "there is no picture";
}

// What it says agrees with what the conversion does.
void TestPicture::refusalSaysWhy() {
    QFETCH(QImage, image);
    QFETCH(QString, why);
    // The status is true when the image can be converted, so error() may be read only in the
    // branch below.
    const p3tStatus takes = gimRefusal(image);
    QCOMPARE(takes.ok(), why.isEmpty());
    if (!takes)
        QCOMPARE(QString::fromStdString(reasonText(takes.error().reason)), why);
    p3tGIM gim;
    diagnosticsCapture quiet;
    const int converted = getImageAsGIM(image, gim);
    quiet.finish();
    // Success means both the answer 1 and a filled GIM. If gimRefusal and getImageAsGIM drifted
    // apart, a picture could be accepted by one and then fail in the other.
    QCOMPARE(converted == 1 && !gim.empty(), why.isEmpty());
}

// A JPEG that carries an Adobe RGB profile comes out in sRGB: its grey, whose curve
// differs, changes by what Qt's own transform says.
void TestPicture::colourProfileIsConvertedToSRGB() {
    QImage tagged(32, 32, QImage::Format_RGB32);
    tagged.fill(QColor(60, 120, 180));
    // Setting the colour space labels the picture and leaves its numbers alone, so the same
    // numbers now stand for other colours.
    tagged.setColorSpace(QColorSpace(QColorSpace::AdobeRgb));
    const QByteArray jpeg = encodeImage(tagged, "jpeg", 100);
    // Without the profile in the file there would be nothing to convert, and the comparison would
    // say nothing about conversion.
    QVERIFY(jpeg.contains("ICC_PROFILE"));
    const QImage decoded = QImage::fromData(jpeg);
    QVERIFY(decoded.colorSpace().isValid());
    // The colour is read back from the JPEG and not taken from the fill above, since lossy coding
    // may have moved it a little.
    const QColor stored = decoded.pixelColor(16, 16);

    const pictureSource source = pictureSource::fromData(jpeg);
    const QColor expected =
        QColorSpace(QColorSpace::AdobeRgb).transformationToColorSpace(QColorSpace::SRgb).map(stored);
    // The three ways to get pixels out: the whole image, a part drawn smaller, and the intake.
    // Each has to convert, and the point (4, 4) lies within even the 8x8 one.
    for (const QImage &out : {source.image(), source.rendered(QRect(0, 0, 32, 32), QSize(8, 8)),
                              intakePicture(source, std::nullopt).value()}) {
        const QColor got = out.pixelColor(4, 4);
        // A difference of one step in each channel is allowed for rounding.
        QVERIFY2(std::abs(got.red() - expected.red()) <= 1 && std::abs(got.green() - expected.green()) <= 1 &&
                     std::abs(got.blue() - expected.blue()) <= 1,
                 qPrintable(QString("%1 where %2 was expected").arg(got.name(), expected.name())));
    }
    // Shows that the conversion makes a difference for this colour; if it did not, a reader that
    // ignored the profile would pass as well.
    QVERIFY(stored != expected);
}

QTEST_GUILESS_MAIN(TestPicture)
#include "test_picture.moc"
