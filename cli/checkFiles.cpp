// SPDX-License-Identifier: MIT
#include "cli/checkFiles.h"

#include "cli/layoutCheck.h"
#include "cli/terminalText.h"
#include "cli/themeInfo.h"
#include "theme/cores.h"
#include "theme/reasons.h"
#include "theme/workPool.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <new>
#include <optional>

namespace {

// Turns each theme file's layout findings into ready text and a status, and runs many such checks
// side by side. checkOneFile prints nothing itself: it fills a checkOutcome, which checkFiles
// keeps in the slot of the file's index until its turn comes. One mutex guards the slots, the
// delivery position and the worst status together, so they change as one.
std::string departures(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " departure" : " departures");
}

// Under `summary` the reason is the file's one line on standard output, otherwise it goes to
// standard error, even when `quiet` is set.
checkOutcome unreadable(const std::string &path, const std::string &reason, const checkOptions &options) {
    checkOutcome outcome;
    outcome.status = 2;
    if (options.summary)
        outcome.out = terminalText(path) + ": unreadable: " + terminalText(reason) + "\n";
    else
        outcome.err = "p3t: " + terminalText(path) + ": " + terminalText(reason) + "\n";
    return outcome;
}

}  // namespace

checkOutcome checkOneFile(const std::string &path, const checkOptions &options) {
    if (const p3tStatus plain = themeFileProblem(path); !plain)
        return unreadable(path, reasonText(plain.error().reason), options);
    std::vector<layoutFinding> findings;
    const int status = checkLayout(path, findings);
    if (status)
        return unreadable(path, readStatusText(status), options);

    checkOutcome outcome;
    outcome.status = findings.empty() ? 0 : 1;
    // Tested before `summary`, so with both set a readable file gives no text at all.
    if (options.quiet)
        return outcome;
    if (options.summary) {
        outcome.out =
            terminalText(path) + ": " + (findings.empty() ? std::string("ok") : departures(findings.size())) + "\n";
        return outcome;
    }
    const std::string prefix = options.name_files ? terminalText(path) + ": " : std::string();
    std::vector<std::string> lines;
    for (const layoutFinding &finding : findings) {
        char offset[32];
        std::snprintf(offset, sizeof offset, "0x%08llx", (unsigned long long)finding.offset);
        lines.push_back(offset + (": " + terminalText(finding.message)));
    }
    // The prefix is added after cappedLines, so each line that it returns carries the file's name.
    for (const std::string &line : cappedLines(lines))
        outcome.out += prefix + line + "\n";
    return outcome;
}

int checkFiles(const std::vector<std::string> &paths, const checkOptions &options, unsigned workers,
               const std::function<void(const checkOutcome &)> &deliver) {
    std::vector<std::optional<checkOutcome>> outcomes(paths.size());
    std::mutex delivering;
    std::size_t next_to_deliver = 0;
    int worst = 0;
    // At least one thread but no more than there are files: 0 workers for 5 files give 1, 8
    // workers for 3 files give 3.
    const std::size_t threads = std::min<std::size_t>(std::max(workers, 1u), paths.size());
    p3tParallelFor(
        paths.size(),
        [&](std::size_t index) {
            // The files are what runs side by side: each file's own work takes one thread.
            // The loop has counted its threads before any file starts.
            if (threads > 1)
                p3tLimitUsableCores(1);
            checkOutcome outcome;
            try {
                outcome = checkOneFile(paths[index], options);
            } catch (const std::bad_alloc &) {
                outcome = unreadable(paths[index], "there is not enough memory to check it", options);
            }
            const std::lock_guard lock(delivering);
            worst = std::max(worst, outcome.status);
            outcomes[index] = std::move(outcome);
            // Each outcome goes out as soon as those before it are out.
            for (; next_to_deliver < outcomes.size() && outcomes[next_to_deliver]; ++next_to_deliver) {
                // Called with the lock held, so two deliveries never overlap. If the files end in
                // the order 2, 0, 1, the outcome of 2 waits, 0 goes out alone, and then 1 takes 2
                // with it.
                deliver(*outcomes[next_to_deliver]);
                // Frees the text at once; the position moves past this slot, so its being empty
                // again cannot stall the loop.
                outcomes[next_to_deliver].reset();
            }
        },
        threads);
    if (threads > 1)
        p3tLimitUsableCores(0);
    return worst;
}
