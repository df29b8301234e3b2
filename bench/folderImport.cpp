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
#include <png.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// A 16-bit stereo WAV file of one second at 44100 Hz: two tones, one a channel.
QByteArray stereoWAV(int seed) {
    // One sample per channel makes a frame of 4 bytes (2 channels of 2 bytes), so a second of
    // sound is 44100 * 4 = 176400 bytes of data.
    constexpr std::uint32_t rate = 44100, frames = rate;
    QByteArray bytes;
    // RIFF numbers are little-endian, so the low byte goes first whatever the host: 44100 (0xAC44)
    // written in 4 bytes becomes 44 AC 00 00.
    const auto word = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.append(char((value >> (8 * i)) & 0xFF));
    };
    bytes.append("RIFF");
    // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk and
    // 8 of the data chunk's head make 36, then the samples, 176436 in all.
    word(36 + frames * 4, 4);
    bytes.append("WAVEfmt ");
    // The format chunk holds 16 bytes: PCM (1), 2 channels, the rate, the bytes a second, the
    // bytes a frame and the bits a sample, in this order.
    word(16, 4);
    word(1, 2);
    word(2, 2);
    word(rate, 4);
    word(rate * 4, 4);
    word(4, 2);
    word(16, 2);
    bytes.append("data");
    word(frames * 4, 4);
    // The inner loop writes the left sample, then the right, as interleaved PCM needs. The peak of
    // 9000 stays well within 16 bits. Seed 78, the highest that folder() hands out, gives 3340 and
    // 6340 Hz, both below half the sample rate.
    for (std::uint32_t i = 0; i < frames; ++i)
        for (const double hertz : {220.0 + seed * 40, 880.0 + seed * 70})
            word(std::uint16_t(std::int16_t(std::lround(9000 * std::sin(2 * M_PI * hertz * i / rate)))), 2);
    return bytes;
}

// The folder, written once into memory-backed storage where it can be.
struct importFolder {
    // Owns the files on disk: they are removed when this is destroyed, so the paths below are good
    // only as long as it lives.
    std::unique_ptr<QTemporaryDir> dir;
    QStringList pictures;
    QStringList sounds;
};

