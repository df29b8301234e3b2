// SPDX-License-Identifier: MIT
#pragma once

#include "cli/themeInfo.h"

#include <QJsonObject>

// themeInfoDocument as Qt holds a JSON object.
QJsonObject themeInfoJson(const p3tReadResult &result);
