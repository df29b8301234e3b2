// SPDX-License-Identifier: MIT
// Writes the pictures and sounds whose cost must stay within the stated bounds, for
// scripts/bench to build, encode and decode under /usr/bin/time:
//   p3t_bench_hostile_media FOLDER
// writes into FOLDER:
//   huge-drawing/      theme.json and one SVG that declares 30000x30000, drawn at "fit" 128x128
//   many-icons/        theme.json naming 300 icons, each fitted to 1024x1024
//   stereo-96k/        theme.json whose effect takes both sides from one 10-minute 96 kHz FLAC
//   slow.wav           8.9 KB at 1 Hz (encoded with --rate 48000)
//   hour.flac          an hour of silence at 48 kHz
//   huge.vag           a VAG of 2 GiB (a hole on disk)
//   huge-sound/        theme.json whose effect takes both sides from a VAG of 2 GiB
//   svgz-bomb/         theme.json and a 64 KB .svgz that inflates to 63 MiB
//   many-rectangles/   theme.json and a background SVG of 200,000 rectangles (9 MB)
//   most-rectangles/   the same with 10,000 half-transparent ones, the most a drawing holds
// and prints each path.
#include "tests/support/support.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <sndfile.h>
#include <zlib.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

bool writeText(const QString &path, const QByteArray &text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

// `seconds` of a quiet tone, `channels` of it, written a second at a time.
bool writeSound(const QString &path, int format, int rate, int channels, int seconds, double amplitude) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    std::vector<short> second(std::size_t(rate) * std::size_t(channels));
    bool ok = true;
    for (int s = 0; s < seconds && ok; ++s) {
        for (std::size_t i = 0; i < second.size(); ++i)
            second[i] = short(amplitude * std::sin(double(i / std::size_t(channels)) * 0.05));
        ok = sf_writef_short(file, second.data(), rate) == rate;
    }
    return sf_close(file) == 0 && ok;
}

// A real VAG header for `data` bytes of data, which are a hole that reads as silence.
bool writeHugeVAG(const QString &path, quint32 data) {
    QFile vag(path);
    QByteArray header(48, '\0');
    header.replace(0, 4, "VAGp");
    for (int i = 0; i < 4; ++i) {
        header[4 + 3 - i] = char(0x20 >> (8 * i));
        header[12 + 3 - i] = char(data >> (8 * i));
        header[16 + 3 - i] = char(48000 >> (8 * i));
    }
    return vag.open(QIODevice::WriteOnly | QIODevice::Truncate) && vag.write(header) == header.size() &&
           vag.resize(48 + qint64(data));
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    bool ok = QDir(root).mkpath("huge-drawing") && QDir(root).mkpath("many-icons") && QDir(root).mkpath("stereo-96k");

    ok = ok && writeText(root + "/huge-drawing/huge.svg",
                         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30000\" height=\"30000\">"
                         "<circle cx=\"15000\" cy=\"15000\" r=\"14000\" fill=\"#2060c0\"/></svg>");
    ok = ok && writeText(root + "/huge-drawing/theme.json",
                         R"({"icon": [{"id": "icon_user", "src": "huge.svg", "fit": [128, 128]}]})");

    QImage badge(64, 64, QImage::Format_RGBA8888);
    badge.fill(QColor(200, 40, 30, 200));
    ok = ok && badge.save(root + "/many-icons/badge.png");
    QByteArray icons = R"({"icon": [)";
    for (int i = 0; i < 300; ++i)
        icons += (i ? ", " : "") + QByteArray(R"({"id": "icon_)") + QByteArray::number(i) +
                 R"(", "src": "badge.png", "fit": [1024, 1024]})";
    ok = ok && writeText(root + "/many-icons/theme.json", icons + "]}");

    ok = ok && writeSound(root + "/stereo-96k/long.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 96000, 2, 600, 300);
    ok = ok && writeText(root + "/stereo-96k/theme.json",
                         R"({"se": [{"id": "se_cursor", "left": "long.flac", "right": "long.flac"}]})");

    ok = ok && writeSound(root + "/slow.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 1, 4400, 1000);
    ok = ok && writeSound(root + "/hour.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 48000, 1, 3600, 0);

    ok = ok && writeHugeVAG(root + "/huge.vag", 0x7ffffff0u);
    ok = ok && QDir(root).mkpath("huge-sound") && writeHugeVAG(root + "/huge-sound/huge.vag", 0x7ffffff0u);
    ok = ok && writeText(root + "/huge-sound/theme.json",
                         R"({"se": [{"id": "se_cursor", "left": "huge.vag", "right": "huge.vag"}]})");

    const QByteArray svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="1920" height="1080">)";
    ok = ok && QDir(root).mkpath("svgz-bomb") &&
         writeText(root + "/svgz-bomb/bomb.svgz", gzipped(svg + QByteArray((63 << 20) - 200, ' ') + "</svg>"));
    ok = ok && writeText(root + "/svgz-bomb/theme.json",
                         R"({"icon": [{"id": "icon_user", "src": "bomb.svgz", "fit": [128, 128]}]})");
    ok = ok && QDir(root).mkpath("many-rectangles") &&
         writeText(root + "/many-rectangles/many.svg",
                   svg + QByteArray(R"(<rect width="1920" height="1080"/>)").repeated(200000) + "</svg>");
    ok = ok && writeText(root + "/many-rectangles/theme.json", R"({"bgimage": [{"picture": "many.svg"}]})");
    ok =
        ok && QDir(root).mkpath("most-rectangles") &&
        writeText(
            root + "/most-rectangles/most.svg",
            svg + QByteArray(R"(<rect width="1920" height="1080" fill="#3070d0" fill-opacity="0.5"/>)").repeated(9999) +
                "</svg>");
    ok = ok && writeText(root + "/most-rectangles/theme.json", R"({"bgimage": [{"picture": "most.svg"}]})");

    for (const char *name : {"huge-drawing", "many-icons", "stereo-96k", "slow.wav", "hour.flac", "huge.vag",
                             "huge-sound", "svgz-bomb", "many-rectangles", "most-rectangles"})
        std::printf("%s/%s\n", argv[1], name);
    return ok ? 0 : 1;
}
