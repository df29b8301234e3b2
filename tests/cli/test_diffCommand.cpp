// SPDX-License-Identifier: MIT
#include "editor/session.h"
#include "media/tools.h"
#include "panels/infoWindow.h"
#include "sound/vag.h"
#include "tests/cli/fixture.h"
#include "tests/editor/viewHost.h"
#include "tests/panels/windowSupport.h"
#include "tests/support/support.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Checks "p3t diff" by building pairs of theme files that differ in a known way and comparing the
// lines, JSON, pictures and exit codes that come out. The helpers make a base theme with sounds
// and backgrounds that decode; tempTheme writes it to a file, with one change applied if asked.
// The class writes the unchanged theme once and holds each variant against it. Later tests get
// their variant from the real editor or run the command through git. Exit code 0 means the same
// theme, 1 a difference and 2 a failure, except where git calls the command.
p3tVAG vag(std::size_t count, int pitch, const std::string &name = {}) {
    std::vector<std::int16_t> samples(count);
    // A sine wave whose pitch sets the step: 3 gives a period of about 209 samples, near 229 Hz at
    // 48000. The peak of 8000 stays well inside 16 bits, so the cast cannot overflow.
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = std::int16_t(8000 * std::sin(double(i) * pitch / 100.0));
    const std::vector<std::uint8_t> bytes = encodeVAG(samples, 48000, name);
    return p3tVAG::copyOf(bytes.data(), bytes.size());
}

// The id must be one that the theme holds, as the lookup's result is dereferenced without a check.
p3tIconElement &icon(p3tTheme &theme, const char *id) { return **theme.findIcon(id); }

// The first pixel's red sample.
void touch(p3tGIM &gim) { gim.bytes()[128] ^= 0xff; }

// The fixture with sounds and backgrounds that decode, and the English record saying what
// the theme-wide one says, as the editor keeps them.
void base(p3tTheme &theme) {
    fillFixtureTheme(theme);
    p3tInfoElement &info = theme.infotable.info;
    p3tLocalizedInfoElement &en = theme.infotable.localized_infos.front();
    // The fields go in by position: locale, comment, name, author, url, version, genre. Rows that
    // add a record depend on the same order.
    en = {"en", info.comment, info.name, info.author, info.url, info.version, info.genre};
    p3tSoundEffectElement &cursor = **theme.findSoundEffect("se_cursor");
    // Left and right get different waves, so a comparison that mixed up the two sides would show.
    cursor.left = vag(4760, 3);
    cursor.right = vag(4760, 5);
    theme.bgimagetable.bgimages.front().hd = makeJPEG(64, 36, Qt::darkBlue, 95);
    theme.bgimagetable.bgimages.front().sd = makeJPEG(32, 24, Qt::darkGreen, 95);
}

// Each write starts from a fresh base theme, so changes from one row never carry over into the
// next. A null `change` writes the base as it is.
struct tempTheme {
    QString path;
    bool write(void (*change)(p3tTheme &)) {
        p3tTheme theme;
        base(theme);
        if (change)
            change(theme);
        return p3tBuild(path.toStdString(), theme) == 0;
    }
};

// Empty parts are dropped, so the final newline does not count as a line of its own.
QStringList lines(const QByteArray &text) { return QString::fromUtf8(text).split('\n', Qt::SkipEmptyParts); }

}  // namespace

class TestDiffCommand : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    // Written once in initTestCase, which Qt Test runs before the tests. They all compare against
    // it, so no test may change this file.
    QString before;

    QString path(const QString &name) const { return folder.filePath(name); }

