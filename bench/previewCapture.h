// SPDX-License-Identifier: MIT
#pragma once

#include "theme/p3t.h"

#include <QImage>

// The preview as the editor draws it after opening `theme`: the menu layout bound to it,
// the first pair's SD picture as the background.
void previewCaptureSetUp(p3tTheme &theme);
// One full redraw, as a Save capture makes it.
QImage previewCaptureDraw();
// Waits until the pictures that the next background step may show are prepared, as a
// user's pause between two steps gives them time to be.
void previewCaptureSettle();
// Steps to the next background picture (SD, HD, the next pair's SD, ...) as the editor's
// Ctrl+Right does, and draws the preview.
QImage previewCaptureStepAndDraw();
// Forgets the theme and drops the background again.
void previewCaptureTearDown();
