// SPDX-License-Identifier: MIT
#include "sound/audio.h"
#include "sound/vag.h"
#include "tests/cli/fixture.h"
#include "tests/sound/audioFiles.h"
#include "tests/support/support.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Decodes in this process through the library, so what the command wrote is judged without relying
// on its own decode action. The result of decodeVAG is not looked at here; callers check the
// header, problems or samples they need.
vagSound decodedFile(const QString &path) {
    const byteVector bytes = readBytes(path.toStdString());
    vagSound sound;
    decodeVAG(bytes.data(), bytes.size(), sound);
    return sound;
}

// Skips the 28 samples of that frame and drops the padding that fills up the last one, so the
// result lines up sample for sample with the encoder's input. The sound must hold at least 28 +
// count samples, since the iterators are not checked.
pcmSamples played(const vagSound &sound, std::size_t count) {
    // The priming frame comes first.
    return pcmSamples(sound.samples.begin() + 28, sound.samples.begin() + 28 + std::ptrdiff_t(count));
}

byteVector vagBytes(const pcmSamples &samples, std::uint32_t rate) { return encodeVAG(samples, rate); }

// True only when the file opened and took the whole text. Truncate matters where theme.json is
// rewritten, since a shorter text would otherwise leave the tail of the old one. The QFile closes
// on return, so a command run next sees the full contents.
bool writeText(const QString &path, const QByteArray &text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

}  // namespace

// `p3t sound`, and sounds in `p3t build` and `p3t info`.
class TestSound : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    // All tests share this one folder and nothing is cleared between them, so a file stays visible
    // to every later test and data row. Names that a test expects to be absent, such as x.wav and
    // x.vag, must not be written elsewhere.
    QString path(const QString &name) const { return folder.filePath(name); }

