// SPDX-License-Identifier: MIT
#include "editor/RenderView.h"
#include "editor/session.h"
#include "editor/soundPlayer.h"
#include "editor/themeEditor.h"
#include "panels/soundWindow.h"
#include "panels/waveformView.h"
#include "sound/vag.h"
#include "tests/panels/windowSupport.h"
#include "tests/sound/audioFiles.h"
#include "tests/support/support.h"

#include <QAbstractButton>
#include <QAudioDevice>
#include <QComboBox>
#include <QLabel>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <memory>

namespace {
// The size fields in tag order.
const QStringList field_names = {
    "se_option_menu_left", "se_option_menu_right", "se_system_ok_left", "se_system_ok_right", "se_cancel_left",
    "se_cancel_right",     "se_cursor_left",       "se_cursor_right",   "se_decide_left",     "se_decide_right"};
// Shown when a file's length does not fit the 32-bit size field; the 4 GB row below expects
// exactly this text.
const QString memory_message = "Not enough memory to load VAG into theme";

byteVector fileBytes(const QString &path) { return readBytes(path.toStdString()); }

// Nothing is checked here: whatever the decoder objects to ends up in `sound.problems`, so a test
// that needs a faultless sound has to look at that list itself.
vagSound decoded(const p3tVAG &vag) {
    vagSound sound;
    decodeVAG(vag.bytes(), vag.size, sound);
    return sound;
}

// The played samples of a sound encoded from `count` samples: after the priming frame.
pcmSamples played(const vagSound &sound, std::size_t count) {
    // A VAG frame decodes to 28 samples and the encoder puts one such frame ahead of the sound.
    // For a count of 4800 this takes samples 28 to 4827 and drops the padding after them. The
    // sound must hold at least 28 + count samples, as the range is not checked.
    return pcmSamples(sound.samples.begin() + 28, sound.samples.begin() + 28 + std::ptrdiff_t(count));
}
}  // namespace

// The sound panel and its commands, driven through the view with scripted choosers.
class TestSounds : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    // Parent of the view, and the only owner here: `view` and `editor` are plain pointers that are
    // valid from init() until cleanup() resets this one.
    std::unique_ptr<QWidget> host;
    RenderView *view = nullptr;
    themeEditor *editor = nullptr;

    // Looked up by object name at each call, so it needs a living view; findChild gives null where
    // there is no such child, and the callers use the result unchecked.
    soundWindow *panel() const { return view->findChild<soundWindow *>("sound_window"); }

    // A file of `size` bytes that are anything but a VAG, to show they are kept as they are.
    QString soundFile(const QString &name, std::uint32_t size, std::uint32_t seed) {
        // An empty string stands for a failed write. load() turns it into an empty chooser answer,
        // so the test then fails on its comparison of the theme and not on a half-written file.
        const QString path = folder.filePath(name + ".vag");
        return writeBytes(path.toStdString(), toBytes(patternPayload(size, seed))) ? path : QString();
    }

    // Loads `path` into the side `tag` and returns the error panels shown.
    QStringList load(int tag, const QString &path) {
        // Made anew for each load, so the errors returned belong to this load alone and those of
        // an earlier one cannot leak in.
        scriptedPlatform dialogs;
        dialogs.answers.push_back(path.isEmpty() ? QStringList() : QStringList{path});
        editor->loadSoundEffect(tag);
        return dialogs.errors;
    }

    // The texts come in the order of `field_names`, so the position in the list is the tag. Each
    // name must match a label of the panel, because the pointer is used unchecked.
    QStringList fields() const {
        QStringList texts;
        for (const QString &name : field_names)
            texts << panel()->findChild<QLabel *>(name)->text();
        return texts;
    }

    // "0 bytes" everywhere but the given fields.
    static QStringList fieldsWith(std::initializer_list<std::pair<int, QString>> shown) {
        // Starts with ten times "0 bytes" and overwrites by tag: {{5, "1.50 KiB"}} changes only
        // the sixth text, the right side of se_cancel. Comparing the whole list also catches a
        // change in a field that should have stayed as it was.
        QStringList texts(field_names.size(), QStringLiteral("0 bytes"));
        for (const auto &[tag, text] : shown)
            texts[tag] = text;
        return texts;
    }

    // Puts a text in every size field that no refresh would produce, so a later match with
    // fieldsWith() proves that the fields were really written again.
    void spoilFields() {
        for (const QString &name : field_names)
            panel()->findChild<QLabel *>(name)->setText(QStringLiteral("stale"));
    }

