// SPDX-License-Identifier: MIT
// `p3t` itself, without Qt: it takes apart the plain command lines of the commands that
// need no pictures (info, check, sound, --version, the overview) and runs them, so that
// they start as fast as any small program. The same source makes `p3t-sound`, which runs
// the sound commands with the audio libraries that `p3t` does without; `p3t` hands it
// those. Everything else, the commands that convert pictures and any command line that
// is not taken apart here, goes to the half with Qt, `p3t-pictures`, which runs every
// command as the whole program would.
#include "cli/commands.h"
#ifdef P3T_RUNS_SOUND
#include "cli/soundCommands.h"
#endif
#include "theme/textFormat.h"

#include <cerrno>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace {

// A command line taken apart: the positional arguments after the command's name and the
// options given. Empty when it holds anything this parser does not know for certain.
struct commandLine {
    std::vector<std::string> positional;
    std::vector<std::string> flags;   // options without a value, by their long name
    std::optional<std::string> rate;  // sound's --rate
};

std::optional<commandLine> takeApart(const commandEntry &c, int argc, char *argv[]) {
    commandLine line;
    const std::string_view name = c.name;
    bool options = true;
    for (int i = 2; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (!options || argument.empty() || argument[0] != '-') {
            line.positional.emplace_back(argument);
            continue;
        }
        if (argument == "--") {
            options = false;
            continue;
        }
        if (name == "info" && argument == "--json") {
            line.flags.emplace_back("json");
        } else if (name == "check" && (argument == "--summary" || argument == "--quiet")) {
            line.flags.emplace_back(argument.substr(2));
        } else if (name == "sound" && !line.rate && argument.starts_with("--rate")) {
            if (argument == "--rate" && i + 1 < argc)
                line.rate = argv[++i];
            else if (argument.starts_with("--rate="))
                line.rate = argument.substr(7);
            else
                return std::nullopt;
        } else {
            return std::nullopt;  // --help, an option of another command, a short option, ...
        }
    }
    return line;
}

bool flagged(const commandLine &line, std::string_view flag) {
    for (const std::string &f : line.flags)
        if (f == flag)
            return true;
    return false;
}

// A --rate value of digits alone, or none when it is no number. A value with a sign or
// spaces is read by the half with Qt.
std::optional<std::optional<std::uint32_t>> rateValue(const std::string &text, bool &plain) {
    plain = !text.empty() && text.size() <= 9 && text.find_first_not_of("0123456789") == std::string::npos;
    if (!plain)
        return std::nullopt;
    return std::optional<std::uint32_t>(std::uint32_t(std::stoul(text)));
}

// Where a command line runs: here, with its exit status, or in another part of `p3t`.
struct outcome {
    enum { here, sound, pictures } where = here;
    int status = exitOk;
};

outcome runPlain(int argc, char *argv[]) {
    for (int i = 1; i < argc; ++i)
        if (!isUtf8(argv[i]))
            return {outcome::pictures};
    if (argc < 2) {
        std::fputs(overview().c_str(), stderr);
        return {outcome::here, exitUsage};
    }
    const std::string_view name = argv[1];
    if (name == "--version" || name == "-v") {
        printOut("p3t " P3T_VERSION "\n");
        return {outcome::here, exitOk};
    }
    if ((name == "help" || name == "--help" || name == "-h") && argc == 2) {
        printOut(overview());
        return {outcome::here, exitOk};
    }
    const commandEntry *c = findCommandEntry(name);
    if (!c || c->pictures)
        return {outcome::pictures};
    const std::optional<commandLine> line = takeApart(*c, argc, argv);
    if (!line)
        return {outcome::pictures};
    const std::vector<std::string> &positional = line->positional;
    if (c->argument_count == anyNumber ? positional.empty() : int(positional.size()) != c->argument_count) {
        std::fprintf(stderr, "p3t %s: expects %s (see \"p3t %s --help\")\n", c->name, c->arguments, c->name);
        return {outcome::here, exitUsage};
    }
    if (name == "info")
        return {outcome::here, finishOutput(infoCommand(positional[0], flagged(*line, "json")))};
    if (name == "check")
        return {outcome::here,
                finishOutput(checkCommand(positional, flagged(*line, "summary"), flagged(*line, "quiet")))};
    std::optional<std::optional<std::uint32_t>> rate;
    if (line->rate) {
        bool plain = false;
        rate = rateValue(*line->rate, plain);
        if (!plain)
            return {outcome::pictures};
    }
#ifdef P3T_RUNS_SOUND
    return {outcome::here, finishOutput(soundCommand(positional[0], positional[1], positional[2], rate))};
#else
    return {outcome::sound};
#endif
}

// The other parts are installed at fixed places relative to this program (in the build
// folder too): found from the file this process runs, never from PATH or the environment.
std::string partOfP3t(const char *relative) {
    std::string self(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", self.data(), self.size());
    if (length <= 0 || std::size_t(length) >= self.size())
        return {};
    self.resize(std::size_t(length));
    return self.substr(0, self.rfind('/') + 1) + relative;
}

}  // namespace

int main(int argc, char *argv[]) {
    // As the half with Qt does, so that both print numbers alike.
    std::setlocale(LC_ALL, "");
    const outcome run = runPlain(argc, argv);
    if (run.where == outcome::here)
        return run.status;
#ifdef P3T_SOUND_PROGRAM
    const char *relative = run.where == outcome::sound ? P3T_SOUND_PROGRAM : P3T_PICTURES_PROGRAM;
#else
    const char *relative = P3T_PICTURES_PROGRAM;
#endif
    const std::string program = partOfP3t(relative);
    if (!program.empty())
        execv(program.c_str(), argv);
    complain(program.empty() ? std::string("/proc/self/exe") : program,
             std::string("cannot be started: ") + std::strerror(errno));
    return exitFailure;
}
