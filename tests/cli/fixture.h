#pragma once

#include "theme/p3t.h"

#include <QByteArray>
#include <QImage>
#include <QStringList>

#include <functional>
#include <string>

// A picture with alpha whose pixels depend on `seed`, as a user would pick one.
QImage fixturePicture(int width, int height, int seed);

// That picture as the editor converts it (getImageAsGIM).
p3tGIM fixtureGIM(int width, int height, int seed);

// A theme as the editor holds one: every kind of element, GIMs made by getImageAsGIM.
void fillFixtureTheme(p3tTheme &theme);

// Writes the fixture theme to `path` with p3tBuild; false when it could not.
bool writeFixtureTheme(const std::string &path);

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
