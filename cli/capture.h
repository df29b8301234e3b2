#pragma once

#include <string>
#include <vector>

// Collects what the core prints on standard output (file descriptor 1) while it runs, so
// that the reader's and the converter's lines never mix with the command's own output.
class outputCapture {
public:
    outputCapture();
    ~outputCapture();
    outputCapture(const outputCapture &) = delete;
    outputCapture &operator=(const outputCapture &) = delete;

    // Stops capturing and returns everything printed since construction (empty when
    // standard output could not be redirected, in which case it was left alone).
    std::string finish();

private:
    int saved_ = -1;
    int file_ = -1;
};

// The non-empty lines of `text`, without their line breaks.
std::vector<std::string> nonEmptyLines(const std::string &text);
