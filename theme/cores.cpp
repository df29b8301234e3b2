// SPDX-License-Identifier: MIT
#include "theme/cores.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

#include <sched.h>

namespace {
// Decides how many threads the process may use and spreads indexed jobs over them.
// p3tParallelFor() sizes itself by p3tUsableCores(), which applies the cap kept here; 0 means no
// cap.
std::atomic<unsigned> core_limit{0};
}  // namespace

unsigned p3tUsableCores() {
    // hardware_concurrency() may return 0 when the count is unknown; this value stands if the
    // affinity call fails.
    unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        cores = unsigned(std::max(1, CPU_COUNT(&allowed)));
    const unsigned limit = core_limit.load();
    return limit ? std::min(cores, limit) : cores;
}

void p3tLimitUsableCores(unsigned limit) { core_limit.store(limit); }

void p3tParallelFor(std::size_t count, const std::function<void(std::size_t)> &job, std::size_t most_threads) {
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < count;)
            job(i);
    };
    // The caller counts as one thread: 8 cores and 3 jobs give 3 threads, so 2 helpers.
    const std::size_t threads = std::min({std::size_t(p3tUsableCores()), count, std::max<std::size_t>(most_threads, 1)});
    std::vector<std::thread> helpers;
    try {
        for (std::size_t t = 1; t < threads; ++t)
            helpers.emplace_back(work);
    } catch (const std::system_error &) {
    }
    work();
    for (std::thread &thread : helpers)
        thread.join();
}