private slots:
    void initTestCase() { QVERIFY(folder.isValid()); }

    void encodeMonoThenDecode() {
        const pcmSamples tone = sine(11025, 440, 12000, 22050);
        QVERIFY(writeAudio(path("tone.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, {tone}));
        const cliResult encoded = runCli({"sound", "encode", path("tone.wav"), path("tone.vag")});
        // Compared before the exit code, so that a failing run shows its message in the test log
        // rather than a bare number.
        QCOMPARE(encoded.err, QByteArray());
        QCOMPARE(encoded.exit_code, 0);
        const vagSound sound = decodedFile(path("tone.vag"));
        QVERIFY(sound.problems.empty());
        QCOMPARE(sound.header.sample_rate, 22050u);
        QVERIFY(snrDecibels(tone, played(sound, tone.size())) > 35);

        const cliResult decoded = runCli({"sound", "decode", path("tone.vag"), path("back.wav")});
        QCOMPARE(decoded.err, QByteArray());
        QCOMPARE(decoded.exit_code, 0);
        const p3tResult<audioClip> clip = readAudioFile(path("back.wav").toStdString(), 0);
        QVERIFY(clip);
        QCOMPARE(clip->sample_rate, 22050u);
        QCOMPARE(clip->channels.size(), std::size_t(1));
        // The comparison is exact: the command must write the same samples as the library decodes,
        // with the priming frame and the last frame's padding included.
        QCOMPARE(clip->channels[0], sound.samples);
    }

    // A stereo file makes OUT_left.vag and OUT_right.vag, each of its own channel; --rate
    // resamples.
    void encodeStereoAtARate_data() {
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("stem");
        // Both forms of OUT must lead to the suffixed names: a .vag ending is taken off before
        // _left or _right is added, and a name without one is used whole.
        QTest::newRow("OUT.vag") << "pair.vag"
                                 << "pair";
        QTest::newRow("OUT without .vag") << "other"
                                          << "other";
    }
    void encodeStereoAtARate() {
        QFETCH(QString, out);
        QFETCH(QString, stem);
        const pcmSamples left = sine(9600, 500, 10000, 48000);
        // Silence on the right makes any leak from the left channel show up in the last check.
        const pcmSamples right(9600, 0);
        QVERIFY(writeAudio(path("pair.flac"), SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 48000, {left, right}));
        const cliResult run = runCli({"sound", "encode", "--rate", "24000", path("pair.flac"), path(out)});
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exit_code, 0);
        // With two channels nothing may be written under the name OUT itself.
        QVERIFY(!QFile::exists(path(out)));
        const vagSound l = decodedFile(path(stem + "_left.vag"));
        const vagSound r = decodedFile(path(stem + "_right.vag"));
        QCOMPARE(l.header.sample_rate, 24000u);
        QCOMPARE(r.header.sample_rate, 24000u);
        // 9600 samples at 48000 Hz last 0.2 s, which is 4800 samples at 24000 Hz. The comparison
        // leaves out 240 samples (10 ms) at each end, where a resampling filter has no neighbours
        // on one side.
        const pcmSamples expected = sine(4800, 500, 10000, 24000);
        QVERIFY(snrDecibels(pcmSamples(expected.begin() + 240, expected.end() - 240),
                            pcmSamples(l.samples.begin() + 28 + 240, l.samples.begin() + 28 + 4800 - 240)) > 30);
        // Runs over every decoded sample, priming and padding included. The bound of 64 leaves
        // room for small coding noise, while the left tone peaks at 10000. The sample is promoted
        // to int before std::abs, so -32768 has a valid result too.
        for (std::int16_t sample : r.samples)
            QVERIFY(std::abs(sample) < 64);
    }

    // The forms of --rate that the command line has always taken, handed to p3t-sound as given.
    void rateForms_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("last");  // the options follow the arguments
        QTest::newRow("--rate=HZ") << QStringList{"--rate=24000"} << false;
        QTest::newRow("--rate HZ after the arguments") << QStringList{"--rate", "24000"} << true;
        QTest::newRow("with a plus sign") << QStringList{"--rate=+24000"} << false;
        QTest::newRow("spaces around") << QStringList{"--rate= 24000 "} << false;
        // The earlier 8000 must lose; if the first one counted, the header would show 8000.
        QTest::newRow("the last of two counts") << QStringList{"--rate=8000", "--rate", "24000"} << false;
    }
    void rateForms() {
        QFETCH(QStringList, options);
        QFETCH(bool, last);
        // The source is at 22050 Hz, so an option that was silently ignored would show as 22050 in
        // the header instead of 24000.
        QVERIFY(writeAudio(path("tone.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, {sine(2205, 440, 8000, 22050)}));
        // Each row writes the same output name. Without this, the 24000 Hz file of the row before
        // would let a run that wrote nothing pass.
        QFile::remove(path("rate.vag"));
        const QStringList files{path("tone.wav"), path("rate.vag")};
        const cliResult run = runCli(QStringList{"sound", "encode"} + (last ? files + options : options + files));
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exit_code, 0);
        QCOMPARE(decodedFile(path("rate.vag")).header.sample_rate, 24000u);
    }

    // A damaged VAG is written as far as it decodes, with warnings that say where.
    void decodeDamaged() {
        // 280 samples fill 10 frames, and the priming frame makes 11, so the data is 11 * 16 = 176
        // bytes after a 48-byte header, 224 in all.
        byteVector vag = vagBytes(sine(280, 440, 8000, 48000), 48000);
        vag.resize(vag.size() - 24);  // into the frame before the last
        QVERIFY(writeBytes(path("cut.vag").toStdString(), vag));
        const cliResult run = runCli({"sound", "decode", path("cut.vag"), path("cut.wav")});
        // Damage that still leaves something to decode is not a failure: the exit code stays 0 and
        // the problems go to stderr.
        QCOMPARE(run.exit_code, 0);
        const QString prefix = "p3t: " + path("cut.vag") + ": warning: offset 0x";
        const QStringList lines = QString::fromUtf8(run.err).split('\n', Qt::SkipEmptyParts);
        // Also guards the indexing below, as QCOMPARE leaves the test when it fails.
        QCOMPARE(lines.size(), 2);
        // The cut leaves 200 bytes, 152 of them after the header. The offset 0xc is that of the
        // header's size field, which still says 176.
        QVERIFY2(lines[0].startsWith(prefix + "c: the header gives 176 bytes of data where 152 follow it"),
                 qPrintable(lines[0]));
        // 152 bytes hold 9 whole frames (144 bytes) and 8 bytes of a tenth, which starts at 48 +
        // 144 = 192 = 0xc0. Only the 9 whole ones reach the WAV.
        QVERIFY2(lines[1].startsWith(prefix + "c0: the data ends inside a frame"), qPrintable(lines[1]));
        const p3tResult<audioClip> clip = readAudioFile(path("cut.wav").toStdString(), 0);
        QVERIFY(clip);
        QCOMPARE(clip->channels[0].size(), std::size_t(9 * 28));
    }

    // Exit code 1 goes with a file that cannot be used, and its message names the path; 2 goes
    // with a wrong command line, and its message starts with " sound:". Messages are matched as
    // prefixes, so a row may stop before a library's own words.
    void failures_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exit_code");
        QTest::addColumn<QString>("message");  // after "p3t"
        QTest::newRow("decode: not a VAG") << QStringList{"decode", "notes.txt", "x.wav"} << 1
                                           << ": %1/notes.txt: cannot be decoded: it does not begin with \"VAGp\"";
        QTest::newRow("decode: missing") << QStringList{"decode", "gone.vag", "x.wav"} << 1
                                         << ": %1/gone.vag: cannot be read: no such file";
        QTest::newRow("encode: not audio")
            << QStringList{"encode", "notes.txt", "x.vag"} << 1
            << ": %1/notes.txt: cannot be encoded: it is not an audio file that can be read (libsndfile: ";
        // The limit follows from the format: 600 s * 96000 Hz = 57600000 samples, rounded up to
        // 2057143 frames, plus one for priming, at 16 bytes each, plus the 48-byte header, gives
        // 32914352.
        QTest::newRow("decode: 2 GiB") << QStringList{"decode", "huge.vag", "x.wav"} << 1
                                       << ": %1/huge.vag: cannot be decoded: it is larger than the longest sound "
                                          "(10 minutes at 96000 Hz, 32914352 bytes)";
        QTest::newRow("encode: a VAG") << QStringList{"encode", "good.vag", "x.vag"} << 1
                                       << ": %1/good.vag: is a VAG file already";
        QTest::newRow("decode: unwritable") << QStringList{"decode", "good.vag", "no/such/x.wav"} << 1
                                            << ": %1/no/such/x.wav: cannot be written: No such file or directory";
        QTest::newRow("unknown action") << QStringList{"play", "good.vag", "x.wav"} << 2
                                        << " sound: the ACTION \"play\" is neither decode nor encode";
        // No test creates a.wav, so this row also shows that the options are checked before the
        // input is opened.
        QTest::newRow("rate out of range") << QStringList{"encode", "--rate", "2", "a.wav", "x.vag"} << 2
                                           << " sound: --rate is for encode, a whole number from 4000 to 96000";
        QTest::newRow("rate when decoding")
            << QStringList{"decode", "--rate", "8000", "good.vag", "x.wav"} << 2 << " sound: --rate is for encode";
        QTest::newRow("too few arguments") << QStringList{"encode", "a.wav"} << 2 << " sound: expects ACTION IN OUT";
    }
    void failures() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exit_code);
        QFETCH(QString, message);
        // The text is 86 bytes long, more than the 48 of a header, so the refusal is about its
        // beginning and not its length.
        QVERIFY(writeText(path("notes.txt"), QByteArray("not a sound, but long enough for a header.\n").repeated(2)));
        QVERIFY(writeBytes(path("good.vag").toStdString(), vagBytes(pcmSamples(100, 5), 8000)));
        // A sound of 2 GiB, which the disk holds as a hole.
        QVERIFY(writeBytes(path("huge.vag").toStdString(), vagBytes(pcmSamples(100, 5), 48000)));
        // The header at the start stays valid, so only the size can be the reason for refusal. The
        // cast comes before the shift because 2 << 30 does not fit a 32-bit int.
        QVERIFY(QFile::resize(path("huge.vag"), qint64(2) << 30));
        QStringList full{"sound"};
        // An argument with a dot is taken for a file name and placed in the test folder; actions,
        // options and numbers pass unchanged. A row with a fractional rate would therefore be
        // turned into a path.
        for (const QString &argument : arguments)
            full << (argument.contains('.') ? path(argument) : argument);
        const cliResult run = runCli(full);
        QCOMPARE(run.exit_code, exit_code);
        QVERIFY2(QString::fromUtf8(run.err).startsWith("p3t" + message.arg(folder.path())), run.err.constData());
        QCOMPARE(QString::fromUtf8(run.err).count('\n'), 1);
        // A failed run must leave no output behind, not even an empty file.
        QVERIFY(!QFile::exists(path("x.wav")) && !QFile::exists(path("x.vag")));
    }

    // theme.json may name an audio file for a sound: it is encoded, each side of a stereo
    // file taking its own channel; info then shows the rate, duration and frames.
    void buildEncodesAudioAndInfoShowsIt() {
        const QString theme = path("fixture.p3t");
        QVERIFY(writeFixtureTheme(theme.toStdString()));
        const QString exported = path("exported");
        QCOMPARE(runCli({"export", theme, exported}).exit_code, 0);
        // The two sides differ in pitch, so swapped or mixed channels would fail the comparison at
        // the end.
        const pcmSamples left = sine(4410, 440, 9000, 44100);
        const pcmSamples right = sine(4410, 880, 9000, 44100);
        QVERIFY(writeAudio(exported + "/pair.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, {left, right}));
        QFile manifest(exported + "/theme.json");
        QVERIFY(manifest.open(QIODevice::ReadOnly));
        QJsonObject root = QJsonDocument::fromJson(manifest.readAll()).object();
        manifest.close();
        // toArray gives a separate value, so the appended entry reaches the document only when the
        // array is put back into root.
        QJsonArray sounds = root["se"].toArray();
        sounds.append(QJsonObject{{"id", "se_decide"}, {"left", "pair.wav"}, {"right", "pair.wav"}});
        root["se"] = sounds;
        QVERIFY(writeText(exported + "/theme.json", QJsonDocument(root).toJson()));

        const QString rebuilt = path("rebuilt.p3t");
        const cliResult built = runCli({"build", exported, rebuilt});
        QCOMPARE(built.err, QByteArray());
        QCOMPARE(built.exit_code, 0);

        const cliResult info = runCli({"info", "--json", rebuilt});
        QCOMPARE(info.exit_code, 0);
        const QJsonArray listed = QJsonDocument::fromJson(info.out).object()["se"].toArray();
        // The exported fixture brings two sounds, and the new one is appended as the third, hence
        // index 2 below.
        QCOMPARE(listed.size(), 3);
        const QJsonObject decide = listed[2].toObject();
        QCOMPARE(decide["id"].toString(), QStringLiteral("se_decide"));
        for (const char *side : {"left", "right"}) {
            const QJsonObject sound = decide[side].toObject();
            QCOMPARE(sound["vag"].toBool(), true);
            QCOMPARE(sound["rate"].toInt(), 44100);
            // 4410 / 28 = 157.5, so the sound takes 158 frames.
            QCOMPARE(sound["frames"].toInt(), 159);  // priming, then 158 of sound
            // The duration counts whole frames with priming: 159 * 28 = 4452 samples, about 0.101
            // s rather than the 0.1 s of the source.
            QCOMPARE(sound["seconds"].toDouble(), 159 * 28 / 44100.0);
            QVERIFY(!sound.contains("problems"));
        }
        // The default of true makes a missing "vag" key fail here, where a plain toBool would read
        // it as false.
        QCOMPARE(listed[1].toObject()["right"].toObject()["vag"].toBool(true), false);

        // The left side holds the left channel, the right side the right one.
        QCOMPARE(runCli({"export", rebuilt, path("again")}).exit_code, 0);
        const vagSound l = decodedFile(path("again/se_decide_left.vag"));
        const vagSound r = decodedFile(path("again/se_decide_right.vag"));
        QVERIFY(snrDecibels(left, played(l, left.size())) > 35);
        QVERIFY(snrDecibels(right, played(r, right.size())) > 35);

        const cliResult text = runCli({"info", rebuilt});
        // 2592 bytes are the 48-byte header and 159 frames of 16 bytes.
        QVERIFY2(text.out.contains("se \"se_decide\": left 2592 bytes (44100 Hz, 0.101 s, 159 frames), right 2592 "
                                   "bytes (44100 Hz, 0.101 s, 159 frames)\n"),
                 text.out.constData());
    }

    void buildRefusesAnUnreadableSound() {
        const QString theme = path("refuse.p3t");
        QVERIFY(writeFixtureTheme(theme.toStdString()));
        const QString exported = path("refuse");
        QCOMPARE(runCli({"export", theme, exported}).exit_code, 0);
        QVERIFY(writeText(exported + "/se_cursor_left.vag.txt", "plain words"));
        QFile manifest(exported + "/theme.json");
        QVERIFY(manifest.open(QIODevice::ReadOnly));
        QByteArray json = manifest.readAll();
        manifest.close();
        // The quotes are part of the pattern, so only the whole string value is replaced. Were it
        // not found, the build would use the intact sound and the exit code check would fail.
        json.replace("\"se_cursor_left.vag\"", "\"se_cursor_left.vag.txt\"");
        QVERIFY(writeText(exported + "/theme.json", json));
        const cliResult run = runCli({"build", exported, path("refused.p3t")});
        QCOMPARE(run.exit_code, 1);
        QVERIFY2(
            run.err.startsWith(("p3t: " + exported + "/se_cursor_left.vag.txt: cannot be used as a sound: ").toUtf8()),
            run.err.constData());
        // The refusal must come without leaving a partial theme.
        QVERIFY(!QFile::exists(path("refused.p3t")));
    }

    void infoListsProblemsOfADamagedSound() {
        p3tTheme theme;
        byteVector vag = vagBytes(pcmSamples(56, 100), 32000);
        // Byte 12 is the highest of the big-endian size. The true size is 48 (0x30), for two
        // frames of sound and one of priming, so the header now claims 0x7f000030 bytes.
        vag[12] = 0x7f;  // a data size far beyond the file
        // The theme is built through the library, which stores the damaged bytes as they are; the
        // empty right side is what info shows as "none".
        theme.setable.sound_effects.push_back({"se_cursor", p3tBuffer::copyOf(vag.data(), vag.size()), p3tVAG()});
        const QString file = path("damaged.p3t");
        QCOMPARE(p3tBuild(file.toStdString(), theme), 0);
        const cliResult text = runCli({"info", file});
        // Frames and duration come from the bytes present, not from the false size: 48 / 16 = 3
        // frames, and 84 samples at 32000 Hz are 0.0026 s, shown as 0.003.
        QVERIFY2(text.out.contains("se \"se_cursor\": left 96 bytes (32000 Hz, 0.003 s, 3 frames), right none\n"
                                   "  left: offset 0xc: the header gives "),
                 text.out.constData());
        const cliResult json = runCli({"info", "--json", file});
        const QJsonObject left =
            QJsonDocument::fromJson(json.out).object()["se"].toArray()[0].toObject()["left"].toObject();
        QCOMPARE(left["problems"].toArray().size(), 1);
    }
};

QTEST_MAIN(TestSound)
#include "test_sound.moc"
