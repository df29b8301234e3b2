#pragma once

#include "media/export.h"
#include "media/exportFolder.h"
#include "theme/p3t.h"
#include "theme/result.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The folder that exportThemeFolder (media/exportFolder.h) writes is read back here.

// Fills the empty `theme` from folder/theme.json and the files it names. On failure the
// theme may be partly filled and must be discarded.
folderReport readThemeFolder(const std::string &folder, p3tTheme &theme);

// Line and column (both from 1) of byte `offset` in `text`, counting characters.
std::pair<int, int> lineAndColumn(const QByteArray &text, qsizetype offset);
