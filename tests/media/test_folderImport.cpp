// SPDX-License-Identifier: MIT
#include "media/folderImport.h"
#include "tests/media/pictures.h"
#include "tests/sound/audioFiles.h"
#include "tests/support/support.h"
#include "theme/reasons.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Each file as "name -> slot" or "name: reason", matched first, in the order given back.
QStringList outcome(const folderMatches &matches) {
    QStringList lines;
    for (const folderMatch &match : matches.matched)
        lines << match.file + QStringLiteral(" -> ") + QString::fromStdString(match.slot.name());
    for (const folderMismatch &miss : matches.unmatched)
        lines << miss.file + QStringLiteral(": ") + miss.reason;
    return lines;
}

bool writeBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
}  // namespace

// How the files of a folder are sorted into the slots a theme has.
class TestFolderImport : public QObject {
    Q_OBJECT

private slots:
    void matching_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("case and extension do not count")
            << QStringList{"ICON_User.PNG", "pointer_arrow.webp", "authoricon.jpg"}
            << QStringList{"authoricon.jpg -> authoricon", "ICON_User.PNG -> icon_user",
                           "pointer_arrow.webp -> pointer_arrow"};
        QTest::newRow("the information pictures and the theme icon")
            << QStringList{"icon.png", "notification.png"}
            << QStringList{"icon.png -> icon", "notification.png -> notification"};
        QTest::newRow("sides of a sound")
            << QStringList{"se_cursor_left.vag", "se_cursor_right.vag", "se_decide.wav"}
            << QStringList{"se_cursor_left.vag -> se_cursor_left", "se_cursor_right.vag -> se_cursor_right",
                           "se_decide.wav -> se_decide"};
        QTest::newRow("an effect's own file yields to its sides")
            << QStringList{"se_cancel.wav", "se_cancel_right.vag"}
            << QStringList{"se_cancel_right.vag -> se_cancel_right",
                           "se_cancel.wav: the effect's sides have files of their own"};
        QTest::newRow("background pairs need both pictures")
            << QStringList{"bg_hd01.jpg", "bg_sd01.jpg", "bg_hd02.jpg"}
            << QStringList{"bg_hd01.jpg -> bg_hd01", "bg_sd01.jpg -> bg_sd01",
                           "bg_hd02.jpg: its pair needs bg_sd02 as well"};
        QTest::newRow("unknown names with a suggestion")
            << QStringList{"icon_usr.png", "pointr_hand.png", "holiday.png"}
            << QStringList{"holiday.png: its name is no slot's name",
                           "icon_usr.png: its name is no slot's name: did you mean icon_user?",
                           "pointr_hand.png: its name is no slot's name: did you mean pointer_hand?"};
        QTest::newRow("two files for one slot")
            << QStringList{"icon_game.png", "ICON_GAME.jpg"}
            << QStringList{"ICON_GAME.jpg -> icon_game", "icon_game.png: ICON_GAME.jpg fills this slot already"};
        QTest::newRow("what an export writes beside its media")
            << QStringList{"theme.json", "preview.png", "icon_user.gim", "icon_user.png", ".hidden.png"}
            << QStringList{"icon_user.png -> icon_user",
                           "icon_user.gim: a GIM that an export keeps beside its picture; the picture is imported",
                           "preview.png: the preview picture is drawn when the theme is saved",
                           "theme.json: the folder's manifest (File > Open Theme Folder reads it)"};
        QTest::newRow("pair numbers of two digits or more")
            << QStringList{"bg_hd1.jpg", "bg_hd100.jpg", "bg_sd100.jpg"}
            << QStringList{"bg_hd100.jpg -> bg_hd100", "bg_sd100.jpg -> bg_sd100",
                           "bg_hd1.jpg: its name is no slot's name"};
    }
    void matching() {
        QFETCH(QStringList, files);
        QFETCH(QStringList, expected);
        QCOMPARE(outcome(matchFolderFiles(files)), expected);
    }

    void suggestions_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("suggestion");
        QTest::newRow("a letter left out") << "icon_usr" << "icon_user";
        QTest::newRow("letters swapped") << "icno_game" << "icon_game";
        QTest::newRow("a side misspelt") << "se_cursor_lefft" << "se_cursor_left";
        QTest::newRow("far from every name") << "wallpaper" << "";
        QTest::newRow("a slot's own name") << "icon_user" << "";
    }
    void suggestions() {
        QFETCH(QString, name);
        QFETCH(QString, suggestion);
        QCOMPARE(QString::fromStdString(closestSlotName(name.toStdString())), suggestion);
    }

    // Sounds: a VAG as it is (on both sides when named after the effect alone), a stereo
    // file's channels on both sides, a side taking its own channel.
    void sounds() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QByteArray vag = QByteArray("VAGp") + QByteArray(60, '\x01');
        QVERIFY(writeBytes(folder.filePath("se_cancel.vag"), vag));
        const pcmSamples low = sine(4410, 220, 8000, 44100), high = sine(4410, 3000, 8000, 44100);
        QVERIFY(writeAudio(folder.filePath("se_cursor.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, {low, high}));
        QVERIFY(writeAudio(folder.filePath("se_decide_right.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, {low, high}));

        const folderMatches matches = matchFolderFiles(folderFileNames(folder.path()));
        QCOMPARE(matches.matched.size(), std::size_t(3));
        const std::vector<preparedFile> prepared =
            prepareFolderFiles(folder.path(), matches.matched, {}, 0);
        const auto bytesOf = [](const p3tVAG &sound) {
            return QByteArray(reinterpret_cast<const char *>(sound.bytes()), qsizetype(sound.size));
        };
        // In name order: se_cancel, se_cursor, se_decide_right.
        QCOMPARE(prepared[0].sounds.size(), std::size_t(2));
        QCOMPARE(bytesOf(prepared[0].sounds[0]), vag);
        QCOMPARE(bytesOf(prepared[0].sounds[1]), vag);
        QCOMPARE(prepared[1].sounds.size(), std::size_t(2));
        QVERIFY(bytesOf(prepared[1].sounds[0]) != bytesOf(prepared[1].sounds[1]));
        QCOMPARE(prepared[2].sounds.size(), std::size_t(1));
        // The same right channel, under the header's own name (the file's).
        QCOMPARE(bytesOf(prepared[2].sounds[0]).mid(48), bytesOf(prepared[1].sounds[1]).mid(48));
        for (const preparedFile &file : prepared)
            QVERIFY2(file.refusal, file.refusal ? "" : reasonText(file.refusal.error().reason).c_str());
    }

    // A file that cannot be read comes back with its reason and no payload; the questions
    // of the icon panel's intake are named for the files they concern.
    void unreadableFilesAndQuestions() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(writeBytes(folder.filePath("icon_user.png"), "not a picture"));
        QVERIFY(writeBytes(folder.filePath("se_cursor.wav"), "not a sound"));
        QVERIFY(writeBytes(folder.filePath("bg_hd01.jpg"), "no"));
        QVERIFY(writeBytes(folder.filePath("bg_sd01.jpg"), "no"));
        QVERIFY(writeBytes(folder.filePath("se_decide_left.vag"), ""));
        QVERIFY(patternPicture(64, 64, alphaKind::none).save(folder.filePath("icon_game.png")));
        QVERIFY(patternPicture(600, 300, alphaKind::varied).save(folder.filePath("pointer_pen.png")));
        QVERIFY(patternPicture(64, 64, alphaKind::varied).save(folder.filePath("icon_photo.png")));

        const folderMatches matches = matchFolderFiles(folderFileNames(folder.path()));
        QCOMPARE(matches.matched.size(), std::size_t(8));
        const std::vector<preparedFile> prepared = prepareFolderFiles(folder.path(), matches.matched, {}, 0);
        QMap<QString, const preparedFile *> by_name;
        for (const preparedFile &file : prepared)
            by_name[file.match.file] = &file;
        for (const char *name : {"icon_user.png", "se_cursor.wav", "bg_hd01.jpg", "bg_sd01.jpg", "se_decide_left.vag"}) {
            QVERIFY2(!by_name[name]->refusal, name);
            QVERIFY(by_name[name]->gim.empty() && by_name[name]->sounds.empty() && by_name[name]->jpeg.empty());
        }
        QVERIFY(by_name["icon_game.png"]->opaque);
        QVERIFY(!by_name["icon_game.png"]->fit);
        QVERIFY(by_name["pointer_pen.png"]->fit);
        QVERIFY(by_name["pointer_pen.png"]->taken_size.width() < 600);
        const preparedFile &plain = *by_name["icon_photo.png"];
        QVERIFY(plain.refusal && !plain.opaque && !plain.fit);
        QCOMPARE(plain.taken_size, QSize(64, 64));
        QVERIFY(!plain.gim.empty());
    }

    // A link may point out of the folder: it is not read.
    void linksAreLeftOut() {
        QTemporaryDir folder, outside;
        QVERIFY(folder.isValid() && outside.isValid());
        QVERIFY(patternPicture(8, 8, alphaKind::varied).save(outside.filePath("secret.png")));
        QVERIFY(QFile::link(outside.filePath("secret.png"), folder.filePath("icon_user.png")));
        QVERIFY(writeBytes(folder.filePath("icon_game.png"), "x"));
        QCOMPARE(folderFileNames(folder.path()), QStringList{"icon_game.png"});
    }

    // Cancelled before it began, a file comes back without payload or error.
    void cancel() {
        QTemporaryDir folder;
        QVERIFY(patternPicture(64, 64, alphaKind::varied).save(folder.filePath("icon_user.png")));
        const std::atomic<bool> cancelled{true};
        std::atomic<int> done{0};
        const auto prepared = prepareFolderFiles(folder.path(), matchFolderFiles({"icon_user.png"}).matched, {}, 0,
                                                 &done, &cancelled);
        QCOMPARE(done.load(), 1);
        QVERIFY(prepared[0].gim.empty() && prepared[0].refusal);
    }
};

QTEST_GUILESS_MAIN(TestFolderImport)
#include "test_folderImport.moc"
