#include "bench/previewCapture.h"

#include "preview/backgroundCache.h"
#include "preview/render.h"
#include "preview/xmb.h"
#include "theme/iterators.h"

#include <iterator>

namespace {
p3tTheme *shown = nullptr;
bool hd_shown = false;

// As the editor shows a picture: the prepared one, then the pair's pictures and the next
// pair's SD picture prepared in the background.
void showPicture() {
    const auto cursor = *global_iterators.bgimage_iterator;
    const p3tJPEG &picture = hd_shown ? cursor->hd : cursor->sd;
    const QSize view(preview_width, preview_height);
    const preparedBackground prepared = preparedBackgroundOf(picture, view);
    showBackground(prepared.stretched, prepared.source);
    auto &pairs = shown->bgimagetable.bgimages;
    const auto next = std::next(cursor) == pairs.end() ? pairs.begin() : std::next(cursor);
    prepareBackgrounds({&cursor->hd, &cursor->sd, &next->sd}, view);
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

void previewCaptureSettle() { settleBackgrounds(); }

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
    forgetBackgrounds();
    shown = nullptr;
}
