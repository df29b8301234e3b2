// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

#include <string>
#include <utility>

// The manifest as text, before its values are read: the places in it, and the keys that
// the JSON parser would take silently.

// Line and column (both from 1) of byte `offset` in `text`, counting characters.
std::pair<int, int> lineAndColumn(const QByteArray &text, qsizetype offset);

// A key that an object of the JSON text holds twice: the parser keeps the last silently,
// so a manifest edited by hand could lose a field without a word.
struct repeatedKey {
    std::string where;      // as the reader names places: "info.name", "icon[0].id", "theme.info"
    qsizetype offset = -1;  // of the second one; -1 when there is none
};

// Scans `json`, which the parser has taken as valid, for the first repeated key.
repeatedKey firstRepeatedKey(const QByteArray &json);
