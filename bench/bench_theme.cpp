// SPDX-License-Identifier: MIT
// The editor's file and image operations on two large themes, each beside the floor it
// stands on (inflate, deflate, PNG, memcpy and plain writes of the same payloads), and a
// table of the ratios. The "large" theme's icons are drawings that compress to a few
// percent; the "photo" theme's icons are details of photographs, which compress about
// ten times worse and so weigh every zlib figure more.
//   p3t_bench [--write-themes FOLDER] [--process-results FILE] [Google Benchmark options]
// --write-themes writes large.p3t, photo.p3t, small.p3t and the icon themes icons1k.p3t,
// icons10k.p3t and icons50k.p3t (pictures repeating), icons10k-distinct.p3t and
// icons50k-distinct.p3t (each of its own), each with the
// index of its payloads that the fresh-process floors read (NAME.p3t.streams), into FOLDER
// and stops; --process-results names the figures of the fresh-process runs (scripts/bench),
// added to the table; --disk-folder names where the rows on disk write (by default a
// temporary folder in the current one).
#include "bench/backgroundPair.h"
#include "bench/folderImport.h"
#include "bench/largeTheme.h"
#include "bench/previewCapture.h"
#include "bench/soundCodec.h"
#include "media/export.h"
#include "media/tools.h"
#include "theme/container.h"
#include "theme/cores.h"
#include "theme/diagnostics.h"
#include "theme/gim.h"
#include "theme/p3t.h"
#include "theme/storedStreams.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <thread>
#include <tuple>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Files go to memory where it can, so that the disk's speed, which differs most between
// machines, stays out of the ratios (save on disk shows the disk for reading).
QString scratchTemplate() {
    const QFileInfo shm("/dev/shm");
    return (shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath()) + "/p3t_bench-XXXXXX";
}

// One benchmark theme with what its floors need.
struct themeCase {
    std::string name;                 // "large" or "photo"
    p3tTheme made;                    // as made in memory: every GIM is new to the writer
    p3tTheme opened;                  // read back from its file, as the editor opens it
    p3tStreamsInFile opened_streams;  // where each of its GIMs' streams lies in that file
    std::string path;
    std::uint64_t payload_bytes = 0;
    std::uint64_t file_bytes = 0;
    std::vector<std::vector<std::uint8_t>> streams;  // the stored GIM payloads, in file order
    std::vector<std::uint32_t> inflated_sizes;
    std::vector<const p3tGIM *> gims;
    std::vector<const p3tBuffer *> raw;
    std::vector<QByteArray> pngs;    // the export's PNG files, for the build's decode floor
    std::vector<std::uint8_t> file;  // the file's bytes, for the plain write floor
};

// The rows on disk write into a temporary folder here, so that they meet the disk the
// program is run from rather than a temporary folder that may be in memory.
QString diskFolderBase = QDir::currentPath();

struct benchFixture {
    QTemporaryDir folder{scratchTemplate()};
    QTemporaryDir disk_folder{diskFolderBase + "/p3t_bench-disk-XXXXXX"};
    themeCase cases[2];
    std::size_t cores = 1;
    p3tGIM icon;  // one 256x256 icon
    QImage icon_picture;
    std::map<int, std::unique_ptr<p3tTheme>> scale_themes;
    std::map<int, std::string> scale_paths;
    std::vector<QByteArray> scale_pngs;  // the export's PNG files of the largest scale theme
};

benchFixture *fixture = nullptr;
// Where the report goes; the diagnostics of the core and the conversions, which would bury
// it, are dropped (see main).
std::FILE *report = stdout;

// The benchmark library's stream, written through `report`.
class reportBuffer : public std::streambuf {
protected:
    int_type overflow(int_type c) override {
        return traits_type::eq_int_type(c, traits_type::eof()) ? 0 : std::fputc(c, report);
    }
    std::streamsize xsputn(const char *text, std::streamsize count) override {
        return std::streamsize(std::fwrite(text, 1, std::size_t(count), report));
    }
    int sync() override { return std::fflush(report); }
};

const std::vector<int> scaleSizes = {10, 100, 1000, 10000};
// The localized records of the string-table series: the larger is four times the smaller.
const std::vector<std::size_t> localizedSizes = {25000, 100000};
constexpr int scaleSide = 64;

std::string pathIn(const std::string &name) {
    return QDir(fixture->folder.path()).filePath(QString::fromStdString(name)).toStdString();
}

// Runs `job(i)` for i below `count` on `threads` threads (this one among them), each taking
// the next index: the pool shape that the core's own passes use.
void onAllCores(std::size_t count, std::size_t threads, const std::function<void(std::size_t)> &job) {
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < count;)
            job(i);
    };
    std::vector<std::thread> pool;
    for (std::size_t t = 1; t < std::min(threads, count); ++t)
        pool.emplace_back(work);
    work();
    for (std::thread &thread : pool)
        thread.join();
}

// Qt's PNG encoding of the GIM's pixels with its default settings; empty when it fails.
QByteArray pngOf(const p3tGIM &gim) {
    QByteArray png;
    QBuffer device(&png);
    return device.open(QIODevice::WriteOnly) && wrapGIMPixels(gim).save(&device, "png") ? png : QByteArray();
}