private slots:
    void initTestCase() { QVERIFY(folder.isValid()); }

    // The theme and its iterators are globals shared by all tests. The iterators point into the
    // theme's list of effects, so they are dropped before the list is emptied; the other way round
    // they would dangle for a moment. The widgets are built last, over an empty theme.
    void init() {
        clearIterators();
        theme.clear();
        host = std::make_unique<QWidget>();
        view = new RenderView(host.get());
        editor = new themeEditor(view);
    }

    void cleanup() {
        // The widgets go first, while the theme they show still exists, then the iterators, then
        // the elements those point to.
        host.reset();
        clearIterators();
        theme.clear();
    }

    // Each side's Load and Clear buttons in the real panel reach that side and no other.
    void panelButtonsReachTheirSide_data() {
        QTest::addColumn<int>("tag");
        QTest::addColumn<std::string>("id");
        // Spelled out because they cannot be derived from the field names: the labels say
        // "se_option_menu" where the effect's id is "se_optionmenu".
        const char *ids[] = {"se_optionmenu", "se_system_ok", "se_cancel", "se_cursor", "se_decide"};
        // Tags come in pairs: tag / 2 picks the effect, an even tag is its left side and an odd
        // one its right. Tag 7 gives 7 / 2 = 3, "se_cursor", on the right.
        for (int tag = 0; tag < 10; ++tag)
            QTest::newRow(qPrintable(field_names[tag])) << tag << std::string(ids[tag / 2]);
    }
    void panelButtonsReachTheirSide() {
        QFETCH(int, tag);
        QFETCH(std::string, id);
        const QString name = field_names[tag];
        auto *field = panel()->findChild<QLabel *>(name);
        QVERIFY(field);
        auto *load_button = panel()->findChild<QAbstractButton *>("load_" + name);
        auto *clear_button = panel()->findChild<QAbstractButton *>("clear_" + name);
        QVERIFY(load_button && clear_button);

        const QString path = soundFile("side", 2048, std::uint32_t(tag));
        scriptedPlatform dialogs;
        dialogs.answers.push_back({path});
        QStringList after_load, after_clear;
        // Runs while editSound() has the panel open. The texts are only collected here and
        // compared after it returns, since a failed QCOMPARE inside the lambda would leave just
        // the lambda and let the test go on.
        dialogs.panels.push_back([&](QDialog *) {
            load_button->click();
            after_load = fields();
            clear_button->click();
            after_clear = fields();
        });
        editor->editSound();
        QCOMPARE(dialogs.modal_runs, QStringList{"sound_window"});
        QCOMPARE(dialogs.asked, QStringList{"openFile sound"});
        QCOMPARE(after_load, fieldsWith({{tag, "2.00 KiB"}}));
        QCOMPARE(after_clear, fieldsWith({}));
        // Clear empties the side but keeps the effect that Load created, so one element and its
        // bound iterator are still expected after both clicks.
        QCOMPARE(theme.setable.sound_effects.size(), std::size_t(1));
        QCOMPARE(theme.setable.sound_effects.front().id, id);
        // Each slot holds a pointer to member that selects its iterator in `global_iterators`,
        // which lets one line check all five effects; tags 8 and 9 both reach slot 4.
        QVERIFY(global_iterators.*sound_effect_slots[std::size_t(tag / 2)].member);
    }

    // The fields are spoiled before the panel opens and read while it is open, so "0 bytes"
    // everywhere can only come from a refresh made by editSound() before the panel runs.
    void panelOpensWithFreshSizes() {
        spoilFields();
        QStringList shown;
        scriptedPlatform dialogs;
        dialogs.panels.push_back([&](QDialog *) { shown = fields(); });
        editor->editSound();
        QCOMPARE(shown, fieldsWith({}));
        QVERIFY(!panel()->isVisible());
        QCOMPARE(dialogs.stuck, 0);
    }

    // Units step by 1024: 1536 / 1024 gives "1.50 KiB" and 1048576 is 1024 * 1024, "1.00 MiB".
    // Below 1024 the plain count is shown, with "bytes" even for one.
    void loadCreatesTheEffectAndStoresTheFile_data() {
        QTest::addColumn<std::uint32_t>("size");
        QTest::addColumn<QString>("shown");
        QTest::newRow("2 KB") << 2048u << "2.00 KiB";
        QTest::newRow("1.5 KB") << 1536u << "1.50 KiB";
        QTest::newRow("100 bytes") << 100u << "100 bytes";
        QTest::newRow("one byte") << 1u << "1 bytes";
        QTest::newRow("1 MB") << 1048576u << "1.00 MiB";
    }
    void loadCreatesTheEffectAndStoresTheFile() {
        QFETCH(std::uint32_t, size);
        QFETCH(QString, shown);
        const QString path = soundFile("right", size, 7);
        QCOMPARE(load(5, path), QStringList());
        QCOMPARE(theme.setable.sound_effects.size(), std::size_t(1));
        const p3tSoundEffectElement &effect = theme.setable.sound_effects.front();
        QCOMPARE(effect.id, std::string("se_cancel"));
        QCOMPARE(effect.right.size, size);
        QCOMPARE(toBytes(effect.right), fileBytes(path));
        QVERIFY(effect.left.empty());
        QCOMPARE(effect.left.size, 0u);
        QVERIFY(global_iterators.se_cancel_iterator);
        // The first star opens the optional, the second follows the iterator. Comparing addresses
        // shows that it refers to the element in the theme's list and not to an equal one
        // elsewhere.
        QCOMPARE(&**global_iterators.se_cancel_iterator, &effect);
        QCOMPARE(fields(), fieldsWith({{5, shown}}));
    }

    // The second file is shorter than the first, 1024 bytes after 3000, so a tail left over from
    // the old sound would show in the comparison. The left side is loaded first to prove that
    // neither later load touches it.
    void secondLoadReplacesOneSide() {
        const QString first = soundFile("first", 3000, 1);
        const QString second = soundFile("second", 1024, 2);
        const QString left = soundFile("left", 512, 3);
        QCOMPARE(load(0, left), QStringList());
        QCOMPARE(load(1, first), QStringList());
        QCOMPARE(load(1, second), QStringList());
        QCOMPARE(theme.setable.sound_effects.size(), std::size_t(1));
        const p3tSoundEffectElement &effect = theme.setable.sound_effects.front();
        QCOMPARE(effect.id, std::string("se_optionmenu"));
        QCOMPARE(toBytes(effect.left), fileBytes(left));
        QCOMPARE(toBytes(effect.right), fileBytes(second));
        QCOMPARE(fields(), fieldsWith({{0, "512 bytes"}, {1, "1.00 KiB"}}));
    }

    // An effect that came with the theme is edited where it is, not added again.
    void loadUsesTheBoundEffect() {
        theme.setable.sound_effects.push_back({"se_cursor", patternPayload(4096, 4), p3tVAG()});
        // Has to follow the push_back: binding is what ties the element to its iterator, and the
        // load finds the effect through that.
        bindIterators(theme);
        QCOMPARE(load(7, soundFile("cursor", 100, 5)), QStringList());
        QCOMPARE(theme.setable.sound_effects.size(), std::size_t(1));
        QCOMPARE(fields(), fieldsWith({{6, "4.00 KiB"}, {7, "100 bytes"}}));
    }

    // An effect with two empty sides remains in the theme with its id and its iterator, so a later
    // load can fill it again without adding a second one.
    void clearingBothSidesKeepsTheEffect() {
        QCOMPARE(load(8, soundFile("a", 2048, 1)), QStringList());
        QCOMPARE(load(9, soundFile("b", 1024, 2)), QStringList());
        editor->clearSoundEffect(8);
        QCOMPARE(fields(), fieldsWith({{9, "1.00 KiB"}}));
        editor->clearSoundEffect(9);
        QCOMPARE(theme.setable.sound_effects.size(), std::size_t(1));
        const p3tSoundEffectElement &effect = theme.setable.sound_effects.front();
        QCOMPARE(effect.id, std::string("se_decide"));
        QVERIFY(effect.left.empty() && effect.right.empty());
        QCOMPARE(effect.left.size + effect.right.size, 0u);
        QVERIFY(global_iterators.se_decide_iterator);
        QCOMPARE(fields(), fieldsWith({}));
    }

    // With no se_system_ok in the theme, clearing its left side must not create one. The fields
    // are still refreshed, which the spoiled texts make visible.
    void clearingAMissingEffectCreatesNothing() {
        spoilFields();
        editor->clearSoundEffect(2);
        QVERIFY(theme.setable.sound_effects.empty());
        QVERIFY(!global_iterators.se_system_ok_iterator);
        QCOMPARE(fields(), fieldsWith({}));
    }

    // A refused file leaves the side as it was, with its old bytes.
    void refusedFileChangesNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("sparse");  // a file beyond the 32-bit size field
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "gone.vag" << false << "Could not read the sound file gone.vag";
        QTest::newRow("a folder") << "folder.vag" << false << "Could not read the sound file folder.vag";
        QTest::newRow("4 GB") << "huge.vag" << true << memory_message;
    }
    void refusedFileChangesNothing() {
        QFETCH(QString, name);
        QFETCH(bool, sparse);
        QFETCH(QString, message);
        const QString path = folder.filePath(name);
        if (name == "folder.vag")
            QVERIFY(QDir(folder.path()).mkpath(name));
        if (sparse) {
            // 1 << 32 is 4294967296, one more than a 32-bit size can hold. Resizing lets the file
            // system leave the content unallocated where it supports that; elsewhere the test is
            // skipped. The cast comes before the shift because an int cannot be shifted by 32.
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || !file.resize(qint64(1) << 32))
                QSKIP("no room for a sparse 4 GB file here");
        }
        const QString kept = soundFile("kept", 1536, 9);
        // Tag 4 is filled first so that the refused file meets both cases: a side with a sound to
        // keep, and tag 5, the empty side of the same effect.
        QCOMPARE(load(4, kept), QStringList());
        QCOMPARE(load(4, path), QStringList{message});
        QCOMPARE(load(5, path), QStringList{message});
        QFile::remove(path);
        QCOMPARE(theme.setable.sound_effects.size(), std::size_t(1));
        QCOMPARE(toBytes(theme.setable.sound_effects.front().left), fileBytes(kept));
        QVERIFY(theme.setable.sound_effects.front().right.empty());
        QCOMPARE(fields(), fieldsWith({{4, "1.50 KiB"}}));
    }

    // No answer is queued, which the chooser treats as cancelled. It must have been asked once,
    // and the cancel must bring neither an error nor an empty effect.
    void cancelledChooserChangesNothing() {
        scriptedPlatform dialogs;
        editor->loadSoundEffect(3);
        QCOMPARE(dialogs.asked, QStringList{"openFile sound"});
        QCOMPARE(dialogs.errors, QStringList());
        QVERIFY(theme.setable.sound_effects.empty());
        QVERIFY(!global_iterators.se_system_ok_iterator);
    }

    // Valid tags run from 0 to 9, so -1 and 10 are the nearest values outside on either end.
    void tagsOutsideTheTableDoNothing_data() {
        QTest::addColumn<int>("tag");
        QTest::newRow("-1") << -1;
        QTest::newRow("10") << 10;
        QTest::newRow("large") << (1 << 20);
    }
    void tagsOutsideTheTableDoNothing() {
        QFETCH(int, tag);
        QCOMPARE(load(5, soundFile("kept", 2048, 1)), QStringList());
        scriptedPlatform dialogs;
        // An answer is ready although none should be taken: if a wrong tag did open the chooser,
        // `asked` would no longer be empty and the file could reach the theme.
        dialogs.answers.push_back({soundFile("other", 100, 2)});
        editor->loadSoundEffect(tag);
        editor->clearSoundEffect(tag);
        QCOMPARE(dialogs.asked, QStringList());
        QCOMPARE(theme.setable.sound_effects.size(), std::size_t(1));
        QCOMPARE(theme.setable.sound_effects.front().right.size, 2048u);
    }

    // An audio file is made into a VAG at its own rate; a mono one fills only its side,
    // and the panel shows its length and waveform.
    void monoAudioFillsItsSide() {
        // 4800 samples at 48000 Hz last 0.10 s, the length expected below. The amplitude of 12000
        // is about 0.37 of full scale (12000 / 32768), which is why the highest peak has to lie
        // between 0.3 and 0.4.
        const pcmSamples tone = sine(4800, 440, 12000, 48000);
        const QString path = folder.filePath("tone.wav");
        QVERIFY(writeAudio(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 48000, {tone}));
        QCOMPARE(load(3, path), QStringList());
        const p3tSoundEffectElement &effect = theme.setable.sound_effects.front();
        QCOMPARE(effect.id, std::string("se_system_ok"));
        QVERIFY(effect.left.empty());
        const vagSound sound = decoded(effect.right);
        QVERIFY(sound.problems.empty());
        QCOMPARE(sound.header.sample_rate, 48000u);
        // VAG is lossy, so the samples are compared by signal-to-noise ratio and not for equality.
        QVERIFY(snrDecibels(tone, played(sound, tone.size())) > 35);
        QCOMPARE(panel()->findChild<QLabel *>("duration_se_system_ok_right")->text(), QString("0.10 s"));
        QCOMPARE(panel()->findChild<QLabel *>("duration_se_system_ok_left")->text(), QString("-"));
        const auto &peaks = panel()->waveform(3)->peaks();
        QCOMPARE(int(peaks.size()), waveformView::columns);
        const auto loudest =
            std::max_element(peaks.begin(), peaks.end(), [](auto a, auto b) { return a.second < b.second; });
        QVERIFY(loudest->second > 0.3f && loudest->second < 0.4f);
        QVERIFY(panel()->waveform(2)->peaks().empty());
    }

    // A stereo file loaded into either side of an effect fills both: left channel to the
    // left sound, right channel to the right one; the other effects stay as they were.
    void stereoAudioFillsBothSides_data() {
        QTest::addColumn<int>("tag");
        QTest::newRow("loaded on the left") << 4;
        QTest::newRow("loaded on the right") << 5;
    }
    void stereoAudioFillsBothSides() {
        QFETCH(int, tag);
        // The channels differ in pitch and loudness, so swapped or mixed channels would fail the
        // noise check on either side.
        const pcmSamples left = sine(4410, 300, 10000, 44100);
        const pcmSamples right = sine(4410, 900, 6000, 44100);
        const QString path = folder.filePath("pair.wav");
        QVERIFY(writeAudio(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, {left, right}));
        // Puts se_optionmenu into the theme first. The stereo load then appends se_cancel, which
        // makes it back(), while front() shows whether another effect was disturbed.
        QCOMPARE(load(0, soundFile("kept", 512, 1)), QStringList());
        QCOMPARE(load(tag, path), QStringList());
        QCOMPARE(theme.setable.sound_effects.size(), std::size_t(2));
        const p3tSoundEffectElement &effect = theme.setable.sound_effects.back();
        QCOMPARE(effect.id, std::string("se_cancel"));
        const vagSound l = decoded(effect.left);
        const vagSound r = decoded(effect.right);
        QCOMPARE(l.header.sample_rate, 44100u);
        QCOMPARE(r.header.sample_rate, 44100u);
        QVERIFY(snrDecibels(left, played(l, left.size())) > 35);
        QVERIFY(snrDecibels(right, played(r, right.size())) > 35);
        QCOMPARE(theme.setable.sound_effects.front().left.size, 512u);
        const QStringList shown = fields();
        QCOMPARE(shown[4], QLocale().formattedDataSize(effect.left.size));
        QCOMPARE(shown[5], QLocale().formattedDataSize(effect.right.size));
    }

    // The panel's rate resamples audio files; VAG files keep theirs.
    void panelRateResamples() {
        const QString path = folder.filePath("fast.wav");
        // At 96000 Hz the file is above the 48000 Hz that the first load gives it, so a change of
        // rate is already visible before the box is touched.
        QVERIFY(writeAudio(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 96000, {sine(9600, 440, 8000, 96000)}));
        QCOMPARE(load(6, path), QStringList());
        QCOMPARE(decoded(theme.setable.sound_effects.front().left).header.sample_rate, 48000u);
        auto *rate = panel()->findChild<QComboBox *>("audio_rate");
        QVERIFY(rate);
        // The rates are the item data of the box. findData() gives -1 for a rate it does not list,
        // and the check of audioRate() on the next line would then fail.
        rate->setCurrentIndex(rate->findData(22050u));
        QCOMPARE(panel()->audioRate(), 22050u);
        QCOMPARE(load(7, path), QStringList());
        const vagSound sound = decoded(theme.setable.sound_effects.front().right);
        QCOMPARE(sound.header.sample_rate, 22050u);
        // 9600 samples at 96000 Hz are 0.1 s, so 2205 at 22050 Hz. With the priming frame of 28
        // taken off, up to two frames of difference are allowed, as the sound is padded to whole
        // frames: 79 frames hold 2212 samples.
        QVERIFY(std::abs(double(sound.samples.size()) - 2205 - 28) < 56);
    }

    // A file that is no sound leaves the theme alone and says why.
    void unusableAudioChangesNothing() {
        const QString kept = soundFile("kept", 1024, 3);
        QCOMPARE(load(8, kept), QStringList());
        const QString path = folder.filePath("notes.txt");
        QFile notes(path);
        QVERIFY(notes.open(QIODevice::WriteOnly) && notes.write(QByteArray(200, 'x')) > 0);
        // Closed before the load so that the buffered bytes are in the file when it is read.
        notes.close();
        const QStringList errors = load(8, path);
        QCOMPARE(errors.size(), 1);
        // Only the start of the message is fixed; the reason after the colon is left open.
        QVERIFY2(errors[0].startsWith("Could not make a sound of notes.txt: "), qPrintable(errors[0]));
        QCOMPARE(toBytes(theme.setable.sound_effects.front().left), fileBytes(kept));
    }

    // What the length and Play show for no sound, bytes that are no VAG, a damaged VAG and
    // a good one; Play is disabled with a reason wherever nothing can be played, and where
    // an output device exists a good sound plays and its button turns into Stop.
    void lengthAndPlayOfEachKind() {
        byteVector damaged = encodeVAG(pcmSamples(280, 1000), 32000);
        // Frames are 16 bytes long, so taking 8 off leaves the last one incomplete. The 280
        // samples at 32000 Hz last 0.00875 s, shown as "0.01 s" with the mark for damage.
        damaged.resize(damaged.size() - 8);
        const QString damaged_path = folder.filePath("damaged.vag");
        QVERIFY(writeBytes(damaged_path.toStdString(), damaged));
        const QString good_path = folder.filePath("good.vag");
        QVERIFY(writeBytes(good_path.toStdString(), encodeVAG(sine(24000, 440, 9000, 24000), 24000)));
        QCOMPARE(load(0, soundFile("bytes", 300, 5)), QStringList());
        QCOMPARE(load(1, damaged_path), QStringList());
        QCOMPARE(load(2, good_path), QStringList());
        QCOMPARE(toBytes(theme.setable.sound_effects.front().right), damaged);  // kept byte for byte

        auto length = [&](const char *name) { return panel()->findChild<QLabel *>(name); };
        auto play = [&](int tag) { return panel()->findChild<QAbstractButton *>("play_" + field_names[tag]); };
        // Three texts tell the cases apart: "?" for bytes that are no VAG, "-" for an empty side,
        // and a length with "(!)" for a VAG that can be read but has problems.
        QCOMPARE(length("duration_se_option_menu_left")->text(), QString("?"));
        QVERIFY(!play(0)->isEnabled());
        QVERIFY(play(0)->toolTip().contains("no VAG sound"));
        QCOMPARE(length("duration_se_option_menu_right")->text(), QString("0.01 s (!)"));
        QVERIFY2(length("duration_se_option_menu_right")->toolTip().contains("\noffset 0x"),
                 qPrintable(length("duration_se_option_menu_right")->toolTip()));
        QCOMPARE(length("duration_se_system_ok_left")->text(), QString("1.00 s"));
        // 24000 samples need 858 frames of 28, as 857 hold only 23996, and the priming frame makes
        // 859. The length of 1.00 s is that of the 24000 samples.
        QCOMPARE(length("duration_se_system_ok_left")->toolTip(), QString("24000 Hz, 859 frames"));
        QCOMPARE(length("duration_se_cancel_left")->text(), QString("-"));
        QVERIFY(!play(4)->isEnabled());

        // Whether sound can be played depends on the machine the test runs on, so both outcomes
        // are checked. playSoundEffect() is also called directly, past the disabled button, and
        // must leave playingSound() at -1, which means none.
        if (QMediaDevices::defaultAudioOutput().isNull()) {
            QVERIFY(!play(2)->isEnabled());
            QCOMPARE(play(2)->toolTip(), QString("No audio output device was found, so sounds cannot be played."));
            editor->playSoundEffect(2);
            QCOMPARE(editor->playingSound(), -1);
            QVERIFY(!view->findChild<soundPlayer *>()->playing());
        } else {
            QVERIFY(play(2)->isEnabled());
            // The same call starts and stops: a second one for the sound that is playing ends it
            // and gives the button its first text back.
            editor->playSoundEffect(2);
            QCOMPARE(editor->playingSound(), 2);
            QCOMPARE(play(2)->text(), QString("Stop"));
            editor->playSoundEffect(2);
            QCOMPARE(editor->playingSound(), -1);
            QCOMPARE(play(2)->text(), QString("Play"));
            // Played to its end, the sound stops by itself; on the way its waveform marks
            // how far it has come.
            editor->playSoundEffect(2);
            // The QTRY macros keep the event loop running while they wait, which playback needs to
            // move on. A position runs from 0 to 1 while playing and is -1 otherwise, also for
            // sounds that are not the one playing.
            QTRY_VERIFY_WITH_TIMEOUT(panel()->waveform(2)->position() > 0, 5000);
            QVERIFY(panel()->waveform(2)->position() <= 1);
            QCOMPARE(panel()->waveform(1)->position(), -1.0);
            QTRY_COMPARE_WITH_TIMEOUT(editor->playingSound(), -1, 10000);
            QCOMPARE(play(2)->text(), QString("Play"));
            QCOMPARE(panel()->waveform(2)->position(), -1.0);
        }
        QCOMPARE(panel()->waveform(2)->position(), -1.0);
        // Nothing plays what cannot be played.
        editor->playSoundEffect(0);
        editor->playSoundEffect(4);
        QCOMPARE(editor->playingSound(), -1);
    }
};

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(TestSounds)
#include "test_sounds.moc"
