// SPDX-License-Identifier: MIT
// Writes the hostile files whose reading must stay within its bound (the reader's budget,
// p3tReadBudget), for scripts/bench to open, check and export under /usr/bin/time:
//   p3t_bench_hostile FOLDER
// writes into FOLDER:
//   strings-8mib-zeros.p3t   a string table of 8 MiB of zero bytes (8 Mi empty texts)
//   shared-slot.p3t          64 icons whose "src" all name one stream of 256 MiB inflated
//   broken-stream.p3t        20 icons naming one stream that fails after 250 MiB
//   shared-background.p3t    200 background pairs whose "hd" and "sd" all name one 8 MiB slot
//   attributes-N.p3t         one icon with N unknown attributes, N = 10^4, 10^5, 10^6
// and prints each file's name, size and reading budget.
#include "theme/bytes.h"
#include "theme/container.h"
#include "theme/p3t.h"

#include <zlib.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

void appendWord(byteVector &bytes, std::uint32_t word) {
    std::uint8_t raw[4];
    writeBE32(raw, word);
    bytes.insert(bytes.end(), raw, raw + 4);
}

// A file laid out as the writer lays one out, from its tables.
struct rawTheme {
    byteVector elements, ids, strings, files;

    std::uint32_t string(const std::string &text) {
        const auto at = std::uint32_t(strings.size());
        strings.insert(strings.end(), text.begin(), text.end());
        strings.push_back(0);
        return at;
    }
    std::uint32_t file(const byteVector &payload) {
        const auto at = std::uint32_t(files.size());
        files.insert(files.end(), payload.begin(), payload.end());
        files.resize(align16(std::uint32_t(files.size())), 0);
        return at;
    }
    void element(std::uint32_t name, std::uint32_t attributes) {
        for (std::uint32_t word : {name, attributes, p3tNone, p3tNone, p3tNone, p3tNone, p3tNone})
            appendWord(elements, word);
    }
    void attribute(std::uint32_t name, std::uint32_t type, std::uint32_t value, std::uint32_t length) {
        for (std::uint32_t word : {name, type, value, length})
            appendWord(elements, word);
    }

    bool write(const std::string &path) const {
        const std::uint32_t id_at = align16(std::uint32_t(p3tHeaderSize + elements.size()));
        const std::uint32_t string_at = align16(id_at + std::uint32_t(ids.size()));
        const std::uint32_t file_at = align16(string_at + std::uint32_t(strings.size()));
        byteVector out;
        for (std::uint32_t word :
             {p3tMagic, p3tFormatVersion, std::uint32_t(p3tHeaderSize), std::uint32_t(elements.size()), id_at,
              std::uint32_t(ids.size()), string_at, std::uint32_t(strings.size()), file_at, 0u, file_at, 0u, file_at,
              std::uint32_t(files.size()), 0u, 0u})
            appendWord(out, word);
        for (const auto &[table, at] : {std::pair{&elements, std::uint32_t(p3tHeaderSize)},
                                        {&ids, id_at},
                                        {&strings, string_at},
                                        {&files, file_at}}) {
            out.resize(at, 0);
            out.insert(out.end(), table->begin(), table->end());
        }
        std::FILE *file = std::fopen(path.c_str(), "wb");
        if (!file)
            return false;
        const bool written = std::fwrite(out.data(), 1, out.size(), file) == out.size();
        return std::fclose(file) == 0 && written;
    }
};

// A zlib stream of `count` zero bytes, made in pieces so that the zeros are never held.
byteVector zeroStream(std::uint64_t count) {
    z_stream stream{};
    deflateInit(&stream, 9);
    const byteVector zeros(1 << 20, 0);
    byteVector out;
    std::uint8_t chunk[1 << 16];
    for (std::uint64_t left = count;;) {
        const std::uint64_t piece = std::min<std::uint64_t>(left, zeros.size());
        left -= piece;
        stream.next_in = const_cast<Bytef *>(zeros.data());
        stream.avail_in = uInt(piece);
        const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        int result;
        do {
            stream.next_out = chunk;
            stream.avail_out = sizeof chunk;
            result = deflate(&stream, flush);
            out.insert(out.end(), chunk, chunk + (sizeof chunk - stream.avail_out));
        } while (stream.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END));
        if (left == 0)
            break;
    }
    deflateEnd(&stream);
    return out;
}

