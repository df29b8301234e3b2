// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

// Qt and the libraries behind its image readers print their own lines ("foo: Cannot read
// TIFF header.", notes about the environment) on standard error. A command-line program
// takes them over: while a capture is open on a thread, that thread's lines are kept for
// it to report beside the file they concern; all others are dropped.

// Routes Qt's messages, and the lines that libraries write to stderr themselves (libpng's
// "libpng error: Read Error", libtiff's warnings), through the captures from now on.
void takeOverLibraryMessages();

// The lines that Qt's messages print on this thread while the capture is open.
class libraryMessagesCapture {
public:
    libraryMessagesCapture();
    ~libraryMessagesCapture();
    libraryMessagesCapture(const libraryMessagesCapture &) = delete;
    libraryMessagesCapture &operator=(const libraryMessagesCapture &) = delete;

    // The lines so far, each as its library wrote it without the final newline, joined
    // by "; "; empty when there were none.
    std::string text() const;

private:
    std::vector<std::string> lines_;
    std::vector<std::string> *outer_;
};
