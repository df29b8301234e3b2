// SPDX-License-Identifier: MIT
#pragma once

#include "cli/themeInfo.h"

#include <QJsonObject>

// Everything `info` shows, as themeInfoText lists it, as one JSON document.
QJsonObject themeInfoJson(const p3tReadResult &result);
