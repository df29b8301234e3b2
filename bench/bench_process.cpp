// A small program for measuring fresh processes, timed as a whole and watched by
// `/usr/bin/time -v` for its peak memory:
//   p3t_bench_process empty             starts and ends (the baseline of the others)
//   p3t_bench_process open FILE         reads FILE
//   p3t_bench_process save FILE OUT     reads FILE, then writes it to OUT
// Prints the theme's payload bytes and the peak resident size seen after each step.
#include "theme/p3t.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {

// The high-water mark of this process's resident memory, in KiB.
long peakKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

}  // namespace

int main(int argc, char **argv) {
    const bool empty = argc == 2 && std::strcmp(argv[1], "empty") == 0;
    const bool save = argc == 4 && std::strcmp(argv[1], "save") == 0;
    if (!empty && !save && !(argc == 3 && std::strcmp(argv[1], "open") == 0)) {
        std::fprintf(stderr, "usage: %s empty | open FILE | save FILE OUT\n", argv[0]);
        return 2;
    }
    const long before = peakKiB();
    std::printf("peak_kib_start %ld\n", before);
    if (empty)
        return 0;
    p3tTheme target;
    if (const int status = p3tRip(argv[2], target); status != 0) {
        std::fprintf(stderr, "p3tRip: status %d\n", status);
        return 1;
    }
    std::printf("payload_bytes %llu\n", static_cast<unsigned long long>(themePayloadBytes(target)));
    std::printf("peak_kib_after_open %ld\n", peakKiB());
    if (save) {
        if (p3tBuild(argv[3], target) != 0) {
            std::fprintf(stderr, "p3tBuild failed\n");
            return 1;
        }
        std::printf("peak_kib_after_save %ld\n", peakKiB());
    }
    return 0;
}
