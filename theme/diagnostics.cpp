#include "theme/diagnostics.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace {
std::mutex receivers_mutex;
std::vector<const std::function<void(std::string_view)> *> receivers;
}  // namespace

void p3tDiagnostic(const char *format, ...) {
    char line[512];
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    if (length < 0)
        return;
    std::string text;
    if (std::size_t(length) < sizeof line) {
        text.assign(line, std::size_t(length));
    } else {
        // Long names make long lines: format again into room of the right size.
        text.resize(std::size_t(length) + 1);
        va_start(arguments, format);
        std::vsnprintf(text.data(), text.size(), format, arguments);
        va_end(arguments);
        text.resize(std::size_t(length));
    }

    const std::lock_guard lock(receivers_mutex);
    if (!receivers.empty()) {
        (*receivers.back())(text);
        return;
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

diagnosticsRedirect::diagnosticsRedirect(std::function<void(std::string_view)> sink)
    : sink_(std::move(sink)) {
    const std::lock_guard lock(receivers_mutex);
    receivers.push_back(&sink_);
}

diagnosticsRedirect::~diagnosticsRedirect() {
    const std::lock_guard lock(receivers_mutex);
    // Usually the latest; one that ends out of order leaves the others as they are.
    const auto mine = std::find(receivers.rbegin(), receivers.rend(), &sink_);
    if (mine != receivers.rend())
        receivers.erase(std::next(mine).base());
}

diagnosticsCapture::diagnosticsCapture() {
    redirect_.emplace([this](std::string_view text) { text_.append(text); });
}

std::string diagnosticsCapture::finish() {
    redirect_.reset();
    std::string text = std::move(text_);
    text_.clear();
    return text;
}
