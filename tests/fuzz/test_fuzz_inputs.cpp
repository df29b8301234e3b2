// SPDX-License-Identifier: MIT
// Replays the fuzzers' seed inputs and every failing input they found (tests/fuzz/data)
// through the same checks, under the normal build.
#include "fuzz/checks.h"
#include "tests/support/support.h"
#include "theme/diagnostics.h"

#include <QDir>
#include <QObject>
#include <QTest>

namespace {

struct fuzzTarget {
    const char *name;
    std::string (*check)(const std::uint8_t *, std::size_t);
};

const fuzzTarget targets[] = {
    {"fuzz_rip", checkRipBytes},     {"fuzz_uncompress", checkInflateBytes},    {"fuzz_gim", checkGIMBytes},
    {"fuzz_vag", checkVAGBytes},     {"fuzz_manifest", checkManifestBytes},     {"fuzz_picture", checkPictureBytes},
    {"fuzz_audio", checkAudioBytes}, {"fuzz_folder", checkFolderFileBytes},     {"fuzz_thumbnail", checkThumbnailBytes},
    {"fuzz_diff", checkDiffBytes},   {"fuzz_recovery", checkRecoveryNoteBytes},
};

}  // namespace

class TestFuzzInputs : public QObject {
    Q_OBJECT

private slots:
    // Without seeds the replay below would pass on nothing.
    void everyTargetHasSeeds() {
        for (const fuzzTarget &target : targets)
            QVERIFY2(!QDir(QStringLiteral(P3T_FUZZ_CORPUS) + "/" + target.name).entryList(QDir::Files).isEmpty(),
                     target.name);
    }

    void replay_data() {
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("path");
        for (int t = 0; t < int(std::size(targets)); ++t)
            for (const QString &root : {QStringLiteral(P3T_FUZZ_CORPUS), QStringLiteral(P3T_FUZZ_DATA)}) {
                const QDir folder(root + "/" + targets[t].name);
                for (const QString &name : folder.entryList(QDir::Files, QDir::Name))
                    QTest::newRow(qPrintable(QDir(root).dirName() + "/" + targets[t].name + "/" + name))
                        << t << folder.filePath(name);
            }
    }
    void replay() {
        QFETCH(int, target);
        QFETCH(QString, path);
        const byteVector bytes = readBytes(path.toStdString());
        diagnosticsCapture diagnostics;
        const std::string fault = targets[target].check(bytes.data(), bytes.size());
        diagnostics.finish();
        QVERIFY2(fault.empty(), fault.c_str());
    }
};

// Drawings with text need Qt Gui, as in the fuzzers.
QTEST_MAIN(TestFuzzInputs)
#include "test_fuzz_inputs.moc"
