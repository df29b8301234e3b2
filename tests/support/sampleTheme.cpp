// SPDX-License-Identifier: MIT
#include "tests/support/sampleTheme.h"

#include "media/tools.h"
#include "tests/support/support.h"
#include "theme/gim.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>

#include <cstring>
#include <tuple>

// Turns pictures into GIM buffers and fills a theme with repeatable test content, which can also
// be built to a file. Pictures made here, whether solid or patterned, become GIMs through one
// conversion that lays out a header followed by rows of RGBA bytes. The theme is filled in steps:
// texts first, then info pictures, sounds, icons, a pointer, a notification and backgrounds. Its
// pixels and payloads depend on fixed sizes and seeds, so repeated runs give the same input.
p3tGIM gimOf(const QImage &picture) {
    const QImage rows = picture.convertToFormat(QImage::Format_RGBA8888);
    const int width = rows.width();
    const int height = rows.height();
    // An empty GIM is returned for a null picture or a side above 65535, before any length is
    // computed or memory allocated.
    if (width < 1 || height < 1 || width > 0xFFFF || height > 0xFFFF)
        return {};
    const QByteArray header = gimHeaderFor(width, height);
    p3tGIM gim = p3tBuffer::allocate(std::uint32_t(gimLength(width, height)));
    // Rows are placed gimStride apart but only width * 4 bytes of each are copied, so clearing
    // first keeps any padding at zero and the bytes repeatable.
    std::memset(gim.bytes(), 0, gim.size);
    std::memcpy(gim.bytes(), header.constData(), gimHeaderSize);
    for (int y = 0; y < height; ++y)
        std::memcpy(gim.bytes() + gimHeaderSize + gimStride(width) * y, rows.constScanLine(y), std::size_t(width) * 4);
    return gim;
}

p3tGIM makeGIM(int width, int height, QColor colour) {
    QImage solid(width, height, QImage::Format_RGBA8888);
    solid.fill(colour);
    return gimOf(solid);
}

// The picture has no alpha channel, so any transparency in the colour is lost before encoding.
p3tJPEG makeJPEG(int width, int height, QColor colour, int quality) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer device(&bytes);
    device.open(QIODevice::WriteOnly);
    picture.save(&device, "JPG", quality);
    return p3tJPEG::copyOf(bytes.constData(), std::size_t(bytes.size()));
}

// Each channel follows from position and seed, and alpha stays within 128..255, so no pixel is
// fully transparent. With x = 1, y = 2 and seed = 3 the pixel is (10, 19, 6, 133).
QImage fixturePicture(int width, int height, int seed) {
    QImage picture(width, height, QImage::Format_RGBA8888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixelColor(x, y,
                                  QColor((x * 7 + seed) % 256, (y * 5 + seed * 3) % 256, (x + y + seed) % 256,
                                         128 + (x * y + seed) % 128));
    return picture;
}

p3tGIM fixtureGIM(int width, int height, int seed) { return gimOf(fixturePicture(width, height, seed)); }

// The localized entries are appended, so a second call on the same theme would duplicate them.
void fillFixtureTexts(p3tTheme &theme) {
    p3tInfoElement &info = theme.infotable.info;
    info.comment = "A theme for tests";
    info.name = "Fixture";
    info.author = "Zoë Tester";
    info.url = "https://example.org/fixture";
    info.version = "1.2";
    info.mtime = "2024-05-06T07:08:09";
    info.genre = "test";

    theme.infotable.localized_infos.push_back({"en", "", "Fixture", "", "", "", ""});
    theme.infotable.localized_infos.push_back({"fr", "Un thème", "Essai", "Zoë", "", "1.2", "essai"});
}

// Takes over the three buffers. Each size is read from the member after the move, because the
// parameter has by then given its buffer away.
void setInfoPictures(p3tInfoElement &info, p3tGIM authoricon, p3tGIM icon, p3tGIM preview) {
    info.authoricon = std::move(authoricon);
    info.authoriconsize = info.authoricon.size;
    info.icon = std::move(icon);
    info.iconsize = info.icon.size;
    info.preview = std::move(preview);
    info.previewsize = info.preview.size;
}

void fillFixtureTheme(p3tTheme &theme) {
    fillFixtureTexts(theme);
    setInfoPictures(theme.infotable.info, fixtureGIM(64, 64, 1), fixtureGIM(64, 64, 2), fixtureGIM(480, 270, 3));

    p3tSoundEffectElement both;
    both.id = "se_cursor";
    both.left = patternPayload(1000, 10);
    both.right = patternPayload(1200, 11);
    theme.setable.sound_effects.push_back(std::move(both));
    // The left channel is left unset here, giving a one-sided effect beside the two-sided one
    // above.
    p3tSoundEffectElement right_only;
    right_only.id = "se_cancel";
    right_only.right = patternPayload(700, 12);
    theme.setable.sound_effects.push_back(std::move(right_only));

    for (const auto &[id, width, height, seed] :
         {std::tuple<const char *, int, int, int>{"icon_user", 64, 64, 4}, {"icon_game", 30, 30, 5}}) {
        p3tIconElement icon;
        icon.id = id;
        icon.src = fixtureGIM(width, height, seed);
        // The size must be taken before the icon is moved into the table.
        icon.size = icon.src.size;
        theme.icontable.icons.push_back(std::move(icon));
    }
    p3tPointerElement pointer;
    pointer.id = "pointer_arrow";
    pointer.src = fixtureGIM(32, 32, 6);
    pointer.size = pointer.src.size;
    pointer.base_x = 3;
    pointer.base_y = 5;
    theme.pointertable.pointers.push_back(std::move(pointer));

    theme.notification = fixtureGIM(60, 20, 7);
    theme.notification_size = theme.notification.size;

    p3tBGImageElement first;
    first.hd = patternPayload(5000, 20);
    first.sd = patternPayload(900, 21);
    theme.bgimagetable.bgimages.push_back(std::move(first));
    // Only sd is filled, so the table holds one background with both pictures and one without hd.
    p3tBGImageElement second;
    second.sd = patternPayload(800, 22);
    theme.bgimagetable.bgimages.push_back(std::move(second));

    theme.font_selection = 2;
    theme.color_selection = 7;
}

bool writeFixtureTheme(const std::string &path) {
    p3tTheme theme;
    fillFixtureTheme(theme);
    return p3tBuild(path, theme) == 0;
}
