// SPDX-License-Identifier: MIT
#pragma once

#include "theme/result.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <map>
#include <string>

// The slots that a maker gave the files of a folder once, kept beside the files in
// "p3t-names.json" ({"names": {"music.png": "icon_music", ...}}), so that the next import
// of the folder, and `p3t build` of it, need no choice. It is read as untrusted input:
// bounded, a plain file only, and every name a file inside the folder.

constexpr const char *folderNamesFileName = "p3t-names.json";
// A folder's names take a few kilobytes; this is far beyond any real one.
constexpr std::uint64_t largestFolderNames = 1u << 20;
constexpr std::size_t mostFolderNames = 4096;

// File name inside the folder to the slot's name ("icon_music", "bg_hd01").
using folderNames = std::map<QString, std::string>;

// The entries of `json` that name a plain file name (no folder, not hidden, at most 255
// bytes) and a slot that an import knows, at most mostFolderNames of them; bytes that are
// no such object give none.
folderNames parseFolderNames(const QByteArray &json);

// The names kept in `folder`; none when there is no file, or it cannot be read.
folderNames readFolderNames(const QString &folder);

// Keeps `names` in `folder`, replacing the file as a whole; fails with the system's reason.
p3tStatus writeFolderNames(const QString &folder, const folderNames &names);

// The file that `names` gives the slot `slot`, empty when none.
QString fileNamedFor(const folderNames &names, const std::string &slot);
