// SPDX-License-Identifier: MIT
#include "cli/themeThumbnail.h"
#include "editor/session.h"
#include "media/tools.h"
#include "preview/contactSheet.h"
#include "preview/render.h"
#include "preview/slotThumbnail.h"
#include "preview/xmb.h"
#include "tests/cli/fixture.h"
#include "tests/editor/viewHost.h"
#include "tests/panels/windowSupport.h"
#include "tests/support/support.h"
#include "theme/diagnostics.h"
#include "theme/slots.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <map>

namespace {

// A missing or undecodable file gives a null image, so a caller's size or pixel comparison fails
// instead of crashing. The conversion matters because QImage's == also compares the pixel format:
// two pictures with equal pixels but different formats count as different.
QImage pngAt(const QString &path) {
    QImage picture(path, "PNG");
    return picture.isNull() ? picture : picture.convertToFormat(QImage::Format_RGBA8888);
}

// Whether every opaque pixel of `expected` is at its place in `sheet`, from `at` on, and
// there is at least one.
bool shownAt(const QImage &sheet, const QImage &expected, QPoint at) {
    // Counted so that a wholly transparent `expected` can't pass: it would have nothing to compare
    // and match any place on any sheet.
    int opaque = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            // Partly transparent pixels are skipped because the sheet shows them mixed with
            // whatever lies beneath, so their final colour can't be told from `expected` alone.
            const QColor colour = expected.pixelColor(x, y);
            if (colour.alpha() != 255)
                continue;
            ++opaque;
            // A place outside the sheet yields an invalid QColor, which differs from an opaque
            // one, so a picture cut off by the sheet's edge is reported as not shown.
            if (sheet.pixelColor(at + QPoint(x, y)) != colour)
                return false;
        }
    return opaque > 0;
}

// A theme with a stored preview of one colour and no other picture, or (`with_preview`
// false) with icons and a background pair and no preview.
void writeThumbnailTheme(const QString &path, bool with_preview) {
    // Both variants start from the same fixture, so they differ in their preview and tests can
    // tell which path a thumbnail took.
    p3tTheme loaded;
    fillFixtureTheme(loaded);
    if (!with_preview) {
        // The size is a field of its own beside the buffer, so it is cleared together with it.
        loaded.infotable.info.preview.release();
        loaded.infotable.info.previewsize = 0;
    } else {
        loaded.infotable.info.preview = makeGIM(480, 270, QColor(200, 30, 60));
    }
    // QVERIFY returns without a value, which is why this helper is void. A failure here marks the
    // running test as failed but ends the helper alone; the test that called it goes on.
    QVERIFY(p3tBuild(path.toStdString(), loaded) == 0);
}

}  // namespace

// Runs the `render` command as a separate program and compares its exit code, error text and PNG
// with what the same theme gives through the library's own functions. Functions ending in _data
// fill the table of rows for the test of the same name, which Qt Test then runs once for each row.
class TestRenderCommand : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    // The sample theme is read in place as input; what the tests write goes to `folder`.
    const QString sample = QStringLiteral(P3T_SAMPLE_THEME);

    // One folder serves the whole run, so a file written by one row is still there for the next.
    // Tests that reuse a name remove the old output before they run the command.
    QString path(const QString &name) const { return folder.filePath(name); }

