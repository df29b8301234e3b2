// SPDX-License-Identifier: MIT
// The floor of `p3t export` of a theme whose pictures repeat, run as a fresh process beside it:
//   p3t_bench_export_floor FILE DIR
// FILE mapped; its streams (FILE.streams, as p3t_bench_process reads it) told apart by a
// SHA-256 of each, on all cores; each distinct picture inflated with libdeflate and encoded
// as PNG by the export's own encoder once, on all cores; its bytes written under a
// temporary name for every payload that holds it, the raw payloads as they are; one flush of
// the file system, the renames into DIR and one flush of DIR, as any whole export must.
// Prints the files written and the distinct pictures.
#include "media/tools.h"
#include "theme/p3t.h"

#include <QCryptographicHash>
#include <QGuiApplication>

#include <libdeflate.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct indexedPayload {
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
    std::uint64_t inflated = 0;
};

void onAllCores(std::size_t count, const std::function<void(std::size_t)> &job) {
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < count;)
            job(i);
    };
    std::vector<std::thread> pool;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned t = 1; t < std::min<std::size_t>(cores, count); ++t)
        pool.emplace_back(work);
    work();
    for (std::thread &thread : pool)
        thread.join();
}

bool writeWhole(const std::string &path, const std::uint8_t *bytes, std::size_t count) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = true;
    for (std::size_t done = 0; ok && done < count;) {
        const ssize_t put = ::write(fd, bytes + done, count - done);
        ok = put > 0;
        done += ok ? std::size_t(put) : 0;
    }
    return ::close(fd) == 0 && ok;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FILE DIR\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::string path = argv[1];
    const std::string folder = argv[2];
    std::vector<indexedPayload> payloads;
    std::ifstream index(path + ".streams");
    for (indexedPayload p; index >> p.offset >> p.length >> p.inflated;)
        payloads.push_back(p);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    const std::string hidden = folder + "/.floor";
    if (payloads.empty() || fd < 0 || fstat(fd, &status) != 0 ||
        (mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) ||
        (mkdir(hidden.c_str(), 0700) != 0 && errno != EEXIST)) {
        std::fprintf(stderr, "floor: cannot read %s or its index, or make %s\n", path.c_str(), folder.c_str());
        return 1;
    }
    const auto size = std::size_t(status.st_size);
    void *mapped = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (mapped == MAP_FAILED)
        return 1;
    const auto *file = static_cast<const std::uint8_t *>(mapped);
    for (const indexedPayload &p : payloads)
        if (p.offset + p.length > size)
            return 1;

    std::vector<QByteArray> keys(payloads.size());
    onAllCores(payloads.size(), [&](std::size_t i) {
        const indexedPayload &p = payloads[i];
        keys[i] = QCryptographicHash::hash(
            QByteArrayView(reinterpret_cast<const char *>(file + p.offset), qsizetype(p.length)),
            QCryptographicHash::Sha256);
    });
    std::unordered_map<QByteArray, std::size_t> group_of;
    std::vector<std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < payloads.size(); ++i) {
        const auto [at, added] = group_of.try_emplace(keys[i], groups.size());
        if (added)
            groups.emplace_back();
        groups[at->second].push_back(i);
    }

    std::atomic<bool> failed{false};
    onAllCores(groups.size(), [&](std::size_t g) {
        thread_local libdeflate_decompressor *decompressor = libdeflate_alloc_decompressor();
        const indexedPayload &p = payloads[groups[g].front()];
        QByteArray png;
        const std::uint8_t *bytes = file + p.offset;
        std::size_t count = p.length;
        if (p.inflated) {
            p3tGIM image = p3tBuffer::allocate(std::uint32_t(p.inflated));
            if (libdeflate_zlib_decompress(decompressor, bytes, p.length, image.data.get(), p.inflated, nullptr) !=
                LIBDEFLATE_SUCCESS) {
                failed = true;
                return;
            }
            png = encodeGIMAsPNG(std::as_const(image));
            bytes = reinterpret_cast<const std::uint8_t *>(png.constData());
            count = std::size_t(png.size());
        }
        for (std::size_t i : groups[g])
            if (!writeWhole(hidden + "/" + std::to_string(i), bytes, count))
                failed = true;
    });
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0 || syncfs(dir) != 0)
        failed = true;
    for (std::size_t i = 0; i < payloads.size(); ++i) {
        const std::string name = std::to_string(i);
        if (std::rename((hidden + "/" + name).c_str(),
                        (folder + "/" + name + (payloads[i].inflated ? ".png" : ".raw")).c_str()) != 0)
            failed = true;
    }
    if (fsync(dir) != 0)
        failed = true;
    std::printf("files %zu distinct %zu\n", payloads.size(), groups.size());
    return failed ? 1 : 0;
}
