// SPDX-License-Identifier: MIT
// `p3t` itself, without Qt: the one front door of every command. It checks the command line
// against the command table, answers help and --version, and runs the commands that need
// neither pictures nor the audio libraries here, so that they start as fast as any small
// program. A command of another part goes, checked, to the program of that part:
// `p3t-sound` (the audio libraries) or `p3t-pictures` (Qt), which parse nothing.
#include "cli/commandLine.h"

#include <cerrno>
#include <clocale>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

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
    // As the part with Qt does, so that every part prints numbers alike.
    std::setlocale(LC_ALL, "");
    const commandLineOutcome line = readCommandLine(argc, argv);
    if (!line.call)
        return line.status;
    const commandCall &call = *line.call;
    if (call.part() == commandPart::plain)
        return runCall(call);
    const std::string program = partOfP3t(call.part() == commandPart::sound ? P3T_SOUND_PROGRAM : P3T_PICTURES_PROGRAM);
    if (!program.empty()) {
        std::vector<std::string> words = handOffArguments(call);
        std::vector<char *> handed{argv[0]};
        for (std::string &word : words)
            handed.push_back(word.data());
        handed.push_back(nullptr);
        execv(program.c_str(), handed.data());
    }
    complain(program.empty() ? std::string("/proc/self/exe") : program,
             std::string("cannot be started: ") + std::strerror(errno));
    return exitFailure;
}
