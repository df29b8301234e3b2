// SPDX-License-Identifier: MIT
#include "theme/cores.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include <sched.h>

namespace {
// Zero means unset in both values. A nonzero count replaces the machine's own number, and a
// nonzero limit caps whichever is used: 8 cores with a limit of 3 give 3.
std::atomic<unsigned> core_limit{0};
std::atomic<unsigned> core_count{0};
}  // namespace

unsigned p3tUsableCores() {
    if (const unsigned count = core_count.load()) {
        const unsigned limit = core_limit.load();
        return limit ? std::min(count, limit) : count;
    }
    unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    // If the call fails, the hardware_concurrency() figure stands.
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        cores = unsigned(std::max(1, CPU_COUNT(&allowed)));
    const unsigned limit = core_limit.load();
    return limit ? std::min(cores, limit) : cores;
}

void p3tLimitUsableCores(unsigned limit) { core_limit.store(limit); }

void p3tSetUsableCores(unsigned count) { core_count.store(count); }
