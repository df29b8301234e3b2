// SPDX-License-Identifier: MIT
#pragma once

#include "theme/p3t.h"

#include <string>

// Reads into the empty `theme` what a thumbnail of the theme file at `path` shows, and no
// more: the header, the tables (every element, its texts and settings) and, of the
// payloads, the stored preview picture alone when it holds one, else the icons of the
// category row and of the first category's items and the first background pair. Payloads
// are read within the same budget as a whole read. Returns the reader's status (p3tOk when
// read); the diagnostics go where the core's go.
int readThumbnailTheme(const std::string &path, p3tTheme &theme);
