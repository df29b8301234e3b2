#include "bench/previewCapture.h"

#include "preview/render.h"
#include "preview/xmb.h"
#include "theme/iterators.h"

void previewCaptureSetUp(p3tTheme &theme) {
    buildXMBLayout();
    bindIterators(theme);
    global_iterators.bgimage_iterator = theme.bgimagetable.bgimages.begin();
    const p3tJPEG &sd = theme.bgimagetable.bgimages.front().sd;
    background_image = QImage::fromData(sd.bytes(), int(sd.size));
    // The item column of the first category, so that both parts of the menu are drawn.
    selected_horizontal_icon = 1;
}

QImage previewCaptureDraw() { return renderPreview(); }

void previewCaptureTearDown() {
    clearIterators();
    background_image = QImage();
}
