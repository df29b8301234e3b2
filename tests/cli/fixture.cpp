// SPDX-License-Identifier: MIT
#include "tests/cli/fixture.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryFile>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Starts a built program as a child process, waits for it and hands back its exit code and both
// output streams as a cliResult. Arguments given as text go through QProcess; arguments given as
// bytes go through fork and execv, with temporary files catching the output, which also yields the
// peak memory. On either path a child that does not end by exiting leaves the result at its
// defaults, so exit_code -1 never comes from the program itself.
cliResult runProgram(const QString &program, const QStringList &arguments, const QString &output_file,
                     const std::function<void()> &in_child) {
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    if (in_child)
        process.setChildProcessModifier(in_child);
    if (!output_file.isEmpty())
        process.setStandardOutputFile(output_file);
    process.start(program, arguments);
    cliResult result;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.exit_code = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

}  // namespace

cliResult runCli(const QStringList &arguments, const QString &output_file, const std::function<void()> &in_child) {
    return runProgram(QStringLiteral(P3T_CLI_PATH), arguments, output_file, in_child);
}

QString cliProgram() { return QStringLiteral(P3T_CLI_PATH); }

cliResult runCliWithQt(const QStringList &arguments) {
    return runProgram(QStringLiteral(P3T_PICTURES_PATH), arguments, {}, {});
}

cliResult runCliBytes(const std::vector<QByteArray> &arguments, const std::function<void()> &in_child) {
    cliResult result;
    // Files rather than pipes: the child cannot block on a full pipe while the parent only waits.
    QTemporaryFile out, err;
    if (!out.open() || !err.open())
        return result;
    std::vector<QByteArray> held{QByteArrayLiteral(P3T_CLI_PATH)};
    held.insert(held.end(), arguments.begin(), arguments.end());
    std::vector<char *> argv;
    // The pointers lead into `held`, so it must be complete before this loop and stay unchanged
    // until execv.
    for (QByteArray &argument : held)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0)
        return result;
    if (pid == 0) {
        const int nothing = ::open("/dev/null", O_RDONLY);
        ::dup2(nothing, 0);
        ::dup2(int(out.handle()), 1);
        ::dup2(int(err.handle()), 2);
        if (in_child)
            in_child();
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    while (::wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status))
        return result;
    result.exit_code = WEXITSTATUS(status);
    result.peak_kib = usage.ru_maxrss;
    // The child's writes moved the file offset it shares with `out` and `err`; opening by name
    // reads from the start.
    QFile read_out(out.fileName()), read_err(err.fileName());
    if (read_out.open(QIODevice::ReadOnly))
        result.out = read_out.readAll();
    if (read_err.open(QIODevice::ReadOnly))
        result.err = read_err.readAll();
    return result;
}
