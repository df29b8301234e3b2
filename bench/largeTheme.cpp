// SPDX-License-Identifier: MIT
#include "bench/largeTheme.h"

#include "media/tools.h"
#include "tests/support/sampleTheme.h"
#include "theme/slots.h"

#include <QBuffer>
#include <QDirIterator>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace {

// A variable that is set but empty counts as unset.
QString folderFrom(const char *variable, const char *fallback) {
    const char *value = std::getenv(variable);
    return QString::fromUtf8(value && *value ? value : fallback);
}

// Files under `folder` with one of `suffixes`, in a fixed order, larger than `min_bytes`.
QStringList picturesIn(const QString &folder, const QStringList &suffixes, qint64 min_bytes) {
    QStringList found;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (suffixes.contains(it.fileInfo().suffix().toLower()) && it.fileInfo().size() > min_bytes)
            found << it.filePath();
    }
    // The directory iterator promises no order; sorting makes the same folder give the same
    // pictures in the same places on each run.
    found.sort();
    return found;
}

// Eight forms of one picture: n / 2 gives the quarter turns and an odd n mirrors the result. n = 5
// is turned by 180 degrees and then mirrored; n = 0 is the picture itself, and n = 8 starts again.
QImage variant(const QImage &picture, std::size_t n) {
    QImage turned = (n / 2) % 4 ? picture.transformed(QTransform().rotate(90.0 * ((n / 2) % 4))) : picture;
    return n % 2 ? turned.mirrored(true, false) : turned;
}

// A VAG sound of `bytes` bytes: the 48-byte header, then ADPCM-like frames, which do not
// compress (the payload is stored raw anyway).
p3tVAG vagSound(std::uint32_t bytes, std::uint32_t seed) {
    // `bytes` must be at least 48, as the header is filled without a look at the size. Apart from
    // its first four letters the header stays zero.
    p3tVAG vag = p3tBuffer::allocate(bytes);
    std::uint8_t *out = vag.bytes();
    std::fill(out, out + 48, 0);
    std::copy_n("VAGp", 4, out);
    std::uint32_t state = seed * 2654435761u + 7;
    // 48 is a multiple of 16, so i % 16 is the place within a 16-byte frame: byte 0 is 0x24, byte
    // 1 is 0 and the other 14 are noise. The noise comes from the top byte of the state, since the
    // low bits of such a generator repeat after short periods.
    for (std::uint32_t i = 48; i < bytes; ++i) {
        state = state * 1664525u + 1013904223u;
        out[i] = i % 16 < 2 ? std::uint8_t(i % 16 == 0 ? 0x24 : 0) : std::uint8_t(state >> 24);
    }
    return vag;
}

}  // namespace

// Gives exactly `count` pictures of `side` x `side`, going round the icons found and taking
// another turned or mirrored form on each round. Throws when no icon is usable.
std::vector<QImage> benchIconPictures(std::size_t count, int side) {
    const QString folder = folderFrom("P3T_BENCH_ICONS", "/usr/share/icons/Adwaita");
    // The large sizes only: smaller icons scaled up would be blurred flat colour.
    QStringList files;
    for (const QString &file : picturesIn(folder, {"png"}, 1024))
        if (file.contains("/512x512/") || file.contains("/256x256/"))
            files << file;
    std::vector<QImage> base;
    for (const QString &file : files) {
        QImage picture(file);
        // Files that do not decode are passed over, and so are pictures with no alpha channel.
        if (picture.isNull() || !picture.hasAlphaChannel())
            continue;
        base.push_back(picture.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                           .convertToFormat(QImage::Format_RGBA8888));
    }
    if (base.empty())
        throw std::runtime_error("no PNG icons under " + folder.toStdString() + " (scripts/install-deps bench)");
    std::vector<QImage> icons;
    icons.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const QImage &picture = base[i % base.size()];
        // With 10 base icons, picture 57 is icon 7 in form 5. After 8 rounds, here from picture 80
        // on, the pictures repeat.
        const std::size_t turn = (i / base.size()) % 8;
        // The transformations may change the pixel format, so it is set again; form 0 shares the
        // base picture's pixels.
        icons.push_back(turn ? variant(picture, turn).convertToFormat(QImage::Format_RGBA8888) : picture);
    }
    return icons;
}

