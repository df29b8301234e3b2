// SPDX-License-Identifier: MIT
#include "cli/commands.h"

#include "cli/checkFiles.h"
#include "cli/terminalText.h"
#include "theme/cores.h"
#include "theme/reasons.h"

#include <cstdio>

const commandEntry *findCommandEntry(std::string_view name) {
    for (const commandEntry &c : commandTable)
        if (name == c.name)
            return &c;
    return nullptr;
}

std::string overview() {
    std::string text =
        "Usage: p3t COMMAND [options] ARGUMENTS\n"
        "Inspects, checks, exports and builds the P3T menu themes of P3T Theme Studio.\n\n"
        "Commands:\n";
    for (const commandEntry &c : commandTable) {
        char line[160];
        std::snprintf(line, sizeof line, "  %-7s %-15s %s\n", c.name, c.arguments, c.summary);
        text += line;
    }
    text +=
        "  help    [COMMAND]       show this text, or the help of COMMAND\n\n"
        "Run \"p3t COMMAND --help\" for the options of a command.\n"
        "Exit status: 0 when the command did its work; 1 when it failed (check: when the theme\n"
        "departs from the writer's layout); 2 when the command line is wrong or the theme FILE\n"
        "cannot be read. Every failure is one line on standard error that names its file.\n";
    return text;
}

void printOut(const std::string &text) { std::fwrite(text.data(), 1, text.size(), stdout); }

// File names and messages may quote a theme's texts or a folder's names.
void complain(const std::string &file, const std::string &message) {
    std::fprintf(stderr, "p3t: %s: %s\n", terminalText(file).c_str(), terminalText(message).c_str());
}

void reportFolder(const folderReport &report) {
    std::vector<std::string> warnings;
    for (const folderProblem &warning : report.warnings)
        warnings.push_back("p3t: " + terminalText(warning.file) +
                           ": warning: " + terminalText(reasonText(warning.reason)));
    for (const std::string &line : cappedLines(warnings))
        std::fprintf(stderr, "%s\n", line.c_str());
    for (const folderProblem &failure : report.failures)
        complain(failure.file, reasonText(failure.reason));
}

int finishOutput(int status) {
    // A report that did not reach its reader is no success.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        complain("standard output", "cannot be written");
        return status == exitOk ? exitFailure : status;
    }
    return status;
}

namespace {

// False, with the line said, when FILE is no plain file that can be opened: a folder is
// named as one, and a pipe is refused before it could keep the reader waiting.
bool themeFileReadable(const std::string &path) {
    const p3tStatus plain = themeFileProblem(path);
    if (!plain)
        complain(path, reasonText(plain.error().reason));
    return plain.ok();
}

}  // namespace

bool readNamedTheme(const std::string &path, p3tReadResult &result, bool summary) {
    if (!themeFileReadable(path))
        return false;
    if (int status = readThemeWithDiagnostics(path, result, summary)) {
        complain(path, readStatusText(status));
        return false;
    }
    return true;
}

int infoCommand(const std::string &path, bool json) {
    p3tReadResult result;
    if (!readNamedTheme(path, result, true))
        return exitUnreadable;
    if (json) {
        jsonValue document = themeInfoDocument(result);
        document.insert("file", jsonValue::text(path));
        printOut(document.document());
    } else {
        printOut("file " + path + "\n" + themeInfoText(result));
    }
    return exitOk;
}

int checkCommand(const std::vector<std::string> &paths, bool summary, bool quiet) {
    checkOptions options;
    options.summary = summary;
    options.quiet = quiet;
    options.name_files = paths.size() > 1;
    return checkFiles(paths, options, p3tUsableCores(), [](const checkOutcome &outcome) {
        printOut(outcome.out);
        if (!outcome.err.empty()) {
            std::fflush(stdout);  // so that a terminal shows both in the files' order
            std::fputs(outcome.err.c_str(), stderr);
        }
    });
}
