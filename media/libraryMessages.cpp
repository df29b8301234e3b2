// SPDX-License-Identifier: MIT
#include "media/libraryMessages.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>

#include <unistd.h>

namespace {

constexpr std::size_t most_lines = 20;

thread_local std::vector<std::string> *current = nullptr;
// What a library has written on this thread since its last newline.
thread_local std::string partial;

void keep(std::string line) {
    if (current && current->size() < most_lines)
        current->push_back(std::move(line));
}

void keepMessage(QtMsgType, const QMessageLogContext &, const QString &message) {
    keep(message.trimmed().toStdString());
}

void keepPartialLine() {
    while (!partial.empty() && (partial.back() == '\r' || partial.back() == ' '))
        partial.pop_back();
    if (!partial.empty())
        keep(std::move(partial));
    partial.clear();
}

// libpng and libtiff write their errors and warnings with fprintf(stderr, ...) rather than
// through Qt: while a capture is open on the writing thread, the lines are kept for it.
// Everything else passes to the descriptor as it was written.
ssize_t writeStandardError(void *, const char *data, std::size_t size) {
    if (current) {
        for (std::size_t i = 0; i < size; ++i) {
            if (data[i] == '\n')
                keepPartialLine();
            else if (partial.size() < 4096)
                partial += data[i];
        }
        return ssize_t(size);
    }
    std::size_t written = 0;
    while (written < size) {
        const ssize_t now = ::write(STDERR_FILENO, data + written, size - written);
        if (now <= 0)
            return written ? ssize_t(written) : -1;
        written += std::size_t(now);
    }
    return ssize_t(size);
}

}  // namespace

void takeOverLibraryMessages() {
    qInstallMessageHandler(keepMessage);
    // The C library lets a program set its standard streams; every library that writes to
    // stderr then writes through this stream, unbuffered as stderr is.
    const cookie_io_functions_t routed{nullptr, writeStandardError, nullptr, nullptr};
    if (FILE *stream = fopencookie(nullptr, "w", routed)) {
        std::setvbuf(stream, nullptr, _IONBF, 0);
        std::fflush(stderr);
        stderr = stream;
    }
}

libraryMessagesCapture::libraryMessagesCapture() : outer_(current) { current = &lines_; }

libraryMessagesCapture::~libraryMessagesCapture() {
    keepPartialLine();
    current = outer_;
}

std::string libraryMessagesCapture::text() const {
    std::string joined;
    for (const std::string &line : lines_)
        joined += (joined.empty() ? "" : "; ") + line;
    return joined;
}