void prepareCase(themeCase &c, const char *name, bool photo_icons) {
    c.name = name;
    makeLargeTheme(c.made, photo_icons);
    c.payload_bytes = themePayloadBytes(c.made);
    c.path = pathIn(c.name + ".p3t");
    if (p3tBuild(c.path, c.made) != 0)
        throw std::runtime_error("could not write the " + c.name + " theme");
    if (p3tRip(c.path, c.opened, {.streams_in_file = &c.opened_streams}) != 0)
        throw std::runtime_error("could not read the " + c.name + " theme back");
    c.gims = themeGIMs(c.made);
    c.raw = themeRawPayloads(c.made);
    for (const p3tGIM *gim : c.gims) {
        c.inflated_sizes.push_back(gim->size);
        c.pngs.push_back(pngOf(*gim));
    }

    // The payloads exactly as the file stores them, in file order.
    p3tHeader header;
    p3tStringTable strings, ids;
    p3tElementTable elements;
    if (p3tReadTables(c.path, header, strings, ids, elements, {.payloads = p3tPayloadRead::stored}) != 0)
        throw std::runtime_error("could not read the " + c.name + " theme's tables");
    for (const auto &[offset, element] : elements)
        for (const auto &attribute : element.attributes)
            if (attribute.type == p3tFileType && attribute.payload_kind == p3tCompressedGIM)
                c.streams.emplace_back(attribute.data, attribute.data + attribute.data_size);
    if (c.streams.size() != c.gims.size())
        throw std::runtime_error("the file does not hold one stream per GIM");
    std::ifstream in(c.path, std::ios::binary);
    c.file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    c.file_bytes = c.file.size();
}

void prepare() {
    fixture->folder.setAutoRemove(true);
    prepareCase(fixture->cases[0], "large", false);
    prepareCase(fixture->cases[1], "photo", true);
    fixture->cores = std::min<std::size_t>(p3tUsableCores(), fixture->cases[0].gims.size());

    const p3tGIM &first_icon = fixture->cases[0].made.icontable.icons.front().src;
    fixture->icon = p3tBuffer::copyOf(first_icon.bytes(), first_icon.size);
    fixture->icon_picture = createImageFromGIM(fixture->icon);

    for (int n : scaleSizes) {
        auto theme = std::make_unique<p3tTheme>();
        makeIconTheme(*theme, std::size_t(n), scaleSide);
        const std::string path = pathIn("scale" + std::to_string(n) + ".p3t");
        if (p3tBuild(path, *theme) != 0)
            throw std::runtime_error("could not write a theme of the scale series");
        fixture->scale_paths[n] = path;
        fixture->scale_themes[n] = std::move(theme);
    }
    for (const p3tGIM *gim : themeGIMs(*fixture->scale_themes.at(scaleSizes.back())))
        fixture->scale_pngs.push_back(pngOf(*gim));
}

// The index of a theme file's payloads for the fresh-process floors: "offset length
// inflated" a line, in file order, inflated 0 for a payload stored as it is.
bool writeStreamIndex(const std::string &path) {
    p3tHeader header;
    p3tStringTable strings, ids;
    p3tElementTable elements;
    if (p3tReadTables(path, header, strings, ids, elements, {.payloads = p3tPayloadRead::stored}) != 0)
        return false;
    std::ofstream index(path + ".streams");
    for (const auto &[offset, element] : elements)
        for (const auto &attribute : element.attributes)
            if (attribute.type == p3tFileType && attribute.data)
                index << std::uint64_t(header.file_table_offset) + attribute.value << ' ' << attribute.data_size << ' '
                      << (attribute.payload_kind == p3tCompressedGIM
                              ? gimDeclaredLength(attribute.data, attribute.data_size)
                              : 0)
                      << '\n';
    return bool(index);
}

void BM_OpenRip(benchmark::State &state, const themeCase &c) {
    for (auto _ : state) {
        auto theme = std::make_unique<p3tTheme>();
        if (p3tRip(c.path, *theme) != 0)
            state.SkipWithError("p3tRip failed");
        state.PauseTiming();
        theme.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(c.payload_bytes));
}

// One zlib inflate call per stream into a buffer of its exact size, and a copy of each raw
// payload, on one core.
void BM_OpenFloorZlib(benchmark::State &state, const themeCase &c) {
    std::vector<std::unique_ptr<std::uint8_t[]>> held;
    for (auto _ : state) {
        for (std::size_t i = 0; i < c.streams.size(); ++i) {
            auto out = std::make_unique_for_overwrite<std::uint8_t[]>(c.inflated_sizes[i]);
            z_stream stream{};
            inflateInit(&stream);
            stream.next_in = const_cast<Bytef *>(c.streams[i].data());
            stream.avail_in = uInt(c.streams[i].size());
            stream.next_out = out.get();
            stream.avail_out = c.inflated_sizes[i];
            if (inflate(&stream, Z_FINISH) != Z_STREAM_END)
                state.SkipWithError("a stored stream does not inflate");
            inflateEnd(&stream);
            held.push_back(std::move(out));
        }
        for (const p3tBuffer *raw : c.raw) {
            auto out = std::make_unique_for_overwrite<std::uint8_t[]>(raw->size);
            std::memcpy(out.get(), raw->bytes(), raw->size);
            held.push_back(std::move(out));
        }
        benchmark::ClobberMemory();
        state.PauseTiming();
        held.clear();
        state.ResumeTiming();
    }
}

