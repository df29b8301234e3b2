// SPDX-License-Identifier: MIT
// Writes the fuzzers' seed inputs: a valid theme, a few damaged ones, zlib streams and GIM
// buffers, all small. Usage: fuzz_make_corpus FOLDER (makes FOLDER/<target>/...).
#include "tests/support/sampleTheme.h"
#include "tests/support/support.h"
#include "theme/bytes.h"
#include "theme/container.h"
#include "theme/gim.h"
#include "theme/p3t.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

void writeFile(const std::filesystem::path &path, const byteVector &bytes) { writeBytes(path.string(), bytes); }

p3tBuffer bufferOf(const byteVector &bytes) { return p3tBuffer::copyOf(bytes.data(), bytes.size()); }

void putWord(byteVector &bytes, std::size_t at, std::uint32_t word) { writeBE32(bytes.data() + at, word); }

byteVector savedTheme(const p3tTheme &theme, const std::filesystem::path &scratch) {
    const std::string path = (scratch / "theme.p3t").string();
    if (p3tBuild(path, theme) != 0)
        std::fprintf(stderr, "fuzz_make_corpus: could not build %s\n", path.c_str());
    byteVector bytes = readBytes(path);
    std::filesystem::remove(path);
    return bytes;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path root = argv[1];
    for (const char *target : {"fuzz_rip", "fuzz_uncompress", "fuzz_gim"})
        std::filesystem::create_directories(root / target);

    p3tTheme theme;
    fillFixtureTexts(theme);
    setInfoPictures(theme.infotable.info, fixtureGIM(3, 3, 3), fixtureGIM(4, 4, 2), fixtureGIM(8, 4, 1));
    theme.setable.sound_effects.push_back({"se_cursor", bufferOf({1, 2, 3, 4, 5}), bufferOf({6, 7, 8})});
    theme.setable.sound_effects.push_back({"se_ok", {}, bufferOf({9, 10, 11, 12})});
    for (int i = 0; i < 3; ++i) {
        p3tIconElement &icon = theme.icontable.icons.emplace_back();
        icon.src = fixtureGIM(i == 2 ? 30 : 4, 3, 10 + i);
        icon.size = icon.src.size;
        icon.id = i == 1 ? "icon_user" : "icon_game" + std::to_string(i);
    }
    p3tPointerElement &pointer = theme.pointertable.pointers.emplace_back();
    pointer.src = fixtureGIM(4, 4, 20);
    pointer.size = pointer.src.size;
    pointer.id = "pointer_arrow";
    pointer.base_x = 1;
    pointer.base_y = 2;
    theme.notification = fixtureGIM(4, 2, 30);
    theme.notification_size = theme.notification.size;
    theme.bgimagetable.bgimages.push_back(
        {bufferOf({0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F'}), bufferOf({0xFF, 0xD8, 0xFF, 0xD9})});
    theme.bgimagetable.bgimages.push_back({{}, bufferOf({0xFF, 0xD8, 0xFF, 0xD9})});
    theme.font_selection = 3;
    theme.color_selection = 2;

    const std::filesystem::path rip = root / "fuzz_rip";
    const byteVector valid = savedTheme(theme, root);
    writeFile(rip / "valid.p3t", valid);
    writeFile(rip / "empty-theme.p3t", savedTheme(p3tTheme{}, root));

    const p3tHeader header = p3tHeaderFromBytes(valid.data());
    const std::uint32_t element_size = header.element_table_size;
    const std::uint32_t file_at = header.file_table_offset;
    writeFile(rip / "short-header.p3t", byteVector(valid.begin(), valid.begin() + p3tHeaderSize - 1));
    writeFile(rip / "cut-in-elements.p3t", byteVector(valid.begin(), valid.begin() + p3tHeaderSize + element_size / 2));
    writeFile(rip / "cut-in-payloads.p3t", byteVector(valid.begin(), valid.begin() + file_at + 40));
    byteVector magic = valid;
    magic[3] = 'X';
    writeFile(rip / "bad-magic.p3t", magic);
    byteVector damaged = valid;
    damaged[file_at] ^= 0xFF;  // the first payload is the author icon's zlib stream
    writeFile(rip / "damaged-gim.p3t", damaged);
    byteVector tables = valid;
    // An element table that runs past the file.
    putWord(tables, p3tHeaderWordOf(&p3tHeader::element_table_size).offset, 0x7FFFFFF0);
    putWord(tables, p3tHeaderWordOf(&p3tHeader::string_table_size).offset, header.string_table_size + 9);
    writeFile(rip / "oversized-tables.p3t", tables);

    // One icon whose small stream inflates to 2 MiB, and one whose length word is huge.
    p3tTheme bomb;
    p3tIconElement &big = bomb.icontable.icons.emplace_back();
    big.src = bufferOf(byteVector(2u << 20, 0));
    big.size = big.src.size;
    big.id = "icon_bomb";
    const byteVector bomb_file = savedTheme(bomb, root);
    writeFile(rip / "bomb.p3t", bomb_file);
    byteVector huge = bomb_file;
    // The "src" attribute record follows the icon element: theme, infotable, info,
    // setable, icontable (5 x 28 bytes) then the icon's own record.
    putWord(huge, p3tHeaderSize + 6 * p3tElementRecordSize + 12, 0xFFFFFFF0);
    writeFile(rip / "huge-length.p3t", huge);
    // The thumbnail and the diff read themes as well: they start from the same seeds.
    for (const char *target : {"fuzz_thumbnail", "fuzz_diff"}) {
        std::filesystem::create_directories(root / target);
        for (const std::filesystem::directory_entry &seed : std::filesystem::directory_iterator(rip))
            std::filesystem::copy_file(seed.path(), root / target / seed.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
    }

    const std::filesystem::path z = root / "fuzz_uncompress";
    const byteVector gim = toBytes(fixtureGIM(8, 8, 5));
    const byteVector stream = zlibCompress(gim);
    writeFile(z / "gim8x8.z", stream);
    writeFile(z / "empty.z", zlibCompress({}));
    byteVector tenfold(1000);
    for (std::size_t i = 0; i < tenfold.size(); ++i)
        tenfold[i] = std::uint8_t(i % 7 == 0 ? i : 0);
    writeFile(z / "tenfold.z", zlibCompress(tenfold));
    writeFile(z / "cut.z", byteVector(stream.begin(), stream.begin() + stream.size() / 2));
    byteVector first = stream;
    first[0] ^= 0x55;
    writeFile(z / "damaged-first-byte.z", first);
    writeFile(z / "raw-gim.bin", gim);
    // GIM headers whose size is not what the stream holds: room reserved from the header
    // must neither cut the stream short nor show in the result.
    byteVector larger = gim;
    larger[gimWidthOffset + 1] = 0x40;  // 64 pixels wide, rows for 8
    writeFile(z / "gim-header-larger.z", zlibCompress(larger));
    byteVector smaller = gim;
    smaller[gimHeightOffset + 1] = 0x01;  // 1 row high, rows for 8
    writeFile(z / "gim-header-smaller.z", zlibCompress(smaller));

    const std::filesystem::path g = root / "fuzz_gim";
    writeFile(g / "8x8.gim", gim);
    writeFile(g / "30x3-padded.gim", toBytes(fixtureGIM(30, 3, 7)));
    writeFile(g / "1x1.gim", toBytes(fixtureGIM(1, 1, 8)));
    writeFile(g / "cut-rows.gim", byteVector(gim.begin(), gim.begin() + 200));
    writeFile(g / "size-fields-only.gim", byteVector(gim.begin(), gim.begin() + gimSizeFieldsEnd));
    byteVector wide = toBytes(fixtureGIM(4, 1, 9));
    wide[gimWidthOffset] = 0x07;  // 2000 pixels wide: no header template for that size
    wide[gimWidthOffset + 1] = 0xD0;
    wide.resize(gimLength(2000, 1), 0x80);
    writeFile(g / "no-template.gim", wide);
    std::printf("corpus written to %s\n", root.string().c_str());
    return 0;
}
