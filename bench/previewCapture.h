#pragma once

#include "theme/p3t.h"

#include <QImage>

// The preview as the editor draws it after opening `theme`: the menu layout built, every
// cursor bound to `theme`, the first pair's SD picture as the background.
void previewCaptureSetUp(p3tTheme &theme);
// One full redraw, as a Save capture makes it.
QImage previewCaptureDraw();
// Unsets the cursors and drops the background again.
void previewCaptureTearDown();