// The same with libdeflate's decompressor on every core, the streams and the raw copies
// shared out as one list of jobs.
void BM_OpenFloorParallel(benchmark::State &state, const themeCase &c) {
    const std::size_t jobs = c.streams.size() + c.raw.size();
    std::vector<std::unique_ptr<std::uint8_t[]>> held(jobs);
    for (auto _ : state) {
        std::atomic<bool> failed{false};
        onAllCores(jobs, fixture->cores, [&](std::size_t i) {
            if (i >= c.streams.size()) {
                const p3tBuffer *raw = c.raw[i - c.streams.size()];
                held[i] = std::make_unique_for_overwrite<std::uint8_t[]>(raw->size);
                std::memcpy(held[i].get(), raw->bytes(), raw->size);
                return;
            }
            thread_local std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor *)> decompressor(
                libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
            held[i] = std::make_unique_for_overwrite<std::uint8_t[]>(c.inflated_sizes[i]);
            if (libdeflate_zlib_decompress(decompressor.get(), c.streams[i].data(), c.streams[i].size(), held[i].get(),
                                           c.inflated_sizes[i], nullptr) != LIBDEFLATE_SUCCESS)
                failed = true;
        });
        if (failed)
            state.SkipWithError("a stored stream does not inflate");
        benchmark::ClobberMemory();
        state.PauseTiming();
        for (auto &buffer : held)
            buffer.reset();
        state.ResumeTiming();
    }
}

void BM_SaveBuild(benchmark::State &state, const p3tTheme &theme, const themeCase &c) {
    const std::string path = pathIn(c.name + "-saved.p3t");
    for (auto _ : state)
        if (p3tBuild(path, theme) != 0)
            state.SkipWithError("p3tBuild failed");
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(c.payload_bytes));
}

// A save of the opened theme as the editor's Save makes it: each stream that the opened
// file still holds as it was read is read again and written as it was.
void BM_SaveUnchanged(benchmark::State &state, const themeCase &c) {
    const std::string path = pathIn(c.name + "-saved.p3t");
    for (auto _ : state) {
        const p3tStoredStreams streams = c.opened_streams.reread(c.opened);
        if (!writeTheme(path, c.opened, &streams))
            state.SkipWithError("writeTheme failed");
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(c.payload_bytes));
}

// The same into the system's temporary folder, whose disk the build waits for.
void BM_SaveBuildDisk(benchmark::State &state, const themeCase &c) {
    const std::string path = QDir(fixture->disk_folder.path()).filePath("saved.p3t").toStdString();
    for (auto _ : state)
        if (p3tBuild(path, c.made) != 0)
            state.SkipWithError("p3tBuild failed");
}

// The saved file's bytes written as a save writes them: a new file beside the target,
// flushed to its device and renamed over the target.
void BM_SaveFloorWrite(benchmark::State &state, const themeCase &c) {
    const std::string path = pathIn(c.name + "-written.p3t");
    const std::string temporary = path + ".new";
    for (auto _ : state) {
        const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        bool ok = fd >= 0 && write(fd, c.file.data(), c.file.size()) == ssize_t(c.file.size());
        ok = fd >= 0 && fsync(fd) == 0 && ok;
        if (fd >= 0)
            close(fd);
        if (!ok || std::rename(temporary.c_str(), path.c_str()) != 0)
            state.SkipWithError("could not write the file's bytes");
    }
}

// One level-9 deflate of `gim` into a bound-sized buffer of its own.
bool deflate9(const p3tGIM &gim) {
    const uLong bound = compressBound(gim.size);
    auto out = std::make_unique_for_overwrite<std::uint8_t[]>(bound);
    z_stream stream{};
    deflateInit(&stream, 9);
    stream.next_in = const_cast<Bytef *>(gim.bytes());
    stream.avail_in = gim.size;
    stream.next_out = out.get();
    stream.avail_out = uInt(bound);
    const bool done = deflate(&stream, Z_FINISH) == Z_STREAM_END;
    deflateEnd(&stream);
    benchmark::DoNotOptimize(out.get());
    return done;
}

// The same payloads deflated on all cores at once, each thread taking the next payload:
// what the machine really gives for the compression alone.
void BM_SaveFloorParallel(benchmark::State &state, const themeCase &c) {
    for (auto _ : state) {
        std::atomic<bool> failed{false};
        onAllCores(c.gims.size(), fixture->cores, [&](std::size_t i) {
            if (!deflate9(*c.gims[i]))
                failed = true;
        });
        if (failed)
            state.SkipWithError("deflate did not finish");
    }
}

void BM_Export(benchmark::State &state, const themeCase &c) {
    const std::string folder = pathIn(c.name + "-export");
    QDir().mkpath(QString::fromStdString(folder));
    for (auto _ : state) {
        const auto failed = exportTheme(folder, c.made);
        if (!failed.empty())
            state.SkipWithError("the export could not write a file");
    }
}

void BM_ExportDisk(benchmark::State &state, const themeCase &c) {
    const std::string folder = QDir(fixture->disk_folder.path()).filePath(QString::fromStdString(c.name)).toStdString();
    QDir().mkpath(QString::fromStdString(folder));
    for (auto _ : state)
        if (!exportTheme(folder, c.made).empty())
            state.SkipWithError("the export could not write a file");
}