void report(const std::string &path) {
    std::FILE *file = std::fopen(path.c_str(), "rb");
    long size = -1;
    if (file && std::fseek(file, 0, SEEK_END) == 0)
        size = std::ftell(file);
    if (file)
        std::fclose(file);
    std::printf("%s %ld %llu\n", path.c_str(), size,
                (unsigned long long)p3tReadBudget(size < 0 ? 0 : std::uint64_t(size)));
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    std::vector<std::string> written;
    auto save = [&](const rawTheme &raw, const std::string &name) {
        const std::string path = folder + "/" + name;
        if (!raw.write(path)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return false;
        }
        written.push_back(path);
        return true;
    };

    rawTheme zeros;
    zeros.string("theme");
    zeros.element(0, 0);
    zeros.strings.resize(8u << 20, 0);
    bool ok = save(zeros, "strings-8mib-zeros.p3t");

    rawTheme shared;
    const std::uint32_t icon = shared.string("icon"), src = shared.string("src");
    const byteVector bomb = zeroStream(256ull << 20);
    const std::uint32_t slot = shared.file(bomb);
    for (int i = 0; i < 64; ++i) {
        shared.element(icon, 1);
        shared.attribute(src, p3tFileType, slot, std::uint32_t(bomb.size()));
    }
    ok = ok && save(shared, "shared-slot.p3t");

    rawTheme broken;
    const std::uint32_t broken_icon = broken.string("icon"), broken_src = broken.string("src");
    byteVector damaged = zeroStream(250ull << 20);
    damaged.back() ^= 0xFF;  // the checksum: inflate fails only at the very end
    const std::uint32_t broken_slot = broken.file(damaged);
    for (int i = 0; i < 20; ++i) {
        broken.element(broken_icon, 1);
        broken.attribute(broken_src, p3tFileType, broken_slot, std::uint32_t(damaged.size()));
    }
    ok = ok && save(broken, "broken-stream.p3t");

    rawTheme backgrounds;
    const std::uint32_t pair = backgrounds.string("bgimage"), hd = backgrounds.string("hd"),
                        sd = backgrounds.string("sd");
    // Bytes that no compression shortens, as a photograph's would be.
    byteVector photo(8u << 20);
    std::uint32_t state = 1;
    for (std::uint8_t &byte : photo)
        byte = std::uint8_t((state = state * 1664525u + 1013904223u) >> 24);
    photo[0] = 0xFF;
    photo[1] = 0xD8;
    const std::uint32_t photo_slot = backgrounds.file(photo);
    for (int i = 0; i < 200; ++i) {
        backgrounds.element(pair, 2);
        backgrounds.attribute(hd, p3tFileType, photo_slot, std::uint32_t(photo.size()));
        backgrounds.attribute(sd, p3tFileType, photo_slot, std::uint32_t(photo.size()));
    }
    ok = ok && save(backgrounds, "shared-background.p3t");

    for (std::uint32_t count : {10'000u, 100'000u, 1'000'000u}) {
        rawTheme many;
        const std::uint32_t many_icon = many.string("icon"), name = many.string("x");
        many.element(many_icon, count);
        for (std::uint32_t i = 0; i < count; ++i)
            many.attribute(name, p3tIntegerType, i, 0);
        ok = ok && save(many, "attributes-" + std::to_string(count) + ".p3t");
    }

    for (const std::string &path : written)
        report(path);
    return ok ? 0 : 1;
}
