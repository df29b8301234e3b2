// SPDX-License-Identifier: MIT
#pragma once

#include "theme/result.h"

#include <QString>

// A reason in the window's language: its id's words (theme/reasons.h) translated under
// their context, with the values filled in, numbers written as the window's locale writes
// them. Without a translator loaded, the same words as `p3t` gives.
QString windowReason(const p3tMessage &reason);

// One value of a reason as windowReason fills it in.
QString windowValueText(const p3tValue &value);

// The reader's status `status` in the window's language (p3tStatusReason).
QString windowStatusText(int status);