namespace {

// The photographs themselves, decoded once for all the pictures made from them.
const std::vector<QImage> &benchPhotos() {
    // If this throws, the static stays unmade and the next call tries again.
    static const std::vector<QImage> photos = [] {
        const QString folder = folderFrom("P3T_BENCH_PHOTOS", "/usr/share/backgrounds/gnome");
        std::vector<QImage> found;
        // Tiny files are flat placeholders, not photographs.
        for (const QString &file : picturesIn(folder, {"jpg", "jpeg", "png", "webp"}, 64 * 1024)) {
            // A file that no installed image plugin can read gives a null picture and is left out,
            // so only a folder with nothing readable is an error.
            QImageReader reader(file);
            QImage photo = reader.read();
            if (!photo.isNull())
                found.push_back(photo.convertToFormat(QImage::Format_RGB32));
        }
        if (found.empty())
            throw std::runtime_error("no photographs under " + folder.toStdString() +
                                     " (scripts/install-deps bench: gnome-backgrounds and Qt's "
                                     "image format plugins)");
        return found;
    }();
    return photos;
}

// `photo` scaled to cover `width` x `height` and cut to it around its middle, shifted by
// `shift` (0 to 1) along the side that is cut.
QImage coverCut(const QImage &photo, int width, int height, double shift = 0.5) {
    // Expanding makes both sides at least as long as asked, so the offsets below are never
    // negative. A square photograph cut to 1920x1080 becomes 1920x1920 first and, at a shift of
    // 0.5, loses 420 rows at the top and as many below.
    const QImage cover = photo.scaled(width, height, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return cover.copy(int((cover.width() - width) * shift), int((cover.height() - height) * shift), width, height);
}

}  // namespace

// The choice of photograph and mirroring depends on the index alone, so calls with different sizes
// give the same motif at the same index; makeLargeTheme pairs its HD and SD pictures by this.
std::vector<QByteArray> benchBackgrounds(std::size_t count, int width, int height) {
    const std::vector<QImage> &photos = benchPhotos();
    std::vector<QByteArray> jpegs;
    for (std::size_t i = 0; i < count; ++i) {
        QImage photo = photos[i % photos.size()];
        // Every second round is mirrored: with 12 photographs, pictures 12 to 23 mirror 0 to 11,
        // and 24 is 0 again.
        if ((i / photos.size()) % 2)
            photo = photo.mirrored(true, false);
        const QImage cut = coverCut(photo, width, height);
        QByteArray jpeg;
        QBuffer device(&jpeg);
        device.open(QIODevice::WriteOnly);
        QImageWriter writer(&device, "jpeg");
        writer.setQuality(90);
        if (!writer.write(cut))
            throw std::runtime_error("could not encode a background JPEG");
        jpegs.push_back(jpeg);
    }
    return jpegs;
}

std::vector<QImage> benchPhotoIcons(std::size_t count, int side) {
    const std::vector<QImage> &photos = benchPhotos();
    std::vector<QImage> icons;
    icons.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // A detail of the photograph rather than all of it, so that the icon keeps its grain.
        const QImage &photo = photos[i % photos.size()];
        const std::size_t round = i / photos.size();
        // Three icons wide and high, which leaves room for 5 x 5 overlapping cuts half an icon
        // apart. For a side of 256 the detail is 768 and the last cut starts at 4 * 128 = 512,
        // ending exactly at its edge.
        const QImage detail = coverCut(photo, side * 3, side * 3, 0.5);
        const int step = side / 2;
        // The round picks the cut, across first and then down: round 7 starts at column 2, row 1,
        // which is (256, 128) for a side of 256.
        QImage cut = detail.copy(int(round % 5) * step, int((round / 5) % 5) * step, side, side);
        // Once the 25 cuts are used up, the next 25 rounds take them in another form.
        icons.push_back(variant(cut, round / 25).convertToFormat(QImage::Format_RGBA8888));
    }
    return icons;
}

