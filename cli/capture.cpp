/*
 * Sends descriptor 1 to a temporary file from construction until finish(), which restores it and
 * returns the text written; nonEmptyLines() splits text into lines.
 */
#include "cli/capture.h"

#include <cstdio>
#include <cstdlib>

#include <unistd.h>

outputCapture::outputCapture() {
    // Text still buffered belongs to the old output; unflushed, it would land in the capture.
    std::fflush(stdout);
    std::FILE *scratch = std::tmpfile();
    if (!scratch)
        return;
    file_ = dup(fileno(scratch));
    // The duplicate descriptor keeps the file alive after this.
    std::fclose(scratch);
    if (file_ < 0)
        return;
    saved_ = dup(1);
    if (saved_ < 0 || dup2(file_, 1) < 0) {
        if (saved_ >= 0)
            close(saved_);
        close(file_);
        saved_ = file_ = -1;
    }
}

outputCapture::~outputCapture() { finish(); }

std::string outputCapture::finish() {
    // After a finish() `saved_` is -1, so the destructor's call does nothing more.
    if (saved_ < 0)
        return {};
    std::fflush(stdout);
    dup2(saved_, 1);
    close(saved_);
    saved_ = -1;
    std::string text;
    if (lseek(file_, 0, SEEK_SET) == 0) {
        char chunk[4096];
        ssize_t count;
        while ((count = read(file_, chunk, sizeof chunk)) > 0)
            text.append(chunk, std::size_t(count));
    }
    close(file_);
    file_ = -1;
    return text;
}

std::vector<std::string> nonEmptyLines(const std::string &text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}
