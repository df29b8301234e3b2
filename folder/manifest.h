// SPDX-License-Identifier: MIT
#pragma once

#include "folder/exportFolder.h"
#include "media/export.h"
#include "theme/p3t.h"
#include "theme/result.h"

#include <QPoint>
#include <QString>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The folder that exportThemeFolder (folder/exportFolder.h) writes is read back here.

// How the pictures of a folder are held once made into GIMs: deflated alone, for a build
// that only writes them, or whole beside their stream, for an editor that shows them.
enum class folderPictures { deflatedOnly, whole };

// Fills the empty `theme` from folder/theme.json and the files it names, and `streams` with
// the stream each picture was deflated to (with deflatedOnly, a picture's GIM is left empty
// and its stream alone stands for it). On failure the theme may be partly filled and must
// be discarded.
folderReport readThemeFolder(const std::string &folder, p3tTheme &theme, p3tStoredStreams &streams,
                             folderPictures pictures = folderPictures::deflatedOnly);

// The hot spot that the manifest of `folder` gives each pointer, by id, for Import Folder
// of an exported folder; none when there is no manifest or it cannot be read.
std::map<std::string, QPoint> manifestHotSpots(const std::string &folder);
