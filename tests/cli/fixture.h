// SPDX-License-Identifier: MIT
#pragma once

// The fixture theme itself is the tests' shared sample theme.
#include "tests/support/sampleTheme.h"

#include <QByteArray>
#include <QImage>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

struct cliResult {
    int exit_code = -1;
    QByteArray out;
    QByteArray err;
    long peak_kib = -1;  // the program's largest resident size, where runCliBytes ran it
};

// Runs the built p3t program with `arguments`, without standard input; its standard output
// goes to `output_file` instead when one is given. `in_child` runs in the new process
// before the program starts (to set a limit, say).
cliResult runCli(const QStringList &arguments, const QString &output_file = {},
                 const std::function<void()> &in_child = {});
// The same with each argument given as its bytes, as a shell passes a file name that is no
// UTF-8 (QProcess would turn it into another name); the result knows the program's peak.
cliResult runCliBytes(const std::vector<QByteArray> &arguments, const std::function<void()> &in_child = {});
// The part of p3t that has Qt, p3t-pictures, started with `arguments` as p3t is.
cliResult runCliWithQt(const QStringList &arguments);
// The built p3t program.
QString cliProgram();
