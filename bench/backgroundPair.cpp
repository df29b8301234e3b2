// SPDX-License-Identifier: MIT
#include "bench/backgroundPair.h"

#include "bench/largeTheme.h"
#include "media/background.h"

#include <QBuffer>
#include <QImageWriter>

#include <benchmark/benchmark.h>

namespace {

const QByteArray &photograph() {
    static const QByteArray jpeg = benchBackgrounds(1, 6000, 4000).front();
    return jpeg;
}

QByteArray plainJPEG(const QImage &image) {
    QByteArray bytes;
    QBuffer device(&bytes);
    device.open(QIODevice::WriteOnly);
    QImageWriter writer(&device, "jpeg");
    writer.setQuality(background_default_quality);
    writer.write(image);
    return bytes;
}

void BM_BackgroundPair(benchmark::State &state) {
    const pictureSource picture = pictureSource::fromData(photograph());
    if (picture.isNull()) {
        state.SkipWithError("the photograph does not decode");
        return;
    }
    const backgroundCrops crops = defaultCrops(picture.size());
    for (auto _ : state) {
        const p3tResult<backgroundJPEGs> pair = makeBackgroundPair(picture, crops);
        if (!pair) {
            state.SkipWithError("makeBackgroundPair failed");
            break;
        }
        benchmark::DoNotOptimize(pair->hd.data());
    }
}

// A plain QImage scale of the whole picture to each size and a JPEG encode of each: what
// any pair of these sizes costs, without cutting, colour management or leaving the
// metadata out. (A plain copy of each frame before scaling would add more than the pair
// costs in all: the pair scales views of the frames' rows instead.)
void BM_ScaleEncodeFloor(benchmark::State &state) {
    const QImage picture = QImage::fromData(photograph());
    for (auto _ : state) {
        const QByteArray hd =
            plainJPEG(picture.scaled(background_hd_size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        const QByteArray sd =
            plainJPEG(picture.scaled(background_sd_size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        benchmark::DoNotOptimize(hd.data());
        benchmark::DoNotOptimize(sd.data());
    }
}

}  // namespace

void registerPictureBenchmarks() {
    auto add = [](const char *name, void (*function)(benchmark::State &)) {
        return benchmark::RegisterBenchmark(name, function)->UseRealTime()->MinTime(1.0)->Unit(benchmark::kMillisecond);
    };
    add("picture/backgroundPair", BM_BackgroundPair);
    add("picture/floor_scale_encode", BM_ScaleEncodeFloor);
}
