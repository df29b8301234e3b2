// SPDX-License-Identifier: MIT
#include "tests/cli/fixture.h"

#include <QProcess>

namespace {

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

cliResult runCli(const QStringList &arguments, const QString &output_file,
                 const std::function<void()> &in_child) {
    return runProgram(QStringLiteral(P3T_CLI_PATH), arguments, output_file, in_child);
}

QString cliProgram() { return QStringLiteral(P3T_CLI_PATH); }

cliResult runCliWithQt(const QStringList &arguments) {
    return runProgram(QStringLiteral(P3T_PICTURES_PATH), arguments, {}, {});
}