private slots:
    // Qt Test calls this before the other slots and skips them if it fails, so they can use
    // `folder` without checking it again.
    void initTestCase() { QVERIFY(folder.isValid()); }

    void drawsTheMenuAtTheSizeAsked_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QSize>("size");
        // Without --size the picture is 1920x1080, which is 4 times 480x270.
        QTest::newRow("default") << QStringList{} << QSize(1920, 1080);
        QTest::newRow("small") << QStringList{"--size", "480x270"} << QSize(480, 270);
        // 1440x810 is 3 times 480x270, so this row covers a whole factor that is not a power of
        // two.
        QTest::newRow("odd factor") << QStringList{"--size", "1440x810", "--frames"} << QSize(1440, 810);
    }
    void drawsTheMenuAtTheSizeAsked() {
        QFETCH(QStringList, options);
        QFETCH(QSize, size);
        const QString out = path("menu.png");
        // Without this, a run that wrote nothing could pass on the picture left by the row before.
        QFile::remove(out);
        const cliResult run = runCli(QStringList{"render"} << options << sample << out);
        QCOMPARE(run.exit_code, 0);
        // Success has to be silent too: a warning printed beside exit code 0 fails the test.
        QVERIFY2(run.err.isEmpty(), run.err.constData());
        const QImage menu = pngAt(out);
        QCOMPARE(menu.size(), size);
        // The menu's 480x270 scaled: the first category stands at the column line, its icon
        // as drawn at 480x270.
        p3tTheme loaded;
        QCOMPARE(p3tRip(sample.toStdString(), loaded), 0);
        const QImage icon = createImageFromGIM((*loaded.findIcon("icon_user"))->src);
        // The proportions are fixed, so one factor serves both axes: 1920 / 480 = 4, 1440 / 480 =
        // 3.
        const double scale = size.width() / 480.0;
        // At 480x270 this is the point (241, 100); at 1440x810 it becomes (723, 300) and at
        // 1920x1080 (964, 400).
        const QPoint centre(qRound((208 + 1 + 32) * scale), qRound((270 - 137 - 1 - 32) * scale));
        const QColor expected = icon.pixelColor(icon.width() / 2, icon.height() / 2);
        const QColor drawn = menu.pixelColor(centre);
        // Each channel may be off by up to 7, which leaves room for the small shifts that scaling
        // brings but not for another icon or the bare background.
        QVERIFY2(qAbs(drawn.red() - expected.red()) < 8 && qAbs(drawn.green() - expected.green()) < 8 &&
                     qAbs(drawn.blue() - expected.blue()) < 8,
                 qPrintable(drawn.name() + " where the icon has " + expected.name()));
    }

    // With --size 480x270 --frames, the picture is the preview that Save captures for the
    // same theme, selection and background.
    void framesAtThePreviewSizeAreSavesCapture_data() {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("steps");  // background steps after Open: SD 1, HD 1, SD 2, ...
        QTest::addColumn<QStringList>("options");
        // The numeric columns drive the editor and the options drive the command, so each row has
        // to describe one state twice. Zero steps leave SD 1 showing, which the command is asked
        // for with --sd.
        QTest::newRow("first category, SD") << 0 << 0 << 0 << QStringList{"--sd"};
        // One step reaches HD 1, and the row passes no picture option, so it also relies on the
        // command choosing the HD picture of the first pair by itself.
        QTest::newRow("HD picture") << 0 << 1 << 1 << QStringList{"--select", "icon_user,icon_newuser"};
        // Two steps reach SD 2, hence --sd with --background 2. The single name icon_trophy has to
        // select both category 5 and its item 2.
        QTest::newRow("second pair, an item")
            << 5 << 2 << 2 << QStringList{"--sd", "--background", "2", "--select", "icon_trophy"};
    }
    void framesAtThePreviewSizeAreSavesCapture() {
        QFETCH(int, category);
        QFETCH(int, item);
        QFETCH(int, steps);
        QFETCH(QStringList, options);
        const QString saved = path("saved.p3t");
        {
            // The editor lives in this block only, so it is gone before the saved file is read
            // back and the command runs.
            viewHost host;
            scriptedPlatform dialogs;
            // The answer is queued before openFile asks for a file, so the sample is opened
            // without a real dialog.
            dialogs.answers.push_back({sample});
            host.editor->openFile();
            QVERIFY(dialogs.errors.isEmpty());
            for (int i = 0; i < steps; ++i)
                host.editor->nextBGImage();
            // The selection is held in globals, not in `host`. The preview that saveTo captures
            // shows it, so both values have to be set before saving.
            selected_horizontal_icon = category;
            horizontal_icons[std::size_t(category)].selected_vertical_icon = item;
            QVERIFY(host.editor->saveTo(saved));
        }
        p3tTheme loaded;
        QCOMPARE(p3tRip(saved.toStdString(), loaded), 0);
        // The expected picture is taken from the saved file, so it has been through the theme
        // format as a user's preview would be.
        const QImage captured = createImageFromGIM(loaded.infotable.info.preview);
        QCOMPARE(captured.size(), QSize(480, 270));

        const QString out = path("capture.png");
        // The command draws the untouched sample, not saved.p3t, so it can't pass by handing back
        // the preview that was just stored.
        const cliResult run =
            runCli(QStringList{"render", "--size", "480x270", "--frames"} << options << sample << out);
        QCOMPARE(run.exit_code, 0);
        // Exact equality, with no tolerance: both ways of drawing have to agree in every pixel.
        QCOMPARE(pngAt(out), captured);
    }

    void refusesWhatItCannotDraw_data() {
        // Status 2 stands for a request that is refused, an unreadable theme path included; status
        // 1 for a theme that was read but can't satisfy the request. `message` is a fragment the
        // error has to contain, so that the user learns which argument was at fault.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        const QString file = QStringLiteral(P3T_SAMPLE_THEME);
        // A square can't hold the menu, whose accepted sizes above are all 16:9.
        QTest::newRow("not the menu's proportions") << QStringList{"--size", "1000x1000", file} << 2 << "--size";
        QTest::newRow("no number") << QStringList{"--size", "wide", file} << 2 << "--size";
        QTest::newRow("both pictures") << QStringList{"--hd", "--sd", file} << 2 << "--hd and --sd";
        QTest::newRow("no such slot") << QStringList{"--select", "icon_nothing", file} << 2 << "icon_nothing";
        // Both slots exist, but the second is not an item of the first, so the pair is refused as
        // a whole and quoted as given.
        QTest::newRow("item of another category")
            << QStringList{"--select", "icon_user,icon_trophy", file} << 2 << "icon_user,icon_trophy";
        QTest::newRow("sheet with a selection") << QStringList{"--sheet", "--frames", file} << 2 << "--sheet";
        QTest::newRow("thumbnail of no size") << QStringList{"--thumbnail", "0", file} << 2 << "--thumbnail";
        // --time-limit belongs to thumbnails, so a valid number is still refused when --thumbnail
        // is absent.
        QTest::newRow("time limit of a menu") << QStringList{"--time-limit", "5", file} << 2 << "--time-limit";
        QTest::newRow("no time limit") << QStringList{"--thumbnail", "64", "--time-limit", "soon", file} << 2
                                       << "--time-limit";
        QTest::newRow("no pair number") << QStringList{"--background", "x", file} << 2 << "--background";
        // 9 is a well-formed number, and only reading the theme shows that it has 2 pairs, hence
        // status 1 where "x" gives 2.
        QTest::newRow("a pair the theme lacks")
            << QStringList{"--background", "9", file} << 1 << "has 2 background pairs";
        QTest::newRow("no theme") << QStringList{"/nonexistent/theme.p3t"} << 2 << "/nonexistent/theme.p3t";
    }
    void refusesWhatItCannotDraw() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, message);
        const QString out = path("refused.png");
        QFile::remove(out);
        // Each row ends with its input file, so the output path appended here takes the last
        // place.
        const cliResult run = runCli(QStringList{"render"} << arguments << out);
        QCOMPARE(run.exit_code, status);
        QVERIFY2(QString::fromUtf8(run.err).contains(message), run.err.constData());
        // One newline means one line of error: no usage text and no second message following from
        // the first.
        QCOMPARE(run.err.count('\n'), 1);
        // A refusal must not leave an empty or half-written picture behind.
        QVERIFY(!QFileInfo::exists(out));
    }

    // Every slot of the sample is on the sheet, its picture at the place the sheet gives it,
    // the icons in menu order.
    void sheetShowsEverySlotAtItsPlace() {
        const QString out = path("sheet.png");
        const cliResult run = runCli({"render", "--sheet", sample, out});
        QCOMPARE(run.exit_code, 0);
        const QImage sheet = pngAt(out);
        p3tTheme loaded;
        QCOMPARE(p3tRip(sample.toStdString(), loaded), 0);
        // The sheet is drawn again in this process to learn its cells. The PNG itself holds no
        // names or places, so the checks below read it through this layout.
        const contactSheet layout = drawContactSheet(loaded);
        QCOMPARE(sheet.size(), layout.image.size());
        std::map<std::string, contactSheetCell> cells;
        std::vector<std::string> order;
        for (const contactSheetCell &cell : layout.cells) {
            // emplace reports false for a name already present, so two cells with one name fail
            // here instead of one hiding the other.
            QVERIFY2(cells.emplace(cell.name, cell).second, cell.name.c_str());
            order.push_back(cell.name);
        }
        // The 3 are authoricon, icon and notification, and each background pair adds an HD and an
        // SD cell: with the sample's 2 pairs that makes 4. Names are unique by now, so `order` has
        // this length too and the indexing below stays in range.
        QCOMPARE(cells.size(), icon_slot_count + pointer_slot_count + 3 + 2 * loaded.bgimagetable.bgimages.size());
        for (std::size_t i = 0; i < icon_slot_count; ++i)
            QCOMPARE(order[i], std::string(icon_slot_table[icon_menu_order[i]].id));

        // Compares one slot's payload with the sheet. The count check comes first because
        // cells[name] would quietly add an empty cell for an unknown name. A failed check leaves
        // only this lambda, so the remaining slots are still compared.
        const auto check = [&](const std::string &name, const p3tBuffer &payload, bool jpeg) {
            QVERIFY2(cells.count(name), name.c_str());
            const contactSheetCell &cell = cells[name];
            QVERIFY2(cell.filled, name.c_str());
            const QImage own = jpeg ? QImage() : createImageFromGIM(payload);
            // A GIM that fits within contact_sheet_side both ways is expected at its own size,
            // never enlarged. Larger ones and JPEGs are expected as slotThumbnail scales them; for
            // a JPEG `own` stays null and is not used.
            const QImage expected = !jpeg && own.width() <= contact_sheet_side && own.height() <= contact_sheet_side
                                        ? own
                                        : slotThumbnail(payload, jpeg, QSize(contact_sheet_side, contact_sheet_side))
                                              .convertToFormat(QImage::Format_RGBA8888);
            QCOMPARE(cell.picture.size(), expected.size());
            QVERIFY2(shownAt(sheet, expected, cell.picture.topLeft()), name.c_str());
        };
        // Slots the theme doesn't fill are passed over here; the count above has already shown
        // that they have cells.
        for (const iconSlot &slot : icon_slot_table)
            if (const p3tIconPosition at = loaded.findIcon(std::string(slot.id)))
                check(std::string(slot.id), (*at)->src, false);
        for (std::string_view id : pointer_slot_table)
            if (const p3tPointerPosition at = loaded.findPointerIcon(std::string(id)))
                check(std::string(id), (*at)->src, false);
        check("authoricon", loaded.infotable.info.authoricon, false);
        check("icon", loaded.infotable.info.icon, false);
        check("notification", loaded.notification, false);
        // One picture of each kind from opposite ends of the list: with 2 pairs, back() is the
        // second, whose SD cell is bg_sd02.
        check("bg_hd01", loaded.bgimagetable.bgimages.front().hd, true);
        check("bg_sd02", loaded.bgimagetable.bgimages.back().sd, true);
    }

    // A sheet that no picture could hold is refused, and nothing is written.
    void sheetOfTooManyPairsIsRefused() {
        const QString many = path("many-pairs.p3t");
        {
            p3tTheme loaded;
            // Encoded in memory, and copied out because `bytes` is gone once the lambda returns.
            const p3tJPEG tiny = [] {
                QImage picture(4, 3, QImage::Format_RGB32);
                picture.fill(Qt::blue);
                QByteArray bytes;
                QBuffer device(&bytes);
                device.open(QIODevice::WriteOnly);
                picture.save(&device, "JPG");
                return p3tJPEG::copyOf(bytes.constData(), std::size_t(bytes.size()));
            }();
            // 1000 pairs make 2000 cells. The pictures are tiny, so it is the number of slots and
            // not the amount of data that makes the sheet too large.
            for (int i = 0; i < 1000; ++i)
                loaded.bgimagetable.bgimages.push_back(
                    {p3tJPEG::copyOf(tiny.bytes(), tiny.size), p3tJPEG::copyOf(tiny.bytes(), tiny.size)});
            QCOMPARE(p3tBuild(many.toStdString(), loaded), 0);
        }
        const QString out = path("many.png");
        const cliResult run = runCli({"render", "--sheet", many, out});
        // Status 1, not 2: the request is well formed, and the theme's contents stand in its way.
        QCOMPARE(run.exit_code, 1);
        QVERIFY2(run.err.contains("has too many slots for one sheet"), run.err.constData());
        QVERIFY(!QFileInfo::exists(out));
    }

    // A thumbnail reads the stored preview alone when there is one, else what the menu
    // shows of the first category and the first background pair.
    void thumbnailReadsOnlyWhatItShows() {
        const QString with = path("with-preview.p3t");
        const QString without = path("without-preview.p3t");
        writeThumbnailTheme(with, true);
        writeThumbnailTheme(without, false);
        diagnosticsCapture quiet;
        {
            p3tTheme loaded;
            QCOMPARE(readThumbnailTheme(with.toStdString(), loaded), 0);
            QVERIFY(!loaded.infotable.info.preview.empty());
            // The tables are still filled and only the payloads are left out, so code that looks
            // up entries works on a theme read this way, but must expect empty buffers.
            QCOMPARE(loaded.icontable.icons.size(), std::size_t(2));
            for (const p3tIconElement &icon : loaded.icontable.icons)
                QVERIFY(icon.src.empty());
            QVERIFY(loaded.infotable.info.authoricon.empty());
            QVERIFY(loaded.setable.sound_effects.front().left.empty());
            QVERIFY(loaded.bgimagetable.bgimages.front().hd.empty());
            // Texts are read along with the preview, the theme's name among them.
            QCOMPARE(loaded.infotable.info.name, std::string("Fixture"));
        }
        {
            p3tTheme loaded;
            QCOMPARE(readThumbnailTheme(without.toStdString(), loaded), 0);
            QVERIFY(loaded.infotable.info.preview.empty());
            QVERIFY(!(*loaded.findIcon("icon_user"))->src.empty());  // the first category
            QVERIFY(!(*loaded.findIcon("icon_game"))->src.empty());  // in the category row
            QVERIFY(loaded.pointertable.pointers.front().src.empty());
            QVERIFY(loaded.notification.empty());
            QVERIFY(loaded.setable.sound_effects.front().left.empty());
            // Of the first pair only the HD picture is read; its SD picture and the second pair's
            // stay empty.
            QVERIFY(!loaded.bgimagetable.bgimages.front().hd.empty());
            QVERIFY(loaded.bgimagetable.bgimages.front().sd.empty());
            QVERIFY(loaded.bgimagetable.bgimages.back().sd.empty());
        }
    }

    // The installed entry names the project's file type and runs as a file manager runs it:
    // %s the size, %i the theme's path, %o the PNG to write.
    void thumbnailerEntryRunsAsAFileManagerRunsIt_data() {
        QTest::addColumn<bool>("stored_preview");
        QTest::addColumn<int>("side");
        QTest::newRow("stored preview, normal") << true << 128;
        QTest::newRow("stored preview, large") << true << 256;
        QTest::newRow("drawn menu") << false << 200;
    }
    void thumbnailerEntryRunsAsAFileManagerRunsIt() {
        QFETCH(bool, stored_preview);
        QFETCH(int, side);
        // Read as a desktop entry: one group, "Key=Value" lines (";" ends a list, no comment).
        QFile file(QStringLiteral(P3T_SOURCE_DIR "/data/p3t-studio.thumbnailer"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList entry_lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        // value(0) gives an empty string for an empty file, so the comparison fails cleanly where
        // an index would be out of range.
        QCOMPARE(entry_lines.value(0), QString("[Thumbnailer Entry]"));
        std::map<QString, QString> entry;
        for (const QString &line : entry_lines.mid(1)) {
            // Splits at the first "=", so a value may hold more of them: "TryExec=p3t" gives
            // "TryExec" and "p3t". A line with no "=", an empty key or a repeated key fails.
            const qsizetype equals = line.indexOf('=');
            QVERIFY2(equals > 0 && entry.emplace(line.left(equals), line.mid(equals + 1)).second, qPrintable(line));
        }
        // The type is taken from the MIME definition instead of being repeated here, so renaming
        // it in one data file and not the other fails the test.
        QFile mime(QStringLiteral(P3T_SOURCE_DIR "/data/" P3T_APP_ID ".xml"));
        QVERIFY(mime.open(QIODevice::ReadOnly));
        const QRegularExpressionMatch type =
            QRegularExpression("<mime-type type=\"([^\"]+)\"").match(QString::fromUtf8(mime.readAll()));
        QVERIFY(type.hasMatch());
        QCOMPARE(entry["MimeType"], type.captured(1) + ";");
        QCOMPARE(entry["TryExec"], QString("p3t"));
        const QString exec = entry["Exec"];
        QVERIFY(exec.contains("%i") && exec.contains("%o") && exec.contains("%s"));

        // The spaces in these names are deliberate: they show that the paths reach the command as
        // single arguments.
        const QString theme_file = path(stored_preview ? "a theme with a preview.p3t" : "a theme without one.p3t");
        writeThumbnailTheme(theme_file, stored_preview);
        const QString out = path("thumbnail out.png");
        QFile::remove(out);
        // Split first and filled in afterwards. The other way round, the spaces in the paths would
        // break them into several arguments.
        QStringList arguments = QProcess::splitCommand(exec);
        const QString program = arguments.takeFirst();
        for (QString &argument : arguments)
            argument.replace("%s", QString::number(side)).replace("%i", theme_file).replace("%o", out);
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The built command's folder goes in front, so the child finds it before any installed
        // copy.
        environment.insert("PATH",
                           QFileInfo(QStringLiteral(P3T_CLI_PATH)).absolutePath() + ":" + environment.value("PATH"));
        environment.remove("QT_QPA_PLATFORM");  // a file manager's thumbnailer has no display
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        process.setProcessEnvironment(environment);
        // The name comes from the Exec line and the folder from the build, so an entry naming a
        // program that isn't built there fails to start.
        process.start(QFileInfo(QStringLiteral(P3T_CLI_PATH)).absolutePath() + "/" + program, arguments);
        // False after 60 seconds and also when the program could not start, so the exit code is
        // read only after a real end.
        QVERIFY(process.waitForFinished(60000));
        QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
        const QImage thumbnail = pngAt(out);
        QCOMPARE(std::max(thumbnail.width(), thumbnail.height()), side);
        // Integer division drops the fraction: 128 gives 72, 256 gives 144, and 200 gives 112, not
        // 112.5.
        QCOMPARE(thumbnail.size(), QSize(side, side * 9 / 16));
        if (stored_preview) {
            // The preview has one colour, so scaling can't change it and the match can be exact. A
            // quarter of the width down is still inside the picture: for 128 the point is (64, 32)
            // in 128x72.
            QCOMPARE(thumbnail.pixelColor(side / 2, side / 4), QColor(200, 30, 60));
        } else {
            // The menu as drawn of the theme at that size, without its frames.
            p3tTheme read;
            QCOMPARE(p3tRip(theme_file.toStdString(), read), 0);
            const xmbBinding binding(read);
            const QImage drawn =
                renderPreview({binding.layout, 0, previewBackground()}, {false, false}, thumbnail.size());
            // The fixture's background is no picture, so the menu stands over nothing.
            QCOMPARE(thumbnail, drawn);
        }
    }

    // A preview that takes long to inflate and scale is given up on at the time limit,
    // and nothing is written.
    void thumbnailGivesUpAtTheTimeLimit() {
        const QString hostile = path("slow.p3t");
        {
            p3tTheme loaded;
            fillFixtureTexts(loaded);
            // 4096x4096 is over 16 million pixels, which keeps the work well beyond the short
            // limit below.
            loaded.infotable.info.preview = makeGIM(4096, 4096, QColor(1, 2, 3));
            QCOMPARE(p3tBuild(hostile.toStdString(), loaded), 0);
        }
        const QString out = path("slow.png");
        QFile::remove(out);
        // The limit may be a fraction; this one is far too short for the preview.
        const cliResult run = runCli({"render", "--thumbnail", "256", "--time-limit", "0.01", hostile, out});
        QCOMPARE(run.exit_code, 2);
        QVERIFY2(run.err.contains("gave up"), run.err.constData());
        QVERIFY(!QFileInfo::exists(out));
        // Given the time, the same file makes its thumbnail.
        const cliResult slow = runCli({"render", "--thumbnail", "256", "--time-limit", "60", hostile, out});
        QCOMPARE(slow.exit_code, 0);
        QCOMPARE(pngAt(out).size(), QSize(256, 256));
    }
};

// Supplies main() with the Qt application object and runs the slots. The moc output is included
// after it because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestRenderCommand)
#include "test_renderCommand.moc"