// Clears the theme before anything can fail, so an exception for missing pictures leaves it
// without its former content.
void makeLargeTheme(p3tTheme &theme, bool photo_icons) {
    theme.clear();
    // Pictures 0 to 66 go to the icon slots and 67 to 72 to the pointers; 73 is the author's icon,
    // 74 the theme's and 75 the notification. The fixed indices below rest on those slot counts.
    const std::vector<QImage> icons =
        photo_icons ? benchPhotoIcons(67 + 6 + 3, 256) : benchIconPictures(67 + 6 + 3, 256);
    // The sample theme's texts, in all sixteen locales.
    fillFixtureTexts(theme);
    // The records that came with the texts are dropped, as sixteen new ones are added below.
    theme.infotable.localized_infos.clear();
    p3tInfoElement &info = theme.infotable.info;
    if (photo_icons)
        info.name += " (photographs)";
    info.authoricon = gimOf(icons[73].scaled(64, 64, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    info.authoriconsize = info.authoricon.size;
    info.icon = gimOf(icons[74].scaled(64, 64, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    info.iconsize = info.icon.size;

    static const char *codes[16] = {"ja", "en", "fr", "es", "de", "it", "nl", "pt",
                                    "ru", "ko", "ch", "zh", "fi", "sv", "da", "no"};
    for (const char *code : codes)
        theme.infotable.localized_infos.push_back({code, std::string("Comment ") + code, std::string("Name ") + code,
                                                   info.author, info.url, info.version, info.genre});

    // A new seed for each side of each effect, so that no two sounds hold the same bytes. Braces
    // evaluate from left to right: the first effect gets seeds 1 and 2.
    std::uint32_t seed = 1;
    for (const soundSlot &slot : sound_slot_table)
        theme.setable.sound_effects.push_back(
            {std::string(slot.id), vagSound(200 * 1024, seed++), vagSound(200 * 1024, seed++)});

    // Runs on from the icons into the pointers, so the order of these two loops decides which
    // picture goes where.
    std::size_t next = 0;
    for (const iconSlot &slot : icon_slot_table) {
        p3tIconElement &icon = theme.icontable.icons.emplace_back();
        icon.src = gimOf(icons[next++]);
        icon.size = icon.src.size;
        icon.id = std::string(slot.id);
    }
    for (std::string_view id : pointer_slot_table) {
        p3tPointerElement &pointer = theme.pointertable.pointers.emplace_back();
        pointer.src = gimOf(icons[next++].scaled(128, 128, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        pointer.size = pointer.src.size;
        pointer.id = std::string(id);
        pointer.base_x = 12;
        pointer.base_y = 8;
    }
    theme.notification = gimOf(icons[75].scaled(256, 128, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    theme.notification_size = theme.notification.size;

    const std::vector<QByteArray> hd = benchBackgrounds(20, 1920, 1080);
    const std::vector<QByteArray> sd = benchBackgrounds(20, 640, 480);
    for (std::size_t i = 0; i < hd.size(); ++i)
        theme.bgimagetable.bgimages.push_back({p3tBuffer::copyOf(hd[i].constData(), std::size_t(hd[i].size())),
                                               p3tBuffer::copyOf(sd[i].constData(), std::size_t(sd[i].size()))});

    // The preview as Save makes it: the first background under a row of icons.
    QImage preview = QImage::fromData(hd[0]).scaled(480, 270, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Gives the picture an alpha channel before the icons are painted over it.
    preview = preview.convertToFormat(QImage::Format_RGBA8888);
    {
        // The block ends the painter before gimOf reads the preview. Seven icons of 64 at steps of
        // 69 reach from column 1 to 479, within the width of 480.
        QPainter painter(&preview);
        for (int i = 0; i < 7; ++i)
            painter.drawImage(QRect(1 + 69 * i, 138, 64, 64), icons[std::size_t(i)]);
    }
    info.preview = gimOf(preview);
    info.previewsize = info.preview.size;
    theme.font_selection = 1;
    theme.color_selection = 2;
}

// Icons beyond the pictures made reuse them in turn. With `distinct` each still has pixels of its
// own; without it the repeats are identical, which gives a theme whose pictures recur.
void makeIconTheme(p3tTheme &theme, std::size_t icons, int side, bool distinct) {
    theme.clear();
    const std::vector<QImage> pictures = benchIconPictures(std::min<std::size_t>(icons, 616), side);
    for (std::size_t i = 0; i < icons; ++i) {
        p3tIconElement &icon = theme.icontable.icons.emplace_back();
        // This copy shares its pixels with the list until setPixel detaches it, so the mark does
        // not reach later icons made from the same picture. Icon 70000 is marked red 112, green
        // 17, blue 1; the number fits 24 bits.
        QImage picture = pictures[i % pictures.size()];
        // The icon's number in its first pixel: a picture of its own, that deflates alike.
        if (distinct)
            picture.setPixel(0, 0, qRgba(int(i & 0xFF), int((i >> 8) & 0xFF), int((i >> 16) & 0xFF), 255));
        icon.src = gimOf(picture);
        icon.size = icon.src.size;
        // Slot names recur once the table is used up; the number after them keeps every id unique.
        icon.id = std::string(icon_slot_table[i % icon_slot_count].id) + "_" + std::to_string(i);
    }
}

// Every text carries its record's number, so no two texts in the records are equal and none can be
// stored once for several.
void makeLocalizedTheme(p3tTheme &theme, std::size_t records) {
    theme.clear();
    for (std::size_t i = 0; i < records; ++i) {
        const std::string n = std::to_string(i);
        theme.infotable.localized_infos.push_back({"locale_" + n, "comment " + n, "name " + n, "author " + n,
                                                   "https://example.org/" + n, "1." + n, "genre " + n});
    }
}