// Made at the first call and kept until the program ends, so both benchmarks read the very same
// files. They call it before their timed loops, which keeps the writing out of the measured time.
const importFolder &folder() {
    static const importFolder made = [] {
        importFolder f;
        f.dir = std::make_unique<QTemporaryDir>(QFileInfo::exists(QStringLiteral("/dev/shm"))
                                                    ? QStringLiteral("/dev/shm/p3t-import-XXXXXX")
                                                    : QDir::tempPath() + QStringLiteral("/p3t-import-XXXXXX"));
        // Counts on through icons, pointers and sounds, so that no two files are made from the
        // same seed.
        int seed = 1;
        // Each file is named after its slot's id. A string_view need not end in a zero byte, hence
        // the explicit length.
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

// Times the match of names to slots and the preparing of the files together. A refused file or a
// wrong count turns the run into an error, since a time for less work would look like a faster
// import.
void BM_ImportFolder(benchmark::State &state) {
    const importFolder &f = folder();
    for (auto _ : state) {
        const folderMatches matches = matchFolderFiles(folderFileNames(f.dir->path()));
        const std::vector<preparedFile> prepared = prepareFolderFiles(f.dir->path(), matches.matched, {}, 0);
        for (const preparedFile &file : prepared)
            if (!file.refusal)
                state.SkipWithError("a file of the folder was refused");
        // 67 icons, 6 pointers and 5 sounds make 78. A change to the slot tables has to be
        // followed here.
        if (prepared.size() != 78)
            state.SkipWithError("the folder did not match 78 slots");
        benchmark::DoNotOptimize(prepared.data());
    }
}

// A file's bytes read whole, as any decoder of a file must.
std::vector<unsigned char> fileBytes(const QString &path) {
    // Stays empty when the file cannot be opened; decodePNG then fails at its first read and gives
    // 0.
    std::vector<unsigned char> bytes;
    if (std::FILE *file = std::fopen(QFile::encodeName(path).constData(), "rb")) {
        unsigned char chunk[65536];
        for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
            bytes.insert(bytes.end(), chunk, chunk + got);
        std::fclose(file);
    }
    return bytes;
}

// A read position in bytes that it does not own: the vector in decodePNG must outlive the
// decoding.
struct memoryStream {
    const unsigned char *at;
    std::size_t left;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t count) {
    auto *stream = static_cast<memoryStream *>(png_get_io_ptr(png));
    // png_error does not return. It jumps to the setjmp of readHeader or readRows, whichever is
    // running, so nothing is copied past the end.
    if (count > stream->left)
        png_error(png, "cut short");
    std::memcpy(out, stream->at, count);
    stream->at += count;
    stream->left -= count;
}

// libpng reports errors by a long jump back into the function that set it: these two hold
// nothing that a jump would skip the destruction of.
bool readHeader(png_structp png, png_infop info, memoryStream *stream) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_read_fn(png, stream, readFromMemory);
    png_read_info(png, info);
    // Together these bring any PNG to 4 bytes a pixel: palettes, low-bit greys and transparency
    // chunks are expanded, 16-bit samples cut to 8, grey turned to RGB, and an opaque alpha added
    // where there is none.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Must follow the transformations: only then does png_get_rowbytes give the size of the
    // converted rows, which decodePNG allocates by.
    png_read_update_info(png, info);
    return true;
}

bool readRows(png_structp png, png_bytepp rows) {
    // The jump target set in readHeader died when that function returned, so this one has to set
    // its own.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_image(png, rows);
    return true;
}

// A PNG file decoded by libpng alone into fresh RGBA rows of 8 bits a sample: the least that
// any decoder of the file does. The pixels' size, or 0 for a file libpng refuses.
std::size_t decodePNG(const QString &path) {
    const std::vector<unsigned char> bytes = fileBytes(path);
    memoryStream stream{bytes.data(), bytes.size()};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::size_t decoded = 0;
    if (info && readHeader(png, info, &stream)) {
        // For a 256x256 icon the stride is 1024 and the pixels take 262144 bytes.
        const std::size_t stride = png_get_rowbytes(png, info);
        const std::size_t height = png_get_image_height(png, info);
        std::vector<unsigned char> pixels(stride * height);
        // Both vectors are made here and not in readRows, so that an error's jump cannot pass over
        // their destructors.
        std::vector<png_bytep> rows(height);
        for (std::size_t r = 0; r < height; ++r)
            rows[r] = pixels.data() + r * stride;
        if (readRows(png, rows.data()))
            decoded = pixels.size();
        benchmark::DoNotOptimize(pixels.data());
    }
    // Reached after a failure too, as the two helpers turn libpng's jumps into a plain false.
    png_destroy_read_struct(&png, &info, nullptr);
    return decoded;
}

// What no import can leave out: each file decoded, the pictures by libpng to RGBA and the
// sounds to PCM, on all cores at once.
void BM_DecodeFloor(benchmark::State &state) {
    const importFolder &f = folder();
    const std::size_t count = std::size_t(f.pictures.size() + f.sounds.size());
    for (auto _ : state) {
        std::vector<std::size_t> sizes(count);
        // Pictures take the first indices and sounds the rest: with 73 pictures, index 73 is sound
        // 0. Each job writes its own element of sizes, so no lock is needed.
        p3tParallelFor(count, [&](std::size_t i) {
            if (i < std::size_t(f.pictures.size())) {
                sizes[i] = decodePNG(f.pictures[qsizetype(i)]);
            } else {
                const p3tResult<audioClip> clip = readAudioFile(
                    QFile::encodeName(f.sounds[qsizetype(i - std::size_t(f.pictures.size()))]).toStdString(), 0);
                // 0 stands for failure with sounds as with pictures, so one check after the jobs
                // covers both.
                sizes[i] = clip ? clip->channels.size() : 0;
            }
        });
        for (const std::size_t size : sizes)
            if (size == 0)
                state.SkipWithError("a file of the folder did not decode");
        benchmark::DoNotOptimize(sizes.data());
    }
}

}  // namespace

void registerImportBenchmarks() {
    auto add = [](const char *name, void (*function)(benchmark::State &)) {
        // Wall time, because much of the work may run on other threads, which the main thread's
        // CPU time would leave out.
        return benchmark::RegisterBenchmark(name, function)->UseRealTime()->MinTime(1.0)->Unit(benchmark::kMillisecond);
    };
    add("import/folder", BM_ImportFolder);
    add("import/floor_decode_parallel", BM_DecodeFloor);
}
