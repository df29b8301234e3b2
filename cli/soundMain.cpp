// SPDX-License-Identifier: MIT
// `p3t-sound`: runs the sound commands, with the audio libraries and without Qt, as `p3t`
// hands them over, checked.
#include "cli/commandLine.h"

#include <clocale>

int main(int argc, char *argv[]) {
    std::setlocale(LC_ALL, "");
    const std::optional<commandCall> call = takeHandOff(argc, argv);
    return call ? runCall(*call) : exitUsage;
}