private slots:
    void initTestCase() {
        QVERIFY(folder.isValid());
        before = path("before.p3t");
        QVERIFY(tempTheme{before}.write(nullptr));
    }

    // One change of each kind of element gives exactly one line, naming its slot.
    void namesEachSingleChange_data() {
        QTest::addColumn<themeBuilder>("change");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("slot");
        // Each lambda has a type of its own; wrapping it in themeBuilder gives the cell the type
        // of its column, which QFETCH asks for. The lambdas capture nothing, since write takes a
        // plain function pointer.
        QTest::newRow("French text") << themeBuilder([](p3tTheme &t) { (**t.findLocalizedInfo("fr")).name = "Autre"; })
                                     << "text fr name: \"Essai\" -> \"Autre\""
                                     << "text"
                                     << "fr name";
        // An emptied text is shown as (none), without quotes.
        QTest::newRow("theme-wide text") << themeBuilder([](p3tTheme &t) { t.infotable.info.url.clear(); })
                                         << "text info url: \"https://example.org/fixture\" -> (none)"
                                         << "text"
                                         << "info url";
        // Only the name is filled in. The empty fields of the new record yield no lines, because a
        // missing text and an empty one count as the same.
        QTest::newRow("locale added") << themeBuilder([](p3tTheme &t) {
            t.infotable.localized_infos.push_back({"de", "", "Name", "", "", "", ""});
        }) << "text de name: (none) -> \"Name\""
                                      << "text"
                                      << "de name";
        // One changed byte makes one differing pixel, out of 64 x 64 = 4096.
        QTest::newRow("icon pixel") << themeBuilder([](p3tTheme &t) { touch(icon(t, "icon_user").src); })
                                    << "icon icon_user: 64x64, 1 of 4096 pixels differ"
                                    << "icon"
                                    << "icon_user";
        // With different sizes there is no pixel-by-pixel comparison, so the line gives only the
        // two sizes.
        QTest::newRow("icon resized") << themeBuilder([](p3tTheme &t) {
            icon(t, "icon_game").src = fixtureGIM(32, 32, 5);
        }) << "icon icon_game: 30x30 -> 32x32"
                                      << "icon"
                                      << "icon_game";
        QTest::newRow("icon added") << themeBuilder([](p3tTheme &t) {
            t.icontable.icons.push_back({fixtureGIM(16, 16, 9), "icon_tv", 0});
        }) << "icon icon_tv: added, 16x16"
                                    << "icon"
                                    << "icon_tv";
        // Depends on icon_game being the last icon of the fixture.
        QTest::newRow("icon removed") << themeBuilder([](p3tTheme &t) { t.icontable.icons.pop_back(); })
                                      << "icon icon_game: removed (was 30x30)"
                                      << "icon"
                                      << "icon_game";
        QTest::newRow("pointer") << themeBuilder([](p3tTheme &t) { touch(t.pointertable.pointers.front().src); })
                                 << "pointer pointer_arrow: 32x32, 1 of 1024 pixels differ"
                                 << "pointer"
                                 << "pointer_arrow";
        // Only x changes, from 3 to 4. The line still gives both coordinates, and no pointer line
        // appears because the pixels are the same.
        QTest::newRow("hot spot") << themeBuilder([](p3tTheme &t) { t.pointertable.pointers.front().base_x = 4; })
                                  << "hot spot pointer_arrow: 3,5 -> 4,5"
                                  << "hot spot"
                                  << "pointer_arrow";
        QTest::newRow("author icon") << themeBuilder([](p3tTheme &t) { touch(t.infotable.info.authoricon); })
                                     << "picture authoricon: 64x64, 1 of 4096 pixels differ"
                                     << "picture"
                                     << "authoricon";
        QTest::newRow("notification") << themeBuilder([](p3tTheme &t) { touch(t.notification); })
                                      << "picture notification: 60x20, 1 of 1200 pixels differ"
                                      << "picture"
                                      << "notification";
        // The number of samples stays at 4760, so one duration is printed; only the pitch differs
        // from the base, 4 instead of 3.
        QTest::newRow("sound samples") << themeBuilder([](p3tTheme &t) {
            (**t.findSoundEffect("se_cursor")).left = vag(4760, 4);
        }) << "sound se_cursor_left: 0.100 s, samples differ"
                                       << "sound"
                                       << "se_cursor_left";
        // The pitch stays at 5 and the length about doubles, so the line gives both durations.
        QTest::newRow("sound length") << themeBuilder([](p3tTheme &t) {
            (**t.findSoundEffect("se_cursor")).right = vag(9576, 5);
        }) << "sound se_cursor_right: 0.100 s -> 0.200 s, samples differ"
                                      << "sound"
                                      << "se_cursor_right";
        // Both pictures are one flat colour, so JPEG compression cannot leave some pixels equal:
        // all 64 x 36 = 2304 differ.
        QTest::newRow("background picture")
            << themeBuilder([](p3tTheme &t) { t.bgimagetable.bgimages.front().hd = makeJPEG(64, 36, Qt::darkRed, 95); })
            << "background bg_hd01: 64x36, 2304 of 2304 pixels differ"
            << "background"
            << "bg_hd01";
        // The new pair has no HD picture, and the empty half gives no line. Numbers start at 1, so
        // 03 means that the base already has two pairs.
        QTest::newRow("background pair added") << themeBuilder([](p3tTheme &t) {
            t.bgimagetable.bgimages.push_back({{}, makeJPEG(32, 24, Qt::white, 95)});
        }) << "background bg_sd03: added, 32x24"
                                               << "background"
                                               << "bg_sd03";
        QTest::newRow("font") << themeBuilder([](p3tTheme &t) { t.font_selection = 3; }) << "setting font: 2 -> 3"
                              << "setting"
                              << "font";
        QTest::newRow("colour") << themeBuilder([](p3tTheme &t) { t.color_selection = 1; }) << "setting color: 7 -> 1"
                                << "setting"
                                << "color";
    }
    void namesEachSingleChange() {
        QFETCH(themeBuilder, change);
        QFETCH(QString, line);
        QFETCH(QString, kind);
        QFETCH(QString, slot);
        const QString after = path("after.p3t");
        QVERIFY(tempTheme{after}.write(change));
        const cliResult run = runCli({"diff", before, after});
        // As with the ordinary diff tool, a difference is no failure but has an exit code of its
        // own.
        QCOMPARE(run.exit_code, 1);
        QCOMPARE(lines(run.out), QStringList{line});
        QVERIFY2(run.err.isEmpty(), run.err.constData());

        const cliResult json = runCli({"diff", "--json", before, after});
        QCOMPARE(json.exit_code, 1);
        const QJsonObject document = QJsonDocument::fromJson(json.out).object();
        // The default is true, so output that is no JSON, or lacks "same", fails here instead of
        // passing as false.
        QCOMPARE(document.value("same").toBool(true), false);
        const QJsonArray changes = document.value("changes").toArray();
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.at(0).toObject().value("kind").toString(), kind);
        QCOMPARE(changes.at(0).toObject().value("slot").toString(), slot);
    }

    // What the console shows is the same, however the file lays it out.
    void layoutAloneIsTheSameTheme_data() {
        QTest::addColumn<themeBuilder>("change");
        QTest::newRow("itself") << themeBuilder(nullptr);
        // Passes only if elements are matched by their id or locale and not by their position.
        QTest::newRow("elements in another order") << themeBuilder([](p3tTheme &t) {
            t.icontable.icons.reverse();
            t.setable.sound_effects.reverse();
            t.infotable.localized_infos.reverse();
        });
        // Byte 120 lies before the pixels, which start at 128, so the picture itself is unchanged.
        QTest::newRow("another GIM header")
            << themeBuilder([](p3tTheme &t) { icon(t, "icon_user").src.bytes()[120] = 0x33; });
        // Same length and pitch as in the base, so the samples are equal and only the name stored
        // with them differs.
        QTest::newRow("another VAG name")
            << themeBuilder([](p3tTheme &t) { (**t.findSoundEffect("se_cursor")).left = vag(4760, 3, "renamed"); });
        // The preview's pixels do change here, yet they do not count as a difference, while those
        // of authoricon do.
        QTest::newRow("a new preview") << themeBuilder([](p3tTheme &t) { touch(t.infotable.info.preview); });
    }
    void layoutAloneIsTheSameTheme() {
        QFETCH(themeBuilder, change);
        const QString after = path("layout.p3t");
        QVERIFY(tempTheme{after}.write(change));
        const cliResult run = runCli({"diff", before, after});
        QCOMPARE(run.exit_code, 0);
        QCOMPARE(run.out, QByteArray());
        // The textconv form compares alike.
        const cliResult old_text = runCli({"info", "--text", before});
        const cliResult new_text = runCli({"info", "--text", after});
        QCOMPARE(old_text.exit_code, 0);
        // Makes sure that there is text to compare; two empty outputs would be equal as well.
        QVERIFY(old_text.out.contains("icon icon_user: 64x64, pixels "));
        QCOMPARE(new_text.out, old_text.out);
    }

    void failsOnWhatItCannotRead_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("missing file") << QStringList{"/nonexistent/a.p3t", "/nonexistent/b.p3t"};
        QTest::newRow("one argument") << QStringList{"/nonexistent/a.p3t"};
        // These names need not exist: the count is refused before a file is opened.
        QTest::newRow("three arguments") << QStringList{"a", "b", "c"};
    }
    void failsOnWhatItCannotRead() {
        QFETCH(QStringList, arguments);
        const cliResult run = runCli(QStringList{"diff"} << arguments);
        QCOMPARE(run.exit_code, 2);
        // One newline means one message: with two missing files the command stops at the first
        // instead of reporting both.
        QCOMPARE(run.err.count('\n'), 1);
    }

    // Old and new side by side, then the new one with exactly the changed pixels marked.
    void picturesShowTheChangedPixels() {
        const QString after = path("pictures.p3t");
        QVERIFY(tempTheme{after}.write([](p3tTheme &t) {
            p3tGIM &gim = icon(t, "icon_user").src;
            touch(gim);
            // A pixel takes four bytes, red first, so 128 + 4 * 10 + 2 = 170 is the third byte of
            // pixel 10. The xor with 0x0f moves the value by at most 15, which shows that even a
            // faint change is counted. With pixel 0 from touch that makes two.
            gim.bytes()[128 + 4 * 10 + 2] ^= 0x0f;  // the blue of pixel 10
        }));
        const QString pictures = path("changed");
        const cliResult run = runCli({"diff", "--pictures", pictures, before, after});
        QCOMPARE(run.exit_code, 1);
        QCOMPARE(lines(run.out), QStringList{"icon icon_user: 64x64, 2 of 4096 pixels differ"});
        QCOMPARE(QDir(pictures).entryList(QDir::Files), QStringList{"icon_user.png"});
        // Brought to a fixed format first, because the format that a PNG loads in may vary and the
        // image comparison below takes it into account.
        const QImage board = QImage(pictures + "/icon_user.png").convertToFormat(QImage::Format_RGBA8888);
        // Three panels of 64 with two gaps of 8 between them: 208 pixels wide. The panels
        // therefore start at x = 0, 72 and 144.
        QCOMPARE(board.size(), QSize(3 * 64 + 2 * 8, 64));
        p3tTheme old_theme;
        QCOMPARE(p3tRip(before.toStdString(), old_theme), 0);
        // The first panel must be the old icon exactly, with no marks on it.
        QCOMPARE(board.copy(0, 0, 64, 64), createImageFromGIM(icon(old_theme, "icon_user").src));
        int marked = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                marked += board.pixelColor(2 * 72 + x, y) == QColor(255, 0, 255);
        QCOMPARE(marked, 2);
        // Pixel 10 lies in the first row, since 10 is less than the width of 64.
        QCOMPARE(board.pixelColor(2 * 72 + 10, 0), QColor(255, 0, 255));
    }

    // One icon and one French text changed in the editor and saved: exactly those two.
    void namesWhatTheEditorChanged() {
        const QString picture = path("new icon.png");
        QVERIFY(fixturePicture(64, 64, 77).save(picture));
        const QString after = path("edited.p3t");
        {
            viewHost host;
            scriptedPlatform dialogs;
            // The answer must be queued before openFile, which takes it in place of a user's
            // choice in the file dialog.
            dialogs.answers.push_back({before});
            host.editor->openFile();
            QVERIFY(dialogs.errors.isEmpty());
            host.editor->alterIcon(true, 0, 0, picture);
            // Queued before editInfo, which opens the panel that this function then works in.
            dialogs.panels.push_back([](QDialog *panel) {
                infoWindow *info = asInfoWindow(panel);
                info->locale_box->setCurrentIndex(2);
                // setCurrentIndex does not emit activated, which Qt reserves for a choice made by
                // the user, so the signal is sent by hand to act as one.
                emit info->locale_box->activated(2);
                QTest::keyClicks(info->theme_name, " bis");
                // Switching back must not carry the French text over to another record: that would
                // add a line to the two expected below.
                info->locale_box->setCurrentIndex(0);
                emit info->locale_box->activated(0);
            });
            host.editor->editInfo();
            QCOMPARE(dialogs.stuck, 0);
            QVERIFY(host.editor->saveTo(after));
        }
        const cliResult run = runCli({"diff", before, after});
        QCOMPARE(run.exit_code, 1);
        QStringList changed = lines(run.out);
        QCOMPARE(changed.size(), 2);
        // Sorting makes the test independent of the order of the lines; "icon" comes before
        // "text".
        changed.sort();
        // The number of differing pixels depends on the two pictures, so only the start of the
        // line is compared.
        QVERIFY2(changed.at(0).startsWith("icon icon_user: 64x64, "), qPrintable(changed.at(0)));
        QCOMPARE(changed.at(1), QString("text fr name: \"Essai\" -> \"Essai bis\""));
    }

    // git's external diff and textconv, set up as the README shows.
    void gitShowsTheChangedSlot() {
        const QString git = QStandardPaths::findExecutable("git");
        if (git.isEmpty())
            QSKIP("git is not installed");
        QTemporaryDir repository;
        QVERIFY(repository.isValid());
        const QString p3t = QStringLiteral(P3T_CLI_PATH);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A home inside the repository folder and no system-wide file keep the git settings of the
        // machine out of the test; an alias or a diff setting there could change the output.
        environment.insert("HOME", repository.path());
        environment.insert("GIT_CONFIG_NOSYSTEM", "1");
        environment.insert("GIT_PAGER", "cat");
        // Holds references to locals of this test. It returns the exit code with both streams
        // joined, so that a complaint from git shows up in the failure message.
        const auto run = [&](const QStringList &arguments) {
            QProcess process;
            process.setProcessEnvironment(environment);
            process.setWorkingDirectory(repository.path());
            process.start(git, arguments);
            process.waitForFinished(60000);
            return std::make_pair(process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()) +
                                                          QString::fromUtf8(process.readAllStandardError()));
        };
        QCOMPARE(run({"init", "-q"}).first, 0);
        // Without --global the settings land in this repository alone. git wants a name and an
        // address before it commits; the other two register p3t as external diff and as text
        // converter under the driver name p3t.
        for (const QStringList &setting :
             {QStringList{"user.email", "t@example.org"}, QStringList{"user.name", "T"},
              QStringList{"diff.p3t.command", p3t + " diff"}, QStringList{"diff.p3t.textconv", p3t + " info --text"}})
            QCOMPARE(run(QStringList{"config"} << setting).first, 0);
        QFile attributes(repository.filePath(".gitattributes"));
        QVERIFY(attributes.open(QIODevice::WriteOnly));
        // Ties the theme files to the driver configured above; without this line git would treat
        // them as plain binary files.
        attributes.write("*.p3t diff=p3t\n");
        attributes.close();
        const QString file = repository.filePath("theme.p3t");
        QVERIFY(QFile::copy(before, file));
        QCOMPARE(run({"add", "."}).first, 0);
        QCOMPARE(run({"commit", "-q", "-m", "theme"}).first, 0);

        QVERIFY(QFile::remove(file));
        // Built from the same base as the committed copy, so the one touched pixel is the whole
        // difference. It is not staged, which matters for the last part of this test.
        QVERIFY(tempTheme{file}.write([](p3tTheme &t) { touch(icon(t, "icon_game").src); }));
        const auto [status, shown] = run({"diff"});
        // git gives up when an external diff exits with anything but 0. So the seven-argument form
        // that git uses must return 0 even for a difference, unlike the form with two files.
        QCOMPARE(status, 0);
        // 30 x 30 = 900 pixels, of which one was touched.
        QVERIFY2(shown.contains("p3t diff theme.p3t\nicon icon_game: 30x30, 1 of 900 pixels differ"),
                 qPrintable(shown));

        // Turns off the external command but not textconv, so git makes its own line diff of the
        // two "info --text" outputs. The icon's line appears once removed and once added, because
        // its text after "pixels" depends on the content.
        const auto [text_status, text] = run({"diff", "--no-ext-diff"});
        QCOMPARE(text_status, 0);
        QVERIFY2(
            text.contains("\n-icon icon_game: 30x30, pixels ") && text.contains("\n+icon icon_game: 30x30, pixels "),
            qPrintable(text));

        // A theme added: the old side is /dev/null, an empty theme.
        QVERIFY(QFile::copy(before, repository.filePath("new.p3t")));
        QCOMPARE(run({"add", "new.p3t"}).first, 0);
        // --cached compares the index with the last commit, so only the newly added theme appears
        // and the unstaged change to theme.p3t does not.
        const auto [added_status, added] = run({"diff", "--cached"});
        QCOMPARE(added_status, 0);
        QVERIFY2(added.contains("p3t diff new.p3t\n") && added.contains("icon icon_user: added, 64x64"),
                 qPrintable(added));
    }
};

// Unlike the command tests this one needs a full application object, because
// namesWhatTheEditorChanged works with real widgets.
QTEST_MAIN(TestDiffCommand)
#include "test_diffCommand.moc"
