// SPDX-License-Identifier: MIT
#include "theme/diagnostics.h"

#include "theme/textFormat.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace {
// A count rather than a flag, so nested diagnosticsQuietHere objects keep the thread quiet until
// the outermost one ends.
thread_local int quiet_here = 0;
// Held while a sink runs, so sinks never overlap. It is not recursive: a sink must not create or
// end a redirect itself.
std::mutex receivers_mutex;
// Borrowed pointers to the sink_ of live redirects, latest last; each destructor takes its own
// out.
std::vector<const std::function<void(std::string_view)> *> receivers;

bool verbose() {
    static const bool asked = [] {
        const char *value = std::getenv("P3T_VERBOSE");
        return value && *value && std::string_view(value) != "0";
    }();
    return asked;
}

// Hands `text` to the latest redirect or, when there is none and `fallback` is given, to
// that stream.
void deliver(const std::string &text, std::FILE *fallback) {
    if (text.empty() || quiet_here > 0)
        return;
    const std::lock_guard lock(receivers_mutex);
    if (!receivers.empty()) {
        (*receivers.back())(text);
    } else if (fallback) {
        std::fwrite(text.data(), 1, text.size(), fallback);
        std::fflush(fallback);
    }
}
}  // namespace

void p3tDiagnostic(const char *format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::string text = formattedList(format, arguments);
    va_end(arguments);
    deliver(text, stdout);
}

void p3tDetail(const char *format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::string text = formattedList(format, arguments);
    va_end(arguments);
    deliver(text, nullptr);
    if (verbose() && !text.empty()) {
        // deliver() has released the mutex by now, so locking again cannot block on this thread's
        // own lock.
        const std::lock_guard lock(receivers_mutex);
        std::fwrite(text.data(), 1, text.size(), stderr);
    }
}

diagnosticsRedirect::diagnosticsRedirect(std::function<void(std::string_view)> sink) : sink_(std::move(sink)) {
    const std::lock_guard lock(receivers_mutex);
    receivers.push_back(&sink_);
}

diagnosticsRedirect::~diagnosticsRedirect() {
    const std::lock_guard lock(receivers_mutex);
    // Usually the latest; one that ends out of order leaves the others as they are.
    const auto mine = std::find(receivers.rbegin(), receivers.rend(), &sink_);
    // base() of a reverse iterator lies one past its element, hence the next(): for the middle of
    // three receivers, base() is index 2 and next(mine).base() is index 1.
    if (mine != receivers.rend())
        receivers.erase(std::next(mine).base());
}

diagnosticsQuietHere::diagnosticsQuietHere() { ++quiet_here; }

diagnosticsQuietHere::~diagnosticsQuietHere() { --quiet_here; }

diagnosticsCapture::diagnosticsCapture() {
    redirect_.emplace([this](std::string_view text) { text_.append(text); });
}

std::string diagnosticsCapture::finish() {
    // Ending the redirect first waits for a sink that is still running, so nothing appends to
    // text_ while it is moved out.
    redirect_.reset();
    std::string text = std::move(text_);
    // A moved-from string has unspecified content; clearing it makes a second call return an empty
    // one.
    text_.clear();
    return text;
}
