// SPDX-License-Identifier: MIT
#include "bench/folderImport.h"

#include "media/folderImport.h"
#include "sound/audio.h"
#include "tests/support/sampleTheme.h"
#include "theme/slots.h"
#include "theme/workPool.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

// A 16-bit stereo WAV file of one second at 44100 Hz: two tones, one a channel.
QByteArray stereoWAV(int seed) {
    constexpr std::uint32_t rate = 44100, frames = rate;
    QByteArray bytes;
    const auto word = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.append(char((value >> (8 * i)) & 0xFF));
    };
    bytes.append("RIFF");
    word(36 + frames * 4, 4);
    bytes.append("WAVEfmt ");
    word(16, 4);
    word(1, 2);
    word(2, 2);
    word(rate, 4);
    word(rate * 4, 4);
    word(4, 2);
    word(16, 2);
    bytes.append("data");
    word(frames * 4, 4);
    for (std::uint32_t i = 0; i < frames; ++i)
        for (const double hertz : {220.0 + seed * 40, 880.0 + seed * 70})
            word(std::uint16_t(std::int16_t(std::lround(9000 * std::sin(2 * M_PI * hertz * i / rate)))), 2);
    return bytes;
}

// The folder, written once into memory-backed storage where it can be.
struct importFolder {
    std::unique_ptr<QTemporaryDir> dir;
    QStringList pictures;
    QStringList sounds;
};

const importFolder &folder() {
    static const importFolder made = [] {
        importFolder f;
        f.dir = std::make_unique<QTemporaryDir>(QFileInfo::exists(QStringLiteral("/dev/shm"))
                                                    ? QStringLiteral("/dev/shm/p3t-import-XXXXXX")
                                                    : QDir::tempPath() + QStringLiteral("/p3t-import-XXXXXX"));
        int seed = 1;
        const auto named = [&f](std::string_view id, const char *extension) {
            return f.dir->filePath(QString::fromLatin1(id.data(), qsizetype(id.size())) + QLatin1String(extension));
        };
        for (const iconSlot &slot : icon_slot_table) {
            const QString path = named(slot.id, ".png");
            fixturePicture(256, 256, seed++).save(path);
            f.pictures << path;
        }
        for (std::string_view pointer : pointer_slot_table) {
            const QString path = named(pointer, ".png");
            fixturePicture(64, 64, seed++).save(path);
            f.pictures << path;
        }
        for (const soundSlot &slot : sound_slot_table) {
            const QString path = named(slot.id, ".wav");
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write(stereoWAV(seed++));
            f.sounds << path;
        }
        return f;
    }();
    return made;
}

void BM_ImportFolder(benchmark::State &state) {
    const importFolder &f = folder();
    for (auto _ : state) {
        const folderMatches matches = matchFolderFiles(folderFileNames(f.dir->path()));
        const std::vector<preparedFile> prepared = prepareFolderFiles(f.dir->path(), matches.matched, {}, 0);
        for (const preparedFile &file : prepared)
            if (!file.refusal)
                state.SkipWithError("a file of the folder was refused");
        if (prepared.size() != 78)
            state.SkipWithError("the folder did not match 78 slots");
        benchmark::DoNotOptimize(prepared.data());
    }
}

// What no import can leave out: each file decoded, the pictures to QImage and the sounds
// to PCM, on all cores at once.
void BM_DecodeFloor(benchmark::State &state) {
    const importFolder &f = folder();
    const std::size_t count = std::size_t(f.pictures.size() + f.sounds.size());
    for (auto _ : state) {
        std::vector<std::size_t> sizes(count);
        p3tParallelFor(count, [&](std::size_t i) {
            if (i < std::size_t(f.pictures.size())) {
                sizes[i] = std::size_t(QImage(f.pictures[qsizetype(i)]).sizeInBytes());
            } else {
                const p3tResult<audioClip> clip = readAudioFile(
                    QFile::encodeName(f.sounds[qsizetype(i - std::size_t(f.pictures.size()))]).toStdString(), 0);
                sizes[i] = clip ? clip->channels.size() : 0;
            }
        });
        benchmark::DoNotOptimize(sizes.data());
    }
}

}  // namespace

void registerImportBenchmarks() {
    auto add = [](const char *name, void (*function)(benchmark::State &)) {
        return benchmark::RegisterBenchmark(name, function)->UseRealTime()->MinTime(1.0)->Unit(
            benchmark::kMillisecond);
    };
    add("import/folder", BM_ImportFolder);
    add("import/floor_decode_parallel", BM_DecodeFloor);
}
