// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The core's diagnostic lines (the reader's and the inflater's "*** " lines, the image
// conversion's row lengths) go to standard output unless a caller sends them elsewhere
// for a while: the command-line tool to report them apart from its own output, the tests
// to look at them. They are never shown to the user.

// Formats one diagnostic like printf and hands it to the current receiver.
void p3tDiagnostic(const char *format, ...) __attribute__((format(printf, 1, 2)));

// A diagnostic that tells how work went rather than what went wrong (the conversion's row
// length, on every picture converted): a redirect receives it like any other, but it is
// never written to standard output, so that a save prints nothing. With the environment
// variable P3T_VERBOSE set (and not "0") it is written to standard error as well.
void p3tDetail(const char *format, ...) __attribute__((format(printf, 1, 2)));

// Sends the diagnostics of every thread to `sink` for as long as it lives, in place of
// standard output. Redirects nest: the latest one alive receives.
class diagnosticsRedirect {
public:
    explicit diagnosticsRedirect(std::function<void(std::string_view)> sink);
    ~diagnosticsRedirect();
    diagnosticsRedirect(const diagnosticsRedirect &) = delete;
    diagnosticsRedirect &operator=(const diagnosticsRedirect &) = delete;

private:
    std::function<void(std::string_view)> sink_;
};

// Drops the diagnostics that this thread gives for as long as it lives, redirects or not:
// for work done beside others whose findings it reports by other means. Other threads'
// diagnostics go where they would.
class diagnosticsQuietHere {
public:
    diagnosticsQuietHere();
    ~diagnosticsQuietHere();
    diagnosticsQuietHere(const diagnosticsQuietHere &) = delete;
    diagnosticsQuietHere &operator=(const diagnosticsQuietHere &) = delete;
};

// Keeps the diagnostics given while it lives.
class diagnosticsCapture {
public:
    diagnosticsCapture();
    // Stops capturing and returns everything received since construction; empty when
    // called again.
    std::string finish();

private:
    std::string text_;
    std::optional<diagnosticsRedirect> redirect_;
};
