// SPDX-License-Identifier: MIT
// A small program for measuring fresh processes, timed as a whole and watched by
// `/usr/bin/time -v` for its peak memory:
//   p3t_bench_process empty               starts and ends (the baseline of the others)
//   p3t_bench_process open FILE           reads FILE
//   p3t_bench_process save FILE OUT       reads FILE as the editor opens it, then writes it to
//                                         OUT as its Save does, each stream the file still holds
//                                         read again rather than deflated anew
//   p3t_bench_process floor-open FILE     the floor of open: FILE mapped, every stream of
//                                         its index inflated with libdeflate on all cores
//                                         into fresh memory, the raw payloads copied there
//   p3t_bench_process floor-verify FILE   the floor of `p3t info`: the same inflates, each
//                                         into a buffer its thread reuses
// The index is FILE.streams, written by p3t_bench --write-themes: one line for each payload
// in file order, "offset length inflated" (inflated 0 for a raw payload).
// Prints the theme's payload bytes and the peak resident size seen after each step.
#include "theme/p3t.h"
#include "theme/storedStreams.h"

#include <libdeflate.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The high-water mark of this process's resident memory, in KiB.
long peakKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

struct indexedPayload {
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
    std::uint64_t inflated = 0;
};

// Runs the floor of open (`keep`) or of verifying every stream; 0 when every stream inflated.
int floorRun(const char *path, bool keep) {
    std::vector<indexedPayload> payloads;
    std::ifstream index(std::string(path) + ".streams");
    for (indexedPayload p; index >> p.offset >> p.length >> p.inflated;)
        payloads.push_back(p);
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (payloads.empty() || fd < 0 || fstat(fd, &status) != 0) {
        std::fprintf(stderr, "floor: cannot read %s or its index\n", path);
        return 1;
    }
    const std::size_t size = std::size_t(status.st_size);
    void *mapped = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    close(fd);
    if (mapped == MAP_FAILED)
        return 1;
    const auto *file = static_cast<const std::uint8_t *>(mapped);
    std::vector<std::size_t> at(payloads.size());
    std::size_t total = 0, largest = 0;
    for (std::size_t i = 0; i < payloads.size(); ++i) {
        const std::uint64_t out = payloads[i].inflated ? payloads[i].inflated : payloads[i].length;
        at[i] = total;
        total += (out + 15) / 16 * 16;
        largest = std::max<std::size_t>(largest, out);
    }
    std::uint8_t *output = nullptr;
    if (keep) {
        void *fresh =
            mmap(nullptr, std::max<std::size_t>(total, 1), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (fresh == MAP_FAILED)
            return 1;
        output = static_cast<std::uint8_t *>(fresh);
    }
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    auto work = [&] {
        libdeflate_decompressor *decompressor = libdeflate_alloc_decompressor();
        std::vector<std::uint8_t> reused;
        for (std::size_t i; (i = next.fetch_add(1)) < payloads.size();) {
            const indexedPayload &p = payloads[i];
            if (p.offset + p.length > size) {
                failed = true;
                continue;
            }
            if (p.inflated == 0) {
                if (keep)
                    std::memcpy(output + at[i], file + p.offset, p.length);
                continue;
            }
            std::uint8_t *out = output + (keep ? at[i] : 0);
            if (!keep) {
                reused.resize(std::max<std::size_t>(reused.size(), p.inflated));
                out = reused.data();
            }
            if (libdeflate_zlib_decompress(decompressor, file + p.offset, p.length, out, p.inflated, nullptr) !=
                LIBDEFLATE_SUCCESS)
                failed = true;
        }
        libdeflate_free_decompressor(decompressor);
    };
    std::vector<std::thread> pool;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned t = 1; t < std::min<std::size_t>(cores, payloads.size()); ++t)
        pool.emplace_back(work);
    work();
    for (std::thread &thread : pool)
        thread.join();
    std::printf("payload_bytes %zu\n", total);
    std::printf("peak_kib_after_floor %ld\n", peakKiB());
    return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc == 3 && (std::strcmp(argv[1], "floor-open") == 0 || std::strcmp(argv[1], "floor-verify") == 0))
        return floorRun(argv[2], std::strcmp(argv[1], "floor-open") == 0);
    const bool empty = argc == 2 && std::strcmp(argv[1], "empty") == 0;
    const bool save = argc == 4 && std::strcmp(argv[1], "save") == 0;
    if (!empty && !save && !(argc == 3 && std::strcmp(argv[1], "open") == 0)) {
        std::fprintf(stderr, "usage: %s empty | open FILE | save FILE OUT | floor-open FILE | floor-verify FILE\n",
                     argv[0]);
        return 2;
    }
    const long before = peakKiB();
    std::printf("peak_kib_start %ld\n", before);
    if (empty)
        return 0;
    p3tTheme target;
    p3tStreamsInFile streams;
    if (const int status = p3tRip(argv[2], target, {.streams_in_file = save ? &streams : nullptr}); status != 0) {
        std::fprintf(stderr, "p3tRip: status %d\n", status);
        return 1;
    }
    std::printf("payload_bytes %llu\n", static_cast<unsigned long long>(themePayloadBytes(target)));
    std::printf("peak_kib_after_open %ld\n", peakKiB());
    if (save) {
        const p3tStoredStreams kept = streams.reread(target);
        if (!writeTheme(argv[3], target, &kept)) {
            std::fprintf(stderr, "writeTheme failed\n");
            return 1;
        }
        std::printf("peak_kib_after_save %ld\n", peakKiB());
    }
    return 0;
}
