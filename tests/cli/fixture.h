// SPDX-License-Identifier: MIT
#pragma once

// The fixture theme itself is the tests' shared sample theme.
#include "tests/support/sampleTheme.h"

#include <QByteArray>
#include <QImage>
#include <QStringList>

#include <functional>
#include <string>

struct cliResult {
    int exit_code = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the built p3t program with `arguments`, without standard input; its standard output
// goes to `output_file` instead when one is given. `in_child` runs in the new process
// before the program starts (to set a limit, say).
cliResult runCli(const QStringList &arguments, const QString &output_file = {},
                 const std::function<void()> &in_child = {});
// The part of p3t that has Qt, p3t-pictures, started with `arguments` as p3t is.
cliResult runCliWithQt(const QStringList &arguments);
// The built p3t program.
QString cliProgram();
