// SPDX-License-Identifier: MIT
#include "media/folderImport.h"
#include "media/folderNames.h"
#include "tests/media/pictures.h"
#include "tests/sound/audioFiles.h"
#include "tests/support/support.h"
#include "theme/reasons.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {
// Each file as "name -> slot" or "name: reason", matched first, in the order given back.
QStringList outcome(const folderMatches &matches) {
    // The slot is printed by the name it gives itself, so bg_hd02.jpg alone reads as bg02, while
    // bg_hd01.jpg beside its partner reads as bg_hd01.
    QStringList lines;
    for (const folderMatch &match : matches.matched)
        lines << match.file + QStringLiteral(" -> ") + QString::fromStdString(match.slot.name());
    // The refused files follow in their own order, so a single list comparison checks the choice
    // of slots, the wording of the reasons and the order of both groups.
    for (const folderMismatch &miss : matches.unmatched)
        lines << miss.file + QStringLiteral(": ") + miss.reason;
    return lines;
}

bool writeBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    // A short write counts as a failure. The file is flushed and closed when the function returns,
    // so a reader that opens it afterwards finds the bytes.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
}  // namespace

// How the files of a folder are sorted into the slots a theme has.
class TestFolderImport : public QObject {
    Q_OBJECT

private slots:
    // The expected lines are in name order with case ignored, not in the order the files are
    // given: ICON_User.PNG comes after authoricon.jpg and before pointer_arrow.webp.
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
        // One side is enough to push out the effect's own file. Here the left side stays without a
        // sound, although se_cancel.wav could have filled it.
        QTest::newRow("an effect's own file yields to its sides")
            << QStringList{"se_cancel.wav", "se_cancel_right.vag"}
            << QStringList{"se_cancel_right.vag -> se_cancel_right",
                           "se_cancel.wav: the effect's sides have files of their own"};
        // Three cases in one folder: pair 1 has both sides, pair 2 has its HD side alone and so
        // becomes the whole slot bg02, and in pair 3 BG03.png already covers both sides, which
        // leaves nothing for bg_sd03.jpg.
        QTest::newRow("a background picture alone gives its pair both")
            << QStringList{"bg_hd01.jpg", "bg_sd01.jpg", "bg_hd02.jpg", "BG03.png", "bg_sd03.jpg"}
            << QStringList{"BG03.png -> bg03", "bg_hd01.jpg -> bg_hd01", "bg_hd02.jpg -> bg02",
                           "bg_sd01.jpg -> bg_sd01", "bg_sd03.jpg: BG03.png fills this slot already"};
        // The names file is refused with a reason of its own instead of being reported as a
        // misnamed picture.
        QTest::newRow("the folder's kept names are no media")
            << QStringList{"p3t-names.json", "icon_user.png"}
            << QStringList{"icon_user.png -> icon_user", "p3t-names.json: the slots chosen for this folder's files"};
        // The question is added to the reason when some slot's name is near enough; holiday.png is
        // near none and gets the bare reason.
        QTest::newRow("unknown names with a suggestion")
            << QStringList{"icon_usr.png", "pointr_hand.png", "holiday.png"}
            << QStringList{"holiday.png: its name is no slot's name",
                           "icon_usr.png: its name is no slot's name: did you mean icon_user?",
                           "pointr_hand.png: its name is no slot's name: did you mean pointer_hand?"};
        // The list puts icon_game.png first, yet ICON_GAME.jpg wins: with case ignored, ".jpg"
        // sorts before ".png". The result therefore does not depend on the order a folder is
        // listed in.
        QTest::newRow("two files for one slot")
            << QStringList{"icon_game.png", "ICON_GAME.jpg"}
            << QStringList{"ICON_GAME.jpg -> icon_game", "icon_game.png: ICON_GAME.jpg fills this slot already"};
        // The hidden file appears in neither group, as it is dropped without a reason, while the
        // other leftovers of an export are each explained.
        QTest::newRow("what an export writes beside its media")
            << QStringList{"theme.json", "preview.png", "icon_user.gim", "icon_user.png", ".hidden.png"}
            << QStringList{"icon_user.png -> icon_user",
                           "icon_user.gim: a GIM that an export keeps beside its picture; the picture is imported",
                           "preview.png: the preview picture is drawn when the theme is saved",
                           "theme.json: the folder's manifest (File > Open Theme Folder reads it)"};
        // A pair's number needs at least two digits, so bg_hd100 is a slot's name and bg_hd1 is
        // not; it would be written bg_hd01.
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
        QTest::newRow("a letter left out") << "icon_usr"
                                           << "icon_user";
        // Two neighbouring letters exchanged amount to two replaced letters, n for o and o for n,
        // so the search has to reach further than a single slip.
        QTest::newRow("letters swapped") << "icno_game"
                                         << "icon_game";
        QTest::newRow("a side misspelt") << "se_cursor_lefft"
                                         << "se_cursor_left";
        QTest::newRow("far from every name") << "wallpaper"
                                             << "";
        QTest::newRow("a slot's own name") << "icon_user"
                                           << "";
    }
    void suggestions() {
        QFETCH(QString, name);
        QFETCH(QString, suggestion);
        // The slot's name comes back as a std::string and is compared as text.
        QCOMPARE(QString::fromStdString(closestSlotName(name.toStdString())), suggestion);
    }

    // The names kept for a folder are untrusted: only plain names inside the folder and
    // slots that an import knows are taken, in the slots' own spelling.
    void keptNames_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("expected");
        // The slot is put in its own spelling, BG01 becoming bg01, while the file keeps its case
        // as Wall.JPG. Wall.JPG comes back first although it is written second, since a capital W
        // sorts before a small m.
        QTest::newRow("plain names") << QByteArray(R"({"names": {"music.png": "icon_music", "Wall.JPG": "BG01"}})")
                                     << QStringList{"Wall.JPG=bg01", "music.png=icon_music"};
        // These keys climb out of the folder, go below it, start at the root, name a hidden file
        // or hold a backslash (the doubled one is JSON's escape for one). The slots beside them
        // are valid, so it is the key that has each entry dropped.
        QTest::newRow("names out of the folder")
            << QByteArray(R"({"names": {"../x.png": "icon_music", "a/b.png": "icon_user", "/etc/x": "icon_game",
                                         ".hidden.png": "icon_tv", "c\\d.png": "icon_friend", "": "icon_photo"}})")
            << QStringList{};
        // Here the file names are acceptable and the values are not: an unknown slot, a number and
        // an array. An entry of the wrong type is passed over without an error.
        QTest::newRow("no slot's name, or no name")
            << QByteArray(R"({"names": {"a.png": "icon_nothing", "b.png": 3, "c.png": ["icon_user"], "d.png": ""}})")
            << QStringList{};
        QTest::newRow("not an object") << QByteArray(R"(["music.png", "icon_music"])") << QStringList{};
        // Bytes that do not parse give no names at all, the same answer as a document of the wrong
        // shape, so a damaged names file does not stop an import.
        QTest::newRow("not JSON") << QByteArray("\xff\xfe{") << QStringList{};
        // The filler alone is as long as the bound, and the JSON around it takes the document past
        // it. The entry for a.png would be valid by itself, so an empty result shows that the
        // whole document is refused, not cut at the bound.
        QTest::newRow("beyond the bound") << QByteArray(R"({"names": {"a.png": "icon_user", "x": ")") +
                                                 QByteArray(largestFolderNames, 'x') + QByteArray(R"("}})")
                                          << QStringList{};
    }
    void keptNames() {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, expected);
        QStringList taken;
        // The pairs are taken in the order the parser gives them, which makes that order part of
        // what is compared.
        for (const auto &[file, slot] : parseFolderNames(json))
            taken << file + "=" + QString::fromStdString(slot);
        QCOMPARE(taken, expected);
    }

    // Kept names take a file to its slot ahead of its own name, and come back as written.
    void keptNamesMatch() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // icon_user.png is a slot's name already, and sending it to icon_friend shows that the
        // kept choice wins over the file's own name.
        const folderNames names{{"music.png", "icon_music"}, {"icon_user.png", "icon_friend"}};
        QVERIFY(writeFolderNames(folder.path(), names));
        QCOMPARE(readFolderNames(folder.path()), names);
        // click.wav has neither a kept entry nor a slot's name, so it stays unmatched beside the
        // names file itself.
        const folderMatches matches =
            matchFolderFiles({"music.png", "icon_user.png", "click.wav", "p3t-names.json"}, names);
        QCOMPARE(outcome(matches), (QStringList{"icon_user.png -> icon_friend", "music.png -> icon_music",
                                                "click.wav: its name is no slot's name",
                                                "p3t-names.json: the slots chosen for this folder's files"}));
        // The indexes follow the order just compared: entry 0 is click.wav, which the user may
        // still give a slot, and entry 1 is the names file, which is no media and may not be given
        // one.
        QVERIFY(matches.unmatched[0].assignable);
        QVERIFY(!matches.unmatched[1].assignable);
        // A kept file that is a link is not read.
        QVERIFY(QFile::remove(folder.filePath("p3t-names.json")));
        // The file behind the link is valid and holds the same names, so an empty answer can come
        // only from the link being refused. The plain file had to be removed first, because a link
        // cannot be made where a file already stands.
        QTemporaryDir outside;
        QVERIFY(writeFolderNames(outside.path(), names));
        QVERIFY(QFile::link(outside.filePath("p3t-names.json"), folder.filePath("p3t-names.json")));
        QCOMPARE(readFolderNames(folder.path()), folderNames());
    }

    // The slots a file of the maker's own name is offered, of its kind, the nearest first.
    void choices_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("kind");
        QTest::newRow("a picture") << "music.png"
                                   << "icon_music"
                                   << "picture";
        // The nearest slot is found across a capital, a plural ending and the missing icon_
        // prefix.
        QTest::newRow("a plural") << "Photos.webp"
                                  << "icon_photo"
                                  << "picture";
        QTest::newRow("a sound") << "decide.wav"
                                 << "se_decide"
                                 << "sound";
        // The extension decides the kind here: a .cur file is offered pointers and nothing else.
        QTest::newRow("a pointer file") << "hand.cur"
                                        << "pointer_hand"
                                        << "pointer";
    }
    void choices() {
        QFETCH(QString, file);
        QFETCH(QString, first);
        QFETCH(QString, kind);
        const std::vector<std::string> offered = slotChoices(file);
        // This check comes before front(), which must not be called on an empty vector.
        QVERIFY(!offered.empty());
        QCOMPARE(QString::fromStdString(offered.front()), first);
        for (const std::string &name : offered) {
            // An offered name has to be one that slotNamed knows, since the result is used at once
            // to learn the slot's kind.
            const folderSlot slot = *slotNamed(name);
            // Kinds other than sound and pointer, backgrounds included, are counted as pictures.
            const QString of = slot.kind == folderSlot::slotKind::sound     ? "sound"
                               : slot.kind == folderSlot::slotKind::pointer ? "pointer"
                                                                            : "picture";
            // A picture may also be offered a pointer slot, because a pointer can be made from a
            // picture. That one mix is let through; a sound file must get sounds alone, and a
            // pointer file pointers alone.
            if (kind != "picture" || of != "pointer")
                QCOMPARE(of, kind);
        }
    }

    // A background picture of another size, or alone, is cut centred as Add Background
    // from Picture cuts it; a JPEG of its side's size is kept as its bytes.
    void backgroundCut_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("cut");
        QTest::addColumn<bool>("whole");
        // An invalid QSize stands for "the size of its own side", which is the one case where
        // nothing has to be cut.
        QTest::newRow("a pair of their sizes")
            << QStringList{"bg_hd01.jpg", "bg_sd01.jpg"} << QSize() << false << false;
        QTest::newRow("a square photo alone") << QStringList{"bg_hd02.jpg"} << QSize(2048, 2048) << true << true;
        // bg01.png names the pair and not a side, so the one picture has to yield both sizes.
        QTest::newRow("one picture for the pair") << QStringList{"bg01.png"} << QSize(800, 300) << true << true;
        // Both files are cut, but neither is whole: each still fills just its own side.
        QTest::newRow("a pair of other sizes")
            << QStringList{"bg_hd01.jpg", "bg_sd01.jpg"} << QSize(1000, 1000) << true << false;
    }
    void backgroundCut() {
        QFETCH(QStringList, files);
        QFETCH(QSize, size);
        QFETCH(bool, cut);
        QFETCH(bool, whole);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        for (const QString &file : files) {
            // With no size given, a file with "hd" in its name is drawn at the HD size and another
            // at the SD size.
            const QSize own = size.isValid() ? size : file.contains("hd") ? background_hd_size : background_sd_size;
            QVERIFY(patternPicture(own.width(), own.height(), alphaKind::none).save(folder.filePath(file)));
        }
        const folderMatches matches = matchFolderFiles(folderFileNames(folder.path()));
        // The count is checked first, because a file left unmatched would otherwise just be
        // missing from the loop below and its checks would be skipped in silence.
        QCOMPARE(matches.matched.size(), std::size_t(files.size()));
        const std::vector<preparedFile> prepared = prepareFolderFiles(folder.path(), matches.matched, {}, 0);
        // The image is decoded from the JPEG's own memory without a copy. That is enough here, as
        // the decoding ends before the lambda returns.
        const auto sizeOf = [](const p3tJPEG &jpeg) {
            return QImage::fromData(
                       QByteArray::fromRawData(reinterpret_cast<const char *>(jpeg.bytes()), qsizetype(jpeg.size)),
                       "JPG")
                .size();
        };
        for (const preparedFile &file : prepared) {
            // The status reads true when the file was taken, in spite of the field's name. error()
            // is therefore asked for only when it is false.
            QVERIFY2(file.refusal, file.refusal ? "" : reasonText(file.refusal.error().reason).c_str());
            QCOMPARE(file.cut, cut);
            QCOMPARE(file.match.slot.whole, whole);
            // The condition groups as (whole or hd): for a whole slot this field holds the HD
            // picture, and the SD one is in sd_jpeg.
            QCOMPARE(sizeOf(file.jpeg), whole || file.match.slot.hd ? background_hd_size : background_sd_size);
            QCOMPARE(file.sd_jpeg.empty(), !whole);
            if (whole)
                QCOMPARE(sizeOf(file.sd_jpeg), background_sd_size);
            // A cut file reports the areas it was cut to, and they must equal the default ones
            // worked out from the size of the original.
            if (cut) {
                QCOMPARE(file.crops.hd, defaultCrops(file.original).hd);
                QCOMPARE(file.crops.sd, defaultCrops(file.original).sd);
            } else {
                // An uncut JPEG has exactly the length of the file on disk, as it would hardly
                // have after being encoded again.
                QCOMPARE(file.jpeg.size, std::uint32_t(QFileInfo(folder.filePath(file.match.file)).size()));
            }
        }
    }

    // Sounds: a VAG as it is (on both sides when named after the effect alone), a stereo
    // file's channels on both sides, a side taking its own channel.
    void sounds() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The mark and 60 filler bytes make a 64-byte file. It has to come back byte for byte, on
        // both sides.
        const QByteArray vag = QByteArray("VAGp") + QByteArray(60, '\x01');
        QVERIFY(writeBytes(folder.filePath("se_cancel.vag"), vag));
        // The two channels carry different tones, so a swapped, mixed or doubled channel shows up
        // as different bytes.
        const pcmSamples low = sine(4410, 220, 8000, 44100), high = sine(4410, 3000, 8000, 44100);
        QVERIFY(writeAudio(folder.filePath("se_cursor.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, {low, high}));
        // This file is named for the right side but holds both channels, so the import has to
        // choose the second one.
        QVERIFY(
            writeAudio(folder.filePath("se_decide_right.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, {low, high}));

        const folderMatches matches = matchFolderFiles(folderFileNames(folder.path()));
        QCOMPARE(matches.matched.size(), std::size_t(3));
        const std::vector<preparedFile> prepared = prepareFolderFiles(folder.path(), matches.matched, {}, 0);
        const auto bytesOf = [](const p3tVAG &sound) {
            return QByteArray(reinterpret_cast<const char *>(sound.bytes()), qsizetype(sound.size));
        };
        // In name order: se_cancel, se_cursor, se_decide_right.
        QCOMPARE(prepared[0].sounds.size(), std::size_t(2));
        QCOMPARE(bytesOf(prepared[0].sounds[0]), vag);
        QCOMPARE(bytesOf(prepared[0].sounds[1]), vag);
        QCOMPARE(prepared[1].sounds.size(), std::size_t(2));
        // Equal bytes here would mean that the stereo file had been mixed down or one channel used
        // twice.
        QVERIFY(bytesOf(prepared[1].sounds[0]) != bytesOf(prepared[1].sounds[1]));
        // A file named for one side gives one sound. It is compared from byte 48 on, past the
        // header, because the header carries the file's name and that differs.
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
        // With both sides of the pair present, each bad JPEG is prepared for its own side, and
        // each must be refused by itself.
        QVERIFY(writeBytes(folder.filePath("bg_sd01.jpg"), "no"));
        QVERIFY(writeBytes(folder.filePath("se_decide_left.vag"), ""));
        QVERIFY(patternPicture(64, 64, alphaKind::none).save(folder.filePath("icon_game.png")));
        // At 600x300 this picture is too large for a pointer, so it is taken with a question about
        // its size and not refused.
        QVERIFY(patternPicture(600, 300, alphaKind::varied).save(folder.filePath("pointer_pen.png")));
        QVERIFY(patternPicture(64, 64, alphaKind::varied).save(folder.filePath("icon_photo.png")));

        const folderMatches matches = matchFolderFiles(folderFileNames(folder.path()));
        // All eight files match, since matching goes by name alone; bad contents come to light
        // when the files are prepared.
        QCOMPARE(matches.matched.size(), std::size_t(8));
        const std::vector<preparedFile> prepared = prepareFolderFiles(folder.path(), matches.matched, {}, 0);
        // The map holds pointers into the prepared vector, which is const and outlives it, so they
        // stay valid.
        QMap<QString, const preparedFile *> by_name;
        for (const preparedFile &file : prepared)
            by_name[file.match.file] = &file;
        for (const char *name :
             {"icon_user.png", "se_cursor.wav", "bg_hd01.jpg", "bg_sd01.jpg", "se_decide_left.vag"}) {
            // A false status means the file was refused. The file's name is the message, so a
            // failure tells which of the five it was.
            QVERIFY2(!by_name[name]->refusal, name);
            QVERIFY(by_name[name]->gim.empty() && by_name[name]->sounds.empty() && by_name[name]->jpeg.empty());
        }
        // An opaque picture is a matter for a question, not a refusal, and at 64x64 it needs no
        // scaling.
        QVERIFY(by_name["icon_game.png"]->opaque);
        QVERIFY(!by_name["icon_game.png"]->fit);
        QVERIFY(by_name["pointer_pen.png"]->fit);
        QVERIFY(by_name["pointer_pen.png"]->taken_size.width() < 600);
        // The picture that needs nothing: taken, no question raised, its size kept and its GIM
        // filled. It shows that the flags above are not set for every file.
        const preparedFile &plain = *by_name["icon_photo.png"];
        QVERIFY(plain.refusal && !plain.opaque && !plain.fit);
        QCOMPARE(plain.taken_size, QSize(64, 64));
        QVERIFY(!plain.gim.empty());
    }

    // A link may point out of the folder: it is not read.
    void linksAreLeftOut() {
        QTemporaryDir folder, outside;
        QVERIFY(folder.isValid() && outside.isValid());
        // The linked picture is a good one with a good slot name, so only the link can be the
        // reason it is left out.
        QVERIFY(patternPicture(8, 8, alphaKind::varied).save(outside.filePath("secret.png")));
        QVERIFY(QFile::link(outside.filePath("secret.png"), folder.filePath("icon_user.png")));
        // One byte is no picture, yet the file is listed: the listing does not look at contents.
        QVERIFY(writeBytes(folder.filePath("icon_game.png"), "x"));
        QCOMPARE(folderFileNames(folder.path()), QStringList{"icon_game.png"});
        // What was left out is named, each with why.
        QVERIFY(QFile::link(folder.filePath("loop-b.png"), folder.filePath("loop-a.png")));
        // A link can be made before its target exists, which is what lets the second one close the
        // loop.
        QVERIFY(QFile::link(folder.filePath("loop-a.png"), folder.filePath("loop-b.png")));
        // Opening a pipe to read waits for a writer, so the pipe has to be told apart by its file
        // type before anything opens it.
        QCOMPARE(mkfifo(QFile::encodeName(folder.filePath("icon_tv.png")).constData(), 0600), 0);
        // The reasons come in name order, and a loop is named apart from an ordinary link.
        // icon_game.png is absent, since it was listed as a file to import.
        QCOMPARE(folderSkippedFiles(folder.path()),
                 (QStringList{"icon_tv.png: not a plain file (a pipe, a socket or a device)",
                              "icon_user.png: a symbolic link, which an import does not follow",
                              "loop-a.png: its symbolic links lead round in a loop",
                              "loop-b.png: its symbolic links lead round in a loop"}));
    }

    // Cancelled before it began, a file comes back without payload or error.
    void cancel() {
        QTemporaryDir folder;
        QVERIFY(patternPicture(64, 64, alphaKind::varied).save(folder.filePath("icon_user.png")));
        // The flag is set before the call, so the outcome does not depend on how far a worker had
        // got.
        const std::atomic<bool> cancelled{true};
        std::atomic<int> done{0};
        const auto prepared =
            prepareFolderFiles(folder.path(), matchFolderFiles({"icon_user.png"}).matched, {}, 0, &done, &cancelled);
        // A cancelled file is still counted as done, so a progress count reaches its total after a
        // cancel too.
        QCOMPARE(done.load(), 1);
        // The status stays true although nothing was made: a caller tells a cancelled file by its
        // empty payload, not by an error.
        QVERIFY(prepared[0].gim.empty() && prepared[0].refusal);
    }
};

// The main function without a GUI is enough, because QImage works without a screen or a window
// system.
QTEST_GUILESS_MAIN(TestFolderImport)
#include "test_folderImport.moc"
