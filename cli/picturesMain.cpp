// SPDX-License-Identifier: MIT
// `p3t-pictures`, the part of `p3t` with Qt: it runs the commands that convert pictures
// as `p3t` hands them over, checked.
#include "cli/commandLine.h"
#include "media/libraryMessages.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <memory>

namespace {

// The application a command runs in: one that draws gets Qt Gui on the offscreen platform,
// whatever the environment names, so that an SVG's text finds its fonts with no display.
// Qt is shown none of the command line: its own options (-platform, -reverse, ...) would
// take a file's name away.
std::unique_ptr<QCoreApplication> applicationFor(const commandEntry &command, char *program) {
    static int argc = 1;
    static char *argv[] = {program, nullptr};
    if (!command.draws)
        return std::make_unique<QCoreApplication>(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

int main(int argc, char *argv[]) {
    // Every line of ours names its file; what a library would print is reported with the
    // file it concerns, or not at all.
    takeOverLibraryMessages();
    const std::optional<commandCall> call = takeHandOff(argc, argv);
    if (!call)
        return exitUsage;
    const std::unique_ptr<QCoreApplication> application = applicationFor(*call->entry, argv[0]);
    QCoreApplication::setApplicationName("p3t");
    return runCall(*call);
}
