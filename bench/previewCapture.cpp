#include "bench/previewCapture.h"

#include "preview/render.h"
#include "preview/xmb.h"
#include "theme/iterators.h"

#include <iterator>

namespace {
p3tTheme *shown = nullptr;
bool hd_shown = false;

void showPicture() {
    const p3tBGImageElement &pair = **global_iterators.bgimage_iterator;
    const p3tJPEG &picture = hd_shown ? pair.hd : pair.sd;
    background_image = QImage::fromData(picture.bytes(), int(picture.size));
}
}  // namespace

void previewCaptureSetUp(p3tTheme &theme) {
    shown = &theme;
    buildXMBLayout();
    bindIterators(theme);
    global_iterators.bgimage_iterator = theme.bgimagetable.bgimages.begin();
    hd_shown = false;
    showPicture();
    // The item column of the first category, so that both parts of the menu are drawn.
    selected_horizontal_icon = 1;
}

QImage previewCaptureDraw() { return renderPreview(); }

void previewCaptureSettle() {}

QImage previewCaptureStepAndDraw() {
    hd_shown = !hd_shown;
    if (!hd_shown) {
        auto next = std::next(*global_iterators.bgimage_iterator);
        global_iterators.bgimage_iterator = next == shown->bgimagetable.bgimages.end()
                                                ? shown->bgimagetable.bgimages.begin()
                                                : next;
    }
    showPicture();
    return renderPreview();
}

void previewCaptureTearDown() {
    clearIterators();
    background_image = QImage();
    shown = nullptr;
}
