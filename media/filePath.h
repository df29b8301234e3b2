// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <string>
#include <string_view>

// A file name on this system is bytes, and Qt's texts are UTF-16: a name that is no UTF-8
// would lose its stray bytes to U+FFFD on the way into a QString and name another file on
// the way back. Each such byte is held as the lone surrogate U+DC00 + byte, which no UTF-8
// name gives, and is turned back into that byte.

// The name `bytes` as a text that filePathBytes gives back exactly.
QString filePathText(std::string_view bytes);
// The system's bytes of `path`: what filePathText was given, or QFile::encodeName of a
// name typed or chosen in a dialog.
std::string filePathBytes(const QString &path);
// The name `bytes` for the eye: a byte that is no UTF-8 as "\xNN" (caf\xe9.p3t), never a
// replacement character that two names would share.
QString filePathShown(std::string_view bytes);
