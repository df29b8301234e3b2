#include "tools.h"

#include <QBuffer>
#include <QImageWriter>
#include <QSaveFile>
#include <QString>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <system_error>
#include <thread>

namespace {

constexpr std::int64_t gimHeaderSize = 128;
// Bytes 72 to 75 hold the size; a buffer shorter than that has none.
constexpr std::uint32_t gimSizeFieldsEnd = 76;
// The largest side a template is served for; beyond it a picture cannot be converted.
constexpr int gimLargestSide = 1024;
// 96 dots per inch.
constexpr int png_dots_per_meter = 3780;

std::int64_t gimStride(std::int64_t width) { return 16 * ((width + 3) / 4); }

void putBE16(char *at, std::uint32_t value) {
    at[0] = static_cast<char>((value >> 8) & 0xFF);
    at[1] = static_cast<char>(value & 0xFF);
}

void putBE32(char *at, std::uint32_t value) {
    at[0] = static_cast<char>((value >> 24) & 0xFF);
    at[1] = static_cast<char>((value >> 16) & 0xFF);
    at[2] = static_cast<char>((value >> 8) & 0xFF);
    at[3] = static_cast<char>(value & 0xFF);
}

// PNG data of the GIM's pixels; empty when the GIM is not a picture or encoding failed.
QByteArray encodeGIMAsPNG(const p3tGIM &gim) {
    QImage pixels = wrapGIMPixels(gim);
    if (pixels.isNull())
        return {};
    // The file records a resolution, which Qt would otherwise take from the screen: a
    // fixed one gives the same bytes for the same picture everywhere.
    pixels.setDotsPerMeterX(png_dots_per_meter);
    pixels.setDotsPerMeterY(png_dots_per_meter);
    QByteArray png;
    QBuffer device(&png);
    device.open(QIODevice::WriteOnly);
    QImageWriter writer(&device, "png");
    if (!writer.write(pixels))
        return {};
    return png;
}

// Replaces the file at `path` as a whole, or leaves it as it was.
bool writeFileAtomically(const std::string &path, const char *bytes, std::int64_t count) {
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (count > 0 && file.write(bytes, count) != count) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::string joinPath(const std::string &folder, const std::string &file) {
    return folder + "/" + file;
}

}  // namespace

std::optional<QByteArray> gimHeaderTemplate(int width, int height) {
    if (width < 1 || height < 1 || width > gimLargestSide || height > gimLargestSide)
        return std::nullopt;
    const auto pixels = static_cast<std::uint32_t>(gimStride(width) * height);

    static const unsigned char fixed[gimHeaderSize] = {
        0x2E, 0x47, 0x49, 0x4D, 0x31, 0x2E, 0x30, 0x30, 0x00, 0x50, 0x53, 0x50, 0, 0, 0, 0,
        0x00, 0x02, 0x00, 0x00, 0, 0, 0, 0, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x10,
        0x00, 0x03, 0x00, 0x00, 0, 0, 0, 0, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x10,
        0x00, 0x04, 0x00, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00, 0x00, 0x10,
        0x00, 0x30, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0, 0, 0, 0, 0x00, 0x20, 0x00, 0x10,
        0x00, 0x01, 0x00, 0x02, 0, 0, 0, 0, 0x00, 0x00, 0x00, 0x30, 0x00, 0x00, 0x00, 0x40,
        0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x01, 0x00, 0x01, 0x00, 0x03, 0x00, 0x01,
        0x00, 0x00, 0x00, 0x40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    };
    QByteArray header(reinterpret_cast<const char *>(fixed), gimHeaderSize);
    char *at = header.data();
    // Each block's size covers its own header and everything after it up to the last row.
    putBE32(at + 20, 0x70 + pixels);
    putBE32(at + 36, 0x60 + pixels);
    putBE32(at + 52, 0x50 + pixels);
    putBE32(at + 56, 0x50 + pixels);
    putBE16(at + 72, static_cast<std::uint32_t>(width));
    putBE16(at + 74, static_cast<std::uint32_t>(height));
    putBE32(at + 96, 0x40 + pixels);
    return header;
}

int getImageAsGIM(const QImage &image, p3tGIM &gim) {
    gim.release();
    if (image.isNull())
        return 1;

    const int width = image.width();
    const int height = image.height();
    const std::optional<QByteArray> header = gimHeaderTemplate(width, height);
    if (!header)
        return 0;

    const std::int64_t stride = gimStride(width);
    const std::int64_t row_bytes = std::int64_t{width} * 4;

    // Only a picture with alpha becomes a bitmap of 4 bytes a pixel; one without alpha
    // is a bitmap of 3, which the rows below cannot take.
    QImage bitmap;
    std::int64_t bytes_per_row = std::int64_t{width} * 3;
    if (image.hasAlphaChannel()) {
        bitmap = image.convertToFormat(QImage::Format_RGBA8888);
        if (bitmap.isNull())
            return 0;
        bytes_per_row = bitmap.bytesPerLine();
    }
    std::printf("%d\n", static_cast<int>(bytes_per_row));
    std::fflush(stdout);
    if (bytes_per_row != row_bytes) {
        std::printf("not compatible bytePerRow need:%d is:%d\n", static_cast<int>(stride),
                    static_cast<int>(bytes_per_row));
        std::fflush(stdout);
        return 0;
    }

    if (header->size() < gimHeaderSize)
        return 0;
    const std::int64_t total = gimHeaderSize + stride * height;
    if (total > static_cast<std::int64_t>(UINT32_MAX))
        return 0;

    p3tGIM made = p3tBuffer::allocate(static_cast<std::uint32_t>(total));
    std::uint8_t *out = made.bytes();
    std::memcpy(out, header->constData(), gimHeaderSize);
    // The padding is zeroed so that one picture always gives the same bytes.
    const std::size_t padding = static_cast<std::size_t>(stride - row_bytes);
    for (int r = 0; r < height; ++r) {
        std::uint8_t *row = out + gimHeaderSize + stride * r;
        std::memcpy(row, bitmap.constScanLine(r), static_cast<std::size_t>(row_bytes));
        std::memset(row + row_bytes, 0, padding);
    }
    gim = std::move(made);
    return 1;
}

QSizeF getGIMSize(const p3tGIM &gim) {
    if (gim.empty() || gim.size < gimSizeFieldsEnd)
        return QSizeF(0, 0);
    const std::uint8_t *b = gim.bytes();
    return QSizeF(b[72] * 256 + b[73], b[74] * 256 + b[75]);
}

QImage wrapGIMPixels(const p3tGIM &gim) {
    const QSizeF size = getGIMSize(gim);
    const int width = static_cast<int>(size.width());
    const int height = static_cast<int>(size.height());
    if (width <= 0 || height <= 0)
        return {};
    const std::int64_t stride = gimStride(width);
    if (static_cast<std::int64_t>(gim.size) < gimHeaderSize + stride * height)
        return {};
    return QImage(gim.bytes() + gimHeaderSize, width, height, static_cast<qsizetype>(stride),
                  QImage::Format_RGBA8888);
}

QImage createImageFromGIM(const p3tGIM &gim) {
    const QImage pixels = wrapGIMPixels(gim);
    if (pixels.isNull())
        return {};
    QImage image(pixels.width(), pixels.height(), QImage::Format_RGBA8888);
    if (image.isNull())
        return {};
    const std::size_t row_bytes = static_cast<std::size_t>(pixels.width()) * 4;
    for (int r = 0; r < pixels.height(); ++r)
        std::memcpy(image.scanLine(r), pixels.constScanLine(r), row_bytes);
    return image;
}

bool exportGIMFileAsPNG(const std::string &folder, const std::string &name, const p3tGIM &gim) {
    const QByteArray png = encodeGIMAsPNG(gim);
    if (png.isEmpty())
        return false;
    return writeFileAtomically(joinPath(folder, name + ".png"), png.constData(), png.size());
}

bool exportVAGFile(const std::string &folder, const std::string &name, const p3tVAG &vag) {
    return writeFileAtomically(joinPath(folder, name + ".vag"),
                               reinterpret_cast<const char *>(vag.bytes()), vag.size);
}

std::string exportFileName(const std::string &id) {
    if (id.empty())
        return "_";
    if (id == "." || id == "..")
        return std::string(id.size(), '_');
    std::string name = id;
    for (char &c : name)
        if (c == '/' || c == '\0')
            c = '_';
    return name;
}

namespace {

// One file of an export: a GIM to encode as PNG, or bytes written as they are.
struct exportJob {
    std::string file;
    const p3tBuffer *payload = nullptr;
    bool image = false;
    bool written = false;
};

bool runExportJob(const std::string &folder, exportJob &job) {
    const std::string path = joinPath(folder, job.file);
    if (!job.image)
        return writeFileAtomically(path, reinterpret_cast<const char *>(job.payload->bytes()),
                                   job.payload->size);
    const QByteArray png = encodeGIMAsPNG(*job.payload);
    return !png.isEmpty() && writeFileAtomically(path, png.constData(), png.size());
}

}  // namespace

std::vector<exportFile> exportPlan(const p3tTheme &theme) {
    std::vector<exportFile> plan;
    auto addImage = [&plan](const std::string &name, const p3tGIM &gim) {
        if (!gim.empty())
            plan.push_back({name + ".png", &gim, true});
    };
    auto addRaw = [&plan](const std::string &file, const p3tBuffer &bytes) {
        if (!bytes.empty())
            plan.push_back({file, &bytes, false});
    };

    const p3tInfoElement &info = theme.infotable.info;
    addImage("authoricon", info.authoricon);
    addImage("icon", info.icon);
    addImage("preview", info.preview);
    for (const p3tSoundEffectElement &effect : theme.setable.sound_effects) {
        const std::string name = exportFileName(effect.id);
        addRaw(name + "_left.vag", effect.left);
        addRaw(name + "_right.vag", effect.right);
    }
    for (const p3tIconElement &icon : theme.icontable.icons)
        addImage(exportFileName(icon.id), icon.src);
    for (const p3tPointerElement &pointer : theme.pointertable.pointers)
        addImage(exportFileName(pointer.id), pointer.src);
    addImage("notification", theme.notification);
    unsigned n = 0;
    for (const p3tBGImageElement &pair : theme.bgimagetable.bgimages) {
        ++n;
        char hd[32];
        char sd[32];
        std::snprintf(hd, sizeof hd, "bg_hd%02u.jpg", n);
        std::snprintf(sd, sizeof sd, "bg_sd%02u.jpg", n);
        addRaw(hd, pair.hd);
        addRaw(sd, pair.sd);
    }
    return plan;
}

std::vector<std::string> exportTheme(const std::string &folder, const p3tTheme &theme) {
    std::vector<exportJob> jobs;
    for (const exportFile &file : exportPlan(theme))
        jobs.push_back({file.file, file.payload, file.image});

    // Files of different names do not touch each other, so they are encoded and written
    // side by side; the jobs of one name stay together in export order, so of two
    // elements with one id the later one is what the folder keeps.
    std::vector<std::vector<std::size_t>> groups;
    std::map<std::string, std::size_t> group_of;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const auto [at, added] = group_of.try_emplace(jobs[i].file, groups.size());
        if (added)
            groups.emplace_back();
        groups[at->second].push_back(i);
    }

    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t g = next++; g < groups.size(); g = next++)
            for (std::size_t i : groups[g])
                jobs[i].written = runExportJob(folder, jobs[i]);
    };
    // This thread works too, so one helper fewer than the cores or the files.
    const std::size_t threads =
        std::min<std::size_t>(groups.size(), p3tUsableCores());
    const std::size_t helpers = threads > 0 ? threads - 1 : 0;
    std::vector<std::thread> pool;
    pool.reserve(helpers);
    try {
        for (std::size_t w = 0; w < helpers; ++w)
            pool.emplace_back(work);
    } catch (const std::system_error &) {
        // Fewer helpers only make it slower: this thread takes what is left.
    }
    work();
    for (std::thread &thread : pool)
        thread.join();

    std::vector<std::string> failed;
    for (const exportJob &job : jobs)
        if (!job.written)
            failed.push_back(job.file);
    return failed;
}