// The same PNG encodes on all cores at once, each thread taking the next picture: what the
// machine gives for the encoding alone.
void encodeOnAllCores(benchmark::State &state, const std::vector<const p3tGIM *> &gims) {
    for (auto _ : state) {
        std::atomic<bool> failed{false};
        onAllCores(gims.size(), p3tUsableCores(), [&](std::size_t i) {
            const QByteArray png = pngOf(*gims[i]);
            failed = failed || png.isEmpty();
            benchmark::DoNotOptimize(png.data());
        });
        if (failed)
            state.SkipWithError("PNG encoding failed");
    }
}

// The files of an export written into `folder` under temporary names on all cores, made
// lasting by one flush of the file system, renamed, and the folder flushed once: the least
// that replacing them all safely costs.
void batchedFlush(benchmark::State &state, const std::string &folder,
                  const std::vector<std::pair<const char *, std::size_t>> &files) {
    QDir().mkpath(QString::fromStdString(folder));
    for (auto _ : state) {
        std::atomic<bool> failed{false};
        onAllCores(files.size(), p3tUsableCores(), [&](std::size_t i) {
            const std::string temporary = folder + "/.new" + std::to_string(i);
            const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            const bool ok = fd >= 0 && write(fd, files[i].first, files[i].second) == ssize_t(files[i].second);
            if (fd >= 0)
                close(fd);
            failed = failed || !ok;
        });
        const int directory = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        bool ok = !failed && directory >= 0 && syncfs(directory) == 0;
        for (std::size_t i = 0; ok && i < files.size(); ++i)
            ok = std::rename((folder + "/.new" + std::to_string(i)).c_str(),
                             (folder + "/" + std::to_string(i)).c_str()) == 0;
        ok = ok && fsync(directory) == 0;
        if (directory >= 0)
            close(directory);
        if (!ok)
            state.SkipWithError("could not write the files");
    }
}

std::vector<std::pair<const char *, std::size_t>> exportBytes(const std::vector<QByteArray> &pngs,
                                                              const std::vector<const p3tBuffer *> &raw) {
    std::vector<std::pair<const char *, std::size_t>> files;
    for (const QByteArray &png : pngs)
        files.emplace_back(png.constData(), std::size_t(png.size()));
    for (const p3tBuffer *buffer : raw)
        files.emplace_back(reinterpret_cast<const char *>(buffer->bytes()), buffer->size);
    return files;
}

void BM_ExportFlushFloor(benchmark::State &state, const themeCase &c, bool disk) {
    const QString base = disk ? fixture->disk_folder.path() : fixture->folder.path();
    batchedFlush(state, QDir(base).filePath(QString::fromStdString(c.name + "-flush")).toStdString(),
                 exportBytes(c.pngs, c.raw));
}

void BM_ScaleExportDisk(benchmark::State &state) {
    const std::string folder = QDir(fixture->disk_folder.path()).filePath("scale-export").toStdString();
    QDir().mkpath(QString::fromStdString(folder));
    for (auto _ : state)
        if (!exportTheme(folder, *fixture->scale_themes.at(scaleSizes.back())).empty())
            state.SkipWithError("the export could not write a file");
}

void BM_ScaleFlushFloor(benchmark::State &state) {
    batchedFlush(state, QDir(fixture->disk_folder.path()).filePath("scale-flush").toStdString(),
                 exportBytes(fixture->scale_pngs, {}));
}

// PNG decoding of the export's pictures on all cores, as a build reads them.
void BM_BuildDecodeParallel(benchmark::State &state, const themeCase &c) {
    for (auto _ : state) {
        std::atomic<bool> failed{false};
        onAllCores(c.pngs.size(), p3tUsableCores(), [&](std::size_t i) {
            QBuffer device;
            device.setData(c.pngs[i]);
            device.open(QIODevice::ReadOnly);
            QImageReader reader(&device, "png");
            const QImage picture = reader.read();
            failed = failed || picture.isNull();
            benchmark::DoNotOptimize(picture.constBits());
        });
        if (failed)
            state.SkipWithError("PNG decoding failed");
    }
}

void BM_GetImageAsGIM256(benchmark::State &state) {
    for (auto _ : state) {
        p3tGIM gim;
        benchmark::DoNotOptimize(getImageAsGIM(fixture->icon_picture, gim));
        benchmark::DoNotOptimize(gim.bytes());
    }
}

