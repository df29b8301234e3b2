// SPDX-License-Identifier: MIT
#pragma once

// The model's text-field tables (infoTexts, localizedTexts) come with it.
#include "theme/p3t.h"

#include <QString>

#include <string>

// A text of the model (bytes holding UTF-8) as a QString; bytes that are not UTF-8
// become replacement characters.
inline QString utf8Text(const std::string &bytes) { return QString::fromUtf8(bytes.data(), qsizetype(bytes.size())); }
