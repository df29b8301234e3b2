// The editor's file and image operations on a large theme, each beside the floor it
// stands on (zlib, PNG encoding, memcpy of the same payloads), and a table of the ratios.
//   p3t_bench [--write-theme FILE] [Google Benchmark options]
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

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <streambuf>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include <unistd.h>


namespace {

// Files go to memory where it can, so that the disk's speed, which differs most between
// machines, stays out of the ratios (save/p3tBuild_disk shows the disk for reading).
QString scratchTemplate() {
    const QFileInfo shm("/dev/shm");
    return (shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath()) + "/p3t_bench-XXXXXX";
}

struct Fixture {
    QTemporaryDir folder{scratchTemplate()};
    QTemporaryDir disk_folder;
    p3tTheme large;
    std::string large_path;
    std::uint64_t payload_bytes = 0;
    std::vector<std::vector<std::uint8_t>> streams;  // the stored GIM payloads of the file
    std::vector<std::uint32_t> inflated_sizes;
    std::vector<const p3tGIM *> gims;
    std::vector<const p3tBuffer *> raw;
    std::size_t build_cores = 1;
    p3tGIM icon;  // one 256x256 icon
    QImage icon_picture;
    std::map<int, std::unique_ptr<p3tTheme>> scale_themes;
    std::map<int, std::string> scale_paths;
};

Fixture *fixture = nullptr;
// Where the report goes; the diagnostics of the core and the conversions, which would bury
// it, are dropped (see main).
std::FILE *report = stdout;

// The benchmark library's stream, written through `report`.
class ReportBuffer : public std::streambuf {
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
constexpr int scaleSide = 64;

std::string pathIn(const char *name) { return QDir(fixture->folder.path()).filePath(name).toStdString(); }

void prepare() {
    fixture->folder.setAutoRemove(true);
    makeLargeTheme(fixture->large);
    fixture->payload_bytes = themePayloadBytes(fixture->large);
    fixture->large_path = pathIn("large.p3t");
    if (p3tBuild(fixture->large_path, fixture->large) != 0)
        throw std::runtime_error("could not write the large theme");
    fixture->gims = themeGIMs(fixture->large);
    fixture->raw = themeRawPayloads(fixture->large);
    for (const p3tGIM *gim : fixture->gims)
        fixture->inflated_sizes.push_back(gim->size);
    fixture->build_cores = std::min<std::size_t>(p3tUsableCores(),
                                                 fixture->gims.size());

    // The payloads exactly as the file stores them, in file order.
    p3tHeader header;
    p3tStringTable strings, ids;
    p3tElementTable elements;
    if (p3tReadTables(fixture->large_path, header, strings, ids, elements, false) != 0)
        throw std::runtime_error("could not read the large theme back");
    for (const auto &[offset, element] : elements)
        for (const auto &attribute : element.attributes)
            if (attribute.type == p3tFileType && attribute.payload_kind == p3tCompressedGIM)
                fixture->streams.emplace_back(attribute.data, attribute.data + attribute.data_size);
    if (fixture->streams.size() != fixture->gims.size())
        throw std::runtime_error("the file does not hold one stream per GIM");

    const p3tGIM &first_icon = fixture->large.icontable.icons.front().src;
    fixture->icon = p3tBuffer::copyOf(first_icon.bytes(), first_icon.size);
    fixture->icon_picture = createImageFromGIM(fixture->icon);

    for (int n : scaleSizes) {
        auto theme = std::make_unique<p3tTheme>();
        makeIconTheme(*theme, std::size_t(n), scaleSide);
        const std::string path = pathIn(("scale" + std::to_string(n) + ".p3t").c_str());
        if (p3tBuild(path, *theme) != 0)
            throw std::runtime_error("could not write a theme of the scale series");
        fixture->scale_paths[n] = path;
        fixture->scale_themes[n] = std::move(theme);
    }
}

void BM_OpenRip(benchmark::State &state) {
    for (auto _ : state) {
        auto theme = std::make_unique<p3tTheme>();
        if (p3tRip(fixture->large_path, *theme) != 0)
            state.SkipWithError("p3tRip failed");
        state.PauseTiming();
        theme.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(fixture->payload_bytes));
}

// One inflate call per stream into a buffer of its exact size, and a copy of each raw payload.
void BM_OpenFloor(benchmark::State &state) {
    std::vector<std::unique_ptr<std::uint8_t[]>> held;
    for (auto _ : state) {
        for (std::size_t i = 0; i < fixture->streams.size(); ++i) {
            auto out = std::make_unique_for_overwrite<std::uint8_t[]>(fixture->inflated_sizes[i]);
            z_stream stream{};
            inflateInit(&stream);
            stream.next_in = fixture->streams[i].data();
            stream.avail_in = uInt(fixture->streams[i].size());
            stream.next_out = out.get();
            stream.avail_out = fixture->inflated_sizes[i];
            if (inflate(&stream, Z_FINISH) != Z_STREAM_END)
                state.SkipWithError("a stored stream does not inflate");
            inflateEnd(&stream);
            held.push_back(std::move(out));
        }
        for (const p3tBuffer *raw : fixture->raw) {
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

void BM_SaveBuild(benchmark::State &state) {
    const std::string path = pathIn("saved.p3t");
    for (auto _ : state)
        if (p3tBuild(path, fixture->large) != 0)
            state.SkipWithError("p3tBuild failed");
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(fixture->payload_bytes));
}

// The same into the system's temporary folder, whose disk the build waits for.
void BM_SaveBuildDisk(benchmark::State &state) {
    const std::string path = QDir(fixture->disk_folder.path()).filePath("saved.p3t").toStdString();
    for (auto _ : state)
        if (p3tBuild(path, fixture->large) != 0)
            state.SkipWithError("p3tBuild failed");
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

// Level-9 deflate of every GIM payload on one core.
void BM_SaveFloor(benchmark::State &state) {
    for (auto _ : state)
        for (const p3tGIM *gim : fixture->gims)
            if (!deflate9(*gim))
                state.SkipWithError("deflate did not finish");
    state.counters["cores"] = double(fixture->build_cores);
}

// The same payloads deflated on all cores the build uses, each thread taking the next
// payload: what the machine really gives for the compression alone, for reading.
void BM_SaveFloorParallel(benchmark::State &state) {
    for (auto _ : state) {
        std::atomic<std::size_t> next{0};
        std::atomic<bool> failed{false};
        auto work = [&] {
            for (std::size_t i; (i = next.fetch_add(1)) < fixture->gims.size();)
                if (!deflate9(*fixture->gims[i]))
                    failed = true;
        };
        std::vector<std::thread> pool;
        for (std::size_t i = 1; i < fixture->build_cores; ++i)
            pool.emplace_back(work);
        work();
        for (std::thread &thread : pool)
            thread.join();
        if (failed)
            state.SkipWithError("deflate did not finish");
    }
}

void BM_Export(benchmark::State &state) {
    const std::string folder = pathIn("export");
    QDir().mkpath(QString::fromStdString(folder));
    for (auto _ : state) {
        const auto failed = exportTheme(folder, fixture->large);
        if (!failed.empty())
            state.SkipWithError("the export could not write a file");
    }
}

// PNG encoding of the same pictures on one core, with the writer's default settings.
void BM_ExportFloor(benchmark::State &state) {
    for (auto _ : state) {
        for (const p3tGIM *gim : fixture->gims) {
            const QSizeF size = getGIMSize(*gim);
            const int width = int(size.width()), height = int(size.height());
            const QImage pixels(gim->bytes() + 128, width, height, 16 * ((width + 3) / 4),
                                QImage::Format_RGBA8888);
            QByteArray png;
            QBuffer device(&png);
            device.open(QIODevice::WriteOnly);
            QImageWriter writer(&device, "png");
            if (!writer.write(pixels))
                state.SkipWithError("PNG encoding failed");
            benchmark::DoNotOptimize(png.data());
        }
    }
    state.counters["cores"] = double(fixture->build_cores);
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
    previewCaptureSetUp(fixture->large);
    for (auto _ : state) {
        const QImage canvas = previewCaptureDraw();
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
    state.counters["per_icon"] = benchmark::Counter(
        double(icons) * double(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ScaleBuild(benchmark::State &state, int icons) {
    const p3tTheme &theme = *fixture->scale_themes.at(icons);
    const std::string path = pathIn("scale-saved.p3t");
    for (auto _ : state)
        if (p3tBuild(path, theme) != 0)
            state.SkipWithError("p3tBuild failed");
    state.counters["per_icon"] = benchmark::Counter(
        double(icons) * double(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Keeps each run's time (seconds per iteration) for the table, under the name it was
// registered with: the reported names carry suffixes such as "/min_time:1.000/real_time".
// With --benchmark_repetitions the median stands for the runs.
class TableReporter : public benchmark::ConsoleReporter {
public:
    explicit TableReporter(bool colour) : ConsoleReporter(colour ? OO_ColorTabular : OO_Tabular) {}
    std::map<std::string, double> seconds;
    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.error_occurred || (run.run_type == Run::RT_Aggregate && !median))
                continue;
            const std::string &name = run.run_name.function_name;
            if (median || !medians_.count(name))
                seconds[name] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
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

// A time that was not measured (filtered out, or the run failed) and a row without a floor.
constexpr double notMeasured = std::numeric_limits<double>::quiet_NaN();
constexpr double noFloor = -1;

const char *lineFormat = "| %-44s | %10s | %10s | %7s | %-16s | %-7s |\n";

// One line of the table. `limit` (0: none) bounds the ratio to the floor where the row has
// one, else the time in seconds; a row missing a time it needs says "not run", never "met".
void row(const std::string &operation, double time, double floor, const char *target, double limit) {
    const bool has_floor = floor != noFloor;
    const bool measured = !std::isnan(time) && !(has_floor && std::isnan(floor));
    const double ratio = has_floor ? time / floor : notMeasured;
    const char *met = limit <= 0   ? "-"
                      : !measured ? "not run"
                      : (has_floor ? ratio : time) <= limit ? "met"
                                                            : "MISSED";
    char ratio_text[32] = "-";
    if (has_floor && measured)
        std::snprintf(ratio_text, sizeof ratio_text, "%.2fx", ratio);
    std::fprintf(report, lineFormat, operation.c_str(), std::isnan(time) ? "-" : formatTime(time).c_str(),
                !has_floor || std::isnan(floor) ? "-" : formatTime(floor).c_str(), ratio_text,
                target, met);
}

void printTable(const std::map<std::string, double> &s) {
    auto get = [&](const std::string &name) {
        const auto found = s.find(name);
        return found == s.end() ? notMeasured : found->second;
    };
    const double cores = double(fixture->build_cores);
    std::fprintf(report, "\nLarge theme: %llu payload bytes, file %s; save floor divided by %zu cores\n\n",
                static_cast<unsigned long long>(fixture->payload_bytes),
                fixture->large_path.c_str(), fixture->build_cores);
    std::fprintf(report, lineFormat, "operation", "time", "floor", "ratio", "target", "met");
    std::fprintf(report, "|%s|%s|%s|%s|%s|%s|\n", std::string(46, '-').c_str(), std::string(12, '-').c_str(),
                std::string(12, '-').c_str(), std::string(9, '-').c_str(),
                std::string(18, '-').c_str(), std::string(9, '-').c_str());
    row("open: p3tRip / inflate + memcpy", get("open/p3tRip"), get("open/floor_inflate_memcpy"),
        "ratio <= 1.5", 1.5);
    row("save: p3tBuild / deflate-9 per core", get("save/p3tBuild"),
        get("save/floor_deflate9_1core") / cores, "ratio <= 1.2", 1.2);
    row("save on disk: p3tBuild / deflate-9 per core", get("save/p3tBuild_disk"),
        get("save/floor_deflate9_1core") / cores, "(for reading)", 0);
    row("save: deflate-9 on all cores / per core", get("save/floor_deflate9_parallel"),
        get("save/floor_deflate9_1core") / cores, "(for reading)", 0);
    row("save: p3tBuild / parallel deflate-9", get("save/p3tBuild"),
        get("save/floor_deflate9_parallel"), "(for reading)", 0);
    row("export: exportTheme / PNG encode, 1 core", get("export/exportTheme"),
        get("export/floor_png_encode_1core"), "ratio <= 1.2", 1.2);
    row("export: exportTheme / PNG encode per core", get("export/exportTheme"),
        get("export/floor_png_encode_1core") / cores, "(for reading)", 0);
    row("preview: full redraw 480x270", get("preview/redraw"), noFloor, "< 2 ms", 2e-3);
    row("getImageAsGIM 256x256 / memcpy", get("gim/getImageAsGIM_256"), get("gim/floor_memcpy_256"),
        "(for reading)", 0);
    row("createImageFromGIM 256x256 / memcpy", get("gim/createImageFromGIM_256"),
        get("gim/floor_memcpy_256"), "(for reading)", 0);
    row("vag: encodeVAG, 1 s at 48 kHz", get("vag/encodeVAG"), noFloor, "< 100 ms", 0.1);
    row("vag: encodeVAG / memcpy of the PCM", get("vag/encodeVAG"), get("vag/floor_memcpy"), "(for reading)", 0);
    row("vag: decodeVAG, 1 s at 48 kHz", get("vag/decodeVAG"), noFloor, "< 10 ms", 0.01);
    row("vag: decodeVAG / memcpy of the PCM", get("vag/decodeVAG"), get("vag/floor_memcpy"), "(for reading)", 0);
    for (const char *kind : {"p3tRip", "p3tBuild"}) {
        const std::string base = std::string("scale/") + kind + "/";
        const double small = get(base + std::to_string(scaleSizes.front()));
        for (int n : scaleSizes) {
            const double t = get(base + std::to_string(n));
            char name[96];
            std::snprintf(name, sizeof name, "scale: %s %5d icons (%s/icon)", kind, n,
                          std::isnan(t) ? "-" : formatTime(t / n).c_str());
            if (n == scaleSizes.front())
                row(name, t, noFloor, "(base)", 0);
            else if (n == scaleSizes.back())
                // Floor: the smallest theme's time scaled up linearly; 10% slack allowed.
                row(name, t, small * n / scaleSizes.front(), "ratio <= 1.1", 1.1);
            else
                row(name, t, small * n / scaleSizes.front(), "(for reading)", 0);
        }
    }
}

}  // namespace

int main(int argc, char **argv) {
    const diagnosticsRedirect dropped([](std::string_view) {});
    ReportBuffer report_buffer;
    std::ostream report_stream(&report_buffer);
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen"
                                                                      : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    std::string write_theme;
    std::vector<char *> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--write-theme") == 0 && i + 1 < argc)
            write_theme = argv[++i];
        else
            rest.push_back(argv[i]);
    }
    Fixture data;
    fixture = &data;
    try {
        std::fprintf(stderr, "p3t_bench: making the themes from Debian's pictures...\n");
        prepare();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "p3t_bench: %s\n", error.what());
        return 1;
    }
    if (!write_theme.empty()) {
        const int status = p3tBuild(write_theme, data.large);
        std::fprintf(report, "wrote %s: %llu payload bytes\n", write_theme.c_str(),
                    static_cast<unsigned long long>(data.payload_bytes));
        return status;
    }

    auto add = [](const char *name, void (*function)(benchmark::State &)) {
        return benchmark::RegisterBenchmark(name, function)->UseRealTime()->MinTime(1.0);
    };
    add("open/p3tRip", BM_OpenRip)->Unit(benchmark::kMillisecond);
    add("open/floor_inflate_memcpy", BM_OpenFloor)->Unit(benchmark::kMillisecond);
    add("save/p3tBuild", BM_SaveBuild)->Unit(benchmark::kMillisecond);
    add("save/p3tBuild_disk", BM_SaveBuildDisk)->Unit(benchmark::kMillisecond);
    add("save/floor_deflate9_1core", BM_SaveFloor)->Unit(benchmark::kMillisecond);
    add("save/floor_deflate9_parallel", BM_SaveFloorParallel)->Unit(benchmark::kMillisecond);
    add("export/exportTheme", BM_Export)->Unit(benchmark::kMillisecond);
    add("export/floor_png_encode_1core", BM_ExportFloor)->Unit(benchmark::kMillisecond);
    add("preview/redraw", BM_PreviewRedraw)->Unit(benchmark::kMicrosecond);
    add("gim/getImageAsGIM_256", BM_GetImageAsGIM256)->Unit(benchmark::kMicrosecond);
    add("gim/createImageFromGIM_256", BM_CreateImageFromGIM256)->Unit(benchmark::kMicrosecond);
    add("gim/floor_memcpy_256", BM_GIMFloor)->Unit(benchmark::kMicrosecond);
    registerSoundBenchmarks();
    for (auto scaled : {BM_ScaleRip, BM_ScaleBuild})
        for (int n : scaleSizes)
            benchmark::RegisterBenchmark(
                ((scaled == BM_ScaleRip ? "scale/p3tRip/" : "scale/p3tBuild/") + std::to_string(n)).c_str(),
                [scaled, n](benchmark::State &state) { scaled(state, n); })
                ->UseRealTime()->MinTime(1.0)->Unit(benchmark::kMillisecond);

    int count = int(rest.size());
    benchmark::Initialize(&count, rest.data());
    TableReporter reporter(isatty(fileno(report)) == 1);
    reporter.SetOutputStream(&report_stream);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    report_stream.flush();
    printTable(reporter.seconds);
    std::fflush(report);
    benchmark::Shutdown();
    return 0;
}