void BM_CreateImageFromGIM256(benchmark::State &state) {
    for (auto _ : state) {
        QImage image = createImageFromGIM(fixture->icon);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// The bytes of one 256x256 GIM copied into a new buffer: what both conversions must do.
void BM_GIMFloor(benchmark::State &state) {
    for (auto _ : state) {
        auto out = std::make_unique_for_overwrite<std::uint8_t[]>(fixture->icon.size);
        std::memcpy(out.get(), fixture->icon.bytes(), fixture->icon.size);
        benchmark::DoNotOptimize(out.get());
        benchmark::ClobberMemory();
    }
}

void BM_PreviewRedraw(benchmark::State &state) {
    previewCaptureSetUp(fixture->cases[0].opened);
    for (auto _ : state) {
        const QImage canvas = previewCaptureDraw();
        benchmark::DoNotOptimize(canvas.constBits());
    }
    previewCaptureTearDown();
}

// The first redraw after the background steps to the next picture, with the pictures
// prepared in the meantime as a user's pause between two steps allows.
void BM_PreviewSwitch(benchmark::State &state) {
    previewCaptureSetUp(fixture->cases[0].opened);
    for (auto _ : state) {
        state.PauseTiming();
        previewCaptureSettle();
        state.ResumeTiming();
        const QImage canvas = previewCaptureStepAndDraw();
        benchmark::DoNotOptimize(canvas.constBits());
    }
    previewCaptureTearDown();
}

void BM_ScaleRip(benchmark::State &state, int icons) {
    const std::string &path = fixture->scale_paths.at(icons);
    for (auto _ : state) {
        auto theme = std::make_unique<p3tTheme>();
        if (p3tRip(path, *theme) != 0)
            state.SkipWithError("p3tRip failed");
        state.PauseTiming();
        theme.reset();
        state.ResumeTiming();
    }
    state.counters["per_icon"] = benchmark::Counter(double(icons) * double(state.iterations()),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ScaleBuild(benchmark::State &state, int icons) {
    const p3tTheme &theme = *fixture->scale_themes.at(icons);
    const std::string path = pathIn("scale-saved.p3t");
    for (auto _ : state)
        if (p3tBuild(path, theme) != 0)
            state.SkipWithError("p3tBuild failed");
    state.counters["per_icon"] = benchmark::Counter(double(icons) * double(state.iterations()),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Keeps each run's time (seconds per iteration) for the table, under the name it was
// registered with: the reported names carry suffixes such as "/min_time:1.000/real_time".
// With --benchmark_repetitions the median stands for the runs.
class tableReporter : public benchmark::ConsoleReporter {
public:
    explicit tableReporter(bool colour) : ConsoleReporter(colour ? OO_ColorTabular : OO_Tabular) {}
    std::map<std::string, double> seconds;
    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.error_occurred || (run.run_type == Run::RT_Aggregate && !median))
                continue;
            const std::string &name = run.run_name.function_name;
            if (median || !medians_.count(name))
                seconds[name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (median)
                medians_.insert(name);
        }
        ConsoleReporter::ReportRuns(runs);
    }

private:
    std::set<std::string> medians_;
};

std::string formatTime(double seconds) {
    char text[32];
    if (seconds >= 1)
        std::snprintf(text, sizeof text, "%.3f s", seconds);
    else if (seconds >= 1e-3)
        std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
    else
        std::snprintf(text, sizeof text, "%.1f us", seconds * 1e6);
    return text;
}

std::string formatMiB(double bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MiB", bytes / 1048576.0);
    return text;
}

// A figure that was not measured (filtered out, or the run failed) and a row without a floor.
constexpr double notMeasured = std::numeric_limits<double>::quiet_NaN();
constexpr double noFloor = -1;

const char *lineFormat = "| %-52s | %10s | %10s | %7s | %-13s | %-7s |\n";

// One line of the table. `limit` (0: none) bounds the ratio to the floor where the row has
// one, else the time in seconds; `below` makes the bound strict. A row missing a figure it
// needs says "not run", never "met".
void row(const std::string &operation, double value, double floor, const char *target, double limit, bool bytes = false,
         bool below = false) {
    const bool has_floor = floor != noFloor;
    const bool measured = !std::isnan(value) && !(has_floor && std::isnan(floor));
    const double ratio = has_floor ? value / floor : notMeasured;
    const double graded = has_floor ? ratio : value;
    const char *met = limit <= 0                                   ? "-"
                      : !measured                                  ? "not run"
                      : (below ? graded < limit : graded <= limit) ? "met"
                                                                   : "MISSED";
    char ratio_text[32] = "-";
    if (has_floor && measured)
        std::snprintf(ratio_text, sizeof ratio_text, "%.2fx", ratio);
    auto show = [bytes](double figure) { return bytes ? formatMiB(figure) : formatTime(figure); };
    std::fprintf(report, lineFormat, operation.c_str(), std::isnan(value) ? "-" : show(value).c_str(),
                 !has_floor || std::isnan(floor) ? "-" : show(floor).c_str(), ratio_text, target, met);
}

// Figures of the fresh-process runs: "name value" lines, seconds or KiB.
std::map<std::string, double> readProcessResults(const std::string &path) {
    std::map<std::string, double> results;
    std::ifstream in(path);
    std::string name;
    double value;
    while (in >> name >> value)
        results[name] = value;
    return results;
}

void printTable(const std::map<std::string, double> &s, const std::map<std::string, double> &process) {
    auto get = [&](const std::string &name) {
        const auto found = s.find(name);
        return found == s.end() ? notMeasured : found->second;
    };
    auto fresh = [&](const std::string &name) {
        const auto found = process.find(name);
        return found == process.end() ? notMeasured : found->second;
    };
    std::fprintf(report, "\n");
    for (const themeCase &c : fixture->cases)
        std::fprintf(report, "%s theme: %llu payload bytes in a file of %llu bytes\n", c.name.c_str(),
                     static_cast<unsigned long long>(c.payload_bytes), static_cast<unsigned long long>(c.file_bytes));
    std::fprintf(report, "floors on all cores are measured on all %u cores at once; \"disk\" rows write to %s\n\n",
                 p3tUsableCores(), qPrintable(diskFolderBase));
    std::fprintf(report, lineFormat, "operation", "time", "floor", "ratio", "target", "met");
    std::fprintf(report, "|%s|%s|%s|%s|%s|%s|\n", std::string(54, '-').c_str(), std::string(12, '-').c_str(),
                 std::string(12, '-').c_str(), std::string(9, '-').c_str(), std::string(15, '-').c_str(),
                 std::string(9, '-').c_str());
    const double empty_p3t = fresh("p3t/empty");
    // Export and build run in the picture program, which starts with Qt.
    const double empty_pictures = fresh("pictures/empty");
    const double empty_driver = fresh("driver/empty");
    // Peak resident memory of a fresh process above the same program's empty run.
    auto peakAbove = [&](const std::string &what, const char *base) {
        return (fresh(what) - fresh(std::string(base) + "/peak_empty")) * 1024;
    };
    for (const themeCase &c : fixture->cases) {
        const std::string n = c.name;
        auto at = [&](const char *what) { return get(n + "/" + what); };
        const double open_floor = at("open/floor_inflate_parallel");
        const double png_all = at("export/floor_png_encode_parallel");
        row(n + " open: fresh process / fresh-process floor", fresh(n + "/open"), fresh(n + "/floor_open"), "<= 1.5",
            1.5);
        row(n + " open: p3tRip in a warm process / warm inflate", at("open/p3tRip"), open_floor, "(for reading)", 0);
        row(n + " save unchanged: p3tBuild / write bytes", at("save/unchanged"), at("save/floor_write"), "<= 1.5", 1.5);
        row(n + " save changed: p3tBuild / deflate-9 all cores", at("save/changed"), at("save/floor_deflate9_parallel"),
            "<= 1.2", 1.2);
        if (n == "large")
            row(n + " save on disk: p3tBuild / same", at("save/changed_disk"), at("save/floor_deflate9_parallel"),
                "(for reading)", 0);
        row(n + " export: exportTheme / PNG all cores + flush", at("export/exportTheme"),
            png_all + at("export/floor_flush_shm"), "<= 1.3", 1.3);
        row(n + " export on disk: exportTheme / same on disk", at("export/exportTheme_disk"),
            png_all + at("export/floor_flush_disk"), "<= 1.3", 1.3);
        // The command line in fresh processes, each beside a floor made of the same
        // program's empty run and the work it cannot avoid, measured as it is done.
        row(n + " p3t info / fresh process verifying every stream", fresh(n + "/p3t_info"), fresh(n + "/floor_verify"),
            "<= 2", 2);
        const double fresh_open = fresh(n + "/floor_open") - empty_driver;
        row(n + " p3t export / empty export + open + PNG + flush", fresh(n + "/p3t_export"),
            empty_pictures + fresh_open + png_all + at("export/floor_flush_shm"), "<= 1.3", 1.3);
        row(n + " p3t export on disk / same on disk", fresh(n + "/p3t_export_disk"),
            empty_pictures + fresh_open + png_all + at("export/floor_flush_disk"), "<= 1.3", 1.3);
        row(n + " p3t build / empty build + PNG + deflate + write", fresh(n + "/p3t_build"),
            empty_pictures + at("build/floor_png_decode_parallel") + at("save/floor_deflate9_parallel") +
                at("save/floor_write"),
            "<= 1.3", 1.3);
        row(n + " p3t build on disk / same", fresh(n + "/p3t_build_disk"),
            empty_pictures + at("build/floor_png_decode_parallel") + at("save/floor_deflate9_parallel") +
                at("save/floor_write"),
            "(for reading)", 0);
        const double payload = double(c.payload_bytes);
        for (const auto &[what, base] :
             std::initializer_list<std::pair<const char *, const char *>>{{"open", "driver"},
                                                                          {"save", "driver"},
                                                                          {"editor", "editor"},
                                                                          {"p3t_export", "pictures"},
                                                                          {"p3t_build", "pictures"}})
            row(n + " memory: " + what + " peak above empty / payload", peakAbove(n + "/peak_" + what, base), payload,
                "< 1.5", 1.5, true, true);
        const double verify_peak = peakAbove(n + "/peak_floor_verify", "driver");
        row(n + " memory: p3t_info peak / verify floor's peak", peakAbove(n + "/peak_p3t_info", "p3t"), verify_peak,
            "< 1.5", 1.5, true, true);
        row(n + " memory: p3t_check peak / verify floor's peak", peakAbove(n + "/peak_p3t_check", "p3t"), verify_peak,
            "(for reading)", 0, true);
    }
    row("50,000 icons: p3t info / fresh verify floor", fresh("icons50k/p3t_info"), fresh("icons50k/floor_verify"),
        "<= 2", 2);
    row("50,000 icons: p3t info peak / verify floor's peak", peakAbove("icons50k/peak_p3t_info", "p3t"),
        peakAbove("icons50k/peak_floor_verify", "driver"), "< 1.5", 1.5, true, true);
    row("50,000 icons: p3t check / fresh verify floor", fresh("icons50k/p3t_check"), fresh("icons50k/floor_verify"),
        "<= 2", 2);
    row("50,000 icons: p3t check peak / verify floor's peak", peakAbove("icons50k/peak_p3t_check", "p3t"),
        peakAbove("icons50k/peak_floor_verify", "driver"), "(for reading)", 0, true);
    // The writer's tables grow in step with the records: four times the records take about
    // four times as long, where a walk over the string table for each text took 19 times.
    for (const char *command : {"p3t_build", "p3t_check"}) {
        const std::string name = command == std::string("p3t_build") ? "p3t build" : "p3t check";
        row("25,000 localized records: " + name, fresh(std::string("localized25k/") + command), noFloor,
            "(for reading)", 0);
        row("100,000 localized records: " + name + " / 25,000's x 4", fresh(std::string("localized100k/") + command),
            4 * fresh(std::string("localized25k/") + command), "<= 2", 2);
    }
    row("start: p3t --version / the driver's empty run", empty_p3t, empty_driver, "<= 1.5", 1.5);
    row("start: p3t info of a small file / same", fresh("small/p3t_info"), empty_driver, "<= 1.5", 1.5);
    // `p3t export` of icon themes onto the disk beside its floor, both fresh processes: each
    // distinct picture encoded once on all cores, every file written, one flush.
    for (const auto &[label, name] : {std::pair{"10,000 icons", "icons10k"},
                                      {"10,000 distinct icons", "icons10k-distinct"},
                                      {"50,000 icons", "icons50k"},
                                      {"50,000 distinct icons", "icons50k-distinct"}}) {
        const std::string n = name;
        row(std::string(label) + ": p3t export on disk / dedup floor", fresh(n + "/p3t_export_disk"),
            fresh(n + "/floor_export_disk"), "<= 1.3", 1.3);
        row(std::string(label) + ": p3t export peak / dedup floor's", fresh(n + "/peak_p3t_export") * 1024,
            fresh(n + "/peak_floor_export") * 1024, "< 1.5", 1.5, true, true);
    }
    row("editor: start to painted window, large / empty + open", fresh("editor/first_window"),
        fresh("editor/floor_first_window"), "<= 2", 2);
    row("editor: information panel's first show / a later one", fresh("editor/panel_first"),
        fresh("editor/panel_later"), "<= 1.2", 1.2);
    row("preview: redraw 480x270, background unchanged", get("preview/redraw"), noFloor, "< 2 ms", 2e-3);
    row("preview: first redraw after a background step", get("preview/background_step"), noFloor, "<= 4 ms", 4e-3);
    row("getImageAsGIM 256x256 / memcpy", get("gim/getImageAsGIM_256"), get("gim/floor_memcpy_256"), "(for reading)",
        0);
    row("createImageFromGIM 256x256 / memcpy", get("gim/createImageFromGIM_256"), get("gim/floor_memcpy_256"),
        "(for reading)", 0);
    row("vag: encodeVAG, 1 s at 48 kHz", get("vag/encodeVAG"), noFloor, "< 100 ms", 0.1);
    row("vag: encodeVAG of 60 s stereo / decode x 65, 2 cores", get("vag/encodeVAG_stereo_60s"),
        get("vag/floor_decode_x65_stereo_60s"), "<= 1.2", 1.2);
    row("vag: decodeVAG, 1 s at 48 kHz", get("vag/decodeVAG"), noFloor, "< 10 ms", 0.01);
    row("background pair from 24 MP / QImage scale + JPEG", get("picture/backgroundPair"),
        get("picture/floor_scale_encode"), "<= 1.2", 1.2);
    row("import folder: 67 icons, 6 pointers, 5 WAV / libpng", get("import/folder"),
        get("import/floor_decode_parallel"), "<= 1.5", 1.5);
    // Fixed costs (threads, the file's creation, its flush) are in every size alike, so
    // growth is graded by the cost of each added icon: from 1,000 to 10,000 against
    // from 100 to 1,000.
    for (const char *kind : {"p3tRip", "p3tBuild"}) {
        const std::string base = std::string("scale/") + kind + "/";
        for (int n : scaleSizes) {
            const double t = get(base + std::to_string(n));
            char name[96];
            std::snprintf(name, sizeof name, "scale: %s %5d icons (%s/icon)", kind, n,
                          std::isnan(t) ? "-" : formatTime(t / n).c_str());
            row(name, t, noFloor, "(for reading)", 0);
        }
        const double t100 = get(base + "100"), t1000 = get(base + "1000"), t10000 = get(base + "10000");
        const double small_slope = (t1000 - t100) / 900, large_slope = (t10000 - t1000) / 9000;
        char name[96];
        std::snprintf(name, sizeof name, "scale: %s per icon, 1k-10k / 100-1k", kind);
        row(name, large_slope, small_slope, "< 1.1", 1.1, false, true);
    }
    // The command line in fresh processes, from 1,000 to 50,000 icons whose pictures repeat:
    // the cost of each icon added from 10,000 on against that from 1,000 to 10,000.
    for (const char *command : {"p3t_info", "p3t_check", "p3t_export_disk", "p3t_build_disk"}) {
        const auto at = [&](const char *theme) { return fresh(std::string(theme) + "/" + command); };
        const double t1k = at("icons1k"), t10k = at("icons10k"), t50k = at("icons50k");
        char name[96];
        std::snprintf(name, sizeof name, "scale: %s per icon, 10k-50k / 1k-10k", command);
        row(name, (t50k - t10k) / 40000, (t10k - t1k) / 9000, "<= 1.15", 1.15);
    }
}

}  // namespace

int main(int argc, char **argv) {
    const diagnosticsRedirect dropped([](std::string_view) {});
    reportBuffer report_buffer;
    std::ostream report_stream(&report_buffer);
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    std::string write_themes;
    std::string process_results;
    std::vector<char *> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--write-themes") == 0 && i + 1 < argc)
            write_themes = argv[++i];
        else if (std::strcmp(argv[i], "--process-results") == 0 && i + 1 < argc)
            process_results = argv[++i];
        else if (std::strcmp(argv[i], "--disk-folder") == 0 && i + 1 < argc)
            diskFolderBase = QString::fromLocal8Bit(argv[++i]);
        else
            rest.push_back(argv[i]);
    }
    benchFixture data;
    fixture = &data;
    try {
        std::fprintf(stderr, "p3t_bench: making the themes from Debian's pictures...\n");
        prepare();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "p3t_bench: %s\n", error.what());
        return 1;
    }
    if (!write_themes.empty()) {
        int status = 0;
        auto write = [&](const std::string &name, const p3tTheme &theme) {
            const std::string path = QDir(QString::fromStdString(write_themes))
                                         .filePath(QString::fromStdString(name + ".p3t"))
                                         .toStdString();
            status |= p3tBuild(path, theme);
            status |= writeStreamIndex(path) ? 0 : 1;
            std::fprintf(report, "wrote %s: %llu payload bytes\n", path.c_str(),
                         static_cast<unsigned long long>(themePayloadBytes(theme)));
        };
        for (const themeCase &c : data.cases)
            write(c.name, c.made);
        write("small", *data.scale_themes.at(scaleSizes.front()));
        // The icon themes of the scale rows of the command line: their pictures repeating,
        // and each of its own.
        for (const auto &[name, count, distinct] : {std::tuple{"icons1k", 1000, false},
                                                    {"icons10k", 10000, false},
                                                    {"icons50k", 50000, false},
                                                    {"icons10k-distinct", 10000, true},
                                                    {"icons50k-distinct", 50000, true}}) {
            p3tTheme icons;
            makeIconTheme(icons, std::size_t(count), scaleSide, distinct);
            write(name, icons);
        }
        for (const std::size_t records : localizedSizes) {
            p3tTheme localized;
            makeLocalizedTheme(localized, records);
            write("localized" + std::to_string(records / 1000) + "k", localized);
        }
        return status;
    }

    auto add = [](const std::string &name, std::function<void(benchmark::State &)> function) {
        return benchmark::RegisterBenchmark(name.c_str(), std::move(function))
            ->UseRealTime()
            ->MinTime(0.5)
            ->Unit(benchmark::kMillisecond);
    };
    for (const themeCase &c : data.cases) {
        const std::string n = c.name + "/";
        const themeCase *p = &c;
        add(n + "open/p3tRip", [p](auto &state) { BM_OpenRip(state, *p); });
        add(n + "open/floor_inflate_zlib", [p](auto &state) { BM_OpenFloorZlib(state, *p); });
        add(n + "open/floor_inflate_parallel", [p](auto &state) { BM_OpenFloorParallel(state, *p); });
        add(n + "save/unchanged", [p](auto &state) { BM_SaveUnchanged(state, *p); });
        add(n + "save/floor_write", [p](auto &state) { BM_SaveFloorWrite(state, *p); });
        add(n + "save/changed", [p](auto &state) { BM_SaveBuild(state, p->made, *p); });
        add(n + "save/floor_deflate9_parallel", [p](auto &state) { BM_SaveFloorParallel(state, *p); });
        if (c.name == "large")
            add(n + "save/changed_disk", [p](auto &state) { BM_SaveBuildDisk(state, *p); });
        add(n + "export/exportTheme", [p](auto &state) { BM_Export(state, *p); });
        add(n + "export/exportTheme_disk", [p](auto &state) { BM_ExportDisk(state, *p); });
        add(n + "export/floor_png_encode_parallel", [p](auto &state) { encodeOnAllCores(state, p->gims); });
        add(n + "export/floor_flush_shm", [p](auto &state) { BM_ExportFlushFloor(state, *p, false); });
        add(n + "export/floor_flush_disk", [p](auto &state) { BM_ExportFlushFloor(state, *p, true); });
        add(n + "build/floor_png_decode_parallel", [p](auto &state) { BM_BuildDecodeParallel(state, *p); });
    }
    add("preview/redraw", BM_PreviewRedraw)->Unit(benchmark::kMicrosecond);
    add("preview/background_step", BM_PreviewSwitch)->Unit(benchmark::kMicrosecond);
    add("gim/getImageAsGIM_256", BM_GetImageAsGIM256)->Unit(benchmark::kMicrosecond);
    add("gim/createImageFromGIM_256", BM_CreateImageFromGIM256)->Unit(benchmark::kMicrosecond);
    add("gim/floor_memcpy_256", BM_GIMFloor)->Unit(benchmark::kMicrosecond);
    registerSoundBenchmarks();
    registerPictureBenchmarks();
    registerImportBenchmarks();
    for (int n : scaleSizes) {
        add("scale/p3tRip/" + std::to_string(n), [n](auto &state) { BM_ScaleRip(state, n); });
        add("scale/p3tBuild/" + std::to_string(n), [n](auto &state) { BM_ScaleBuild(state, n); });
    }
    const std::string largest = std::to_string(scaleSizes.back());
    add("scale/exportTheme_disk/" + largest, BM_ScaleExportDisk);
    add("scale/floor_png_encode_parallel/" + largest,
        [](auto &state) { encodeOnAllCores(state, themeGIMs(*fixture->scale_themes.at(scaleSizes.back()))); });
    add("scale/floor_flush_disk/" + largest, BM_ScaleFlushFloor);

    int count = int(rest.size());
    benchmark::Initialize(&count, rest.data());
    tableReporter reporter(isatty(fileno(report)) == 1);
    reporter.SetOutputStream(&report_stream);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    report_stream.flush();
    printTable(reporter.seconds,
               process_results.empty() ? std::map<std::string, double>{} : readProcessResults(process_results));
    std::fflush(report);
    benchmark::Shutdown();
    return 0;
}
