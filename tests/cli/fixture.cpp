// SPDX-License-Identifier: MIT
#include "tests/cli/fixture.h"


#include <QProcess>

cliResult runCli(const QStringList &arguments, const QString &output_file,
                 const std::function<void()> &in_child) {
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    if (in_child)
        process.setChildProcessModifier(in_child);
    if (!output_file.isEmpty())
        process.setStandardOutputFile(output_file);
    process.start(QStringLiteral(P3T_CLI_PATH), arguments);
    cliResult result;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.exit_code = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}
