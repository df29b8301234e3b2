// SPDX-License-Identifier: MIT
#include "bench/previewCapture.h"

#include "preview/backgroundCache.h"
#include "preview/render.h"
#include "preview/xmb.h"

#include <iterator>
#include <memory>

namespace {
// What the editor holds while it shows a theme: the menu bound to it, the shown pair and
// picture.
struct shownTheme {
    p3tTheme &theme;
    xmbBinding binding;
    std::list<p3tBGImageElement>::iterator pair;
    bool hd = false;
    previewBackground background;

    explicit shownTheme(p3tTheme &t) : theme(t), binding(t), pair(t.bgimagetable.bgimages.begin()) {}
};
std::unique_ptr<shownTheme> shown;

// As the editor shows a picture stepping forward: the prepared one, then the picture of
// the next step prepared in the background.
void showPicture() {
    const p3tJPEG &picture = shown->hd ? shown->pair->hd : shown->pair->sd;
    const QSize view(preview_width, preview_height);
    const preparedBackground prepared = preparedBackgroundOf(picture, view);
    shown->background = previewBackground(prepared.stretched, prepared.source);
    auto &pairs = shown->theme.bgimagetable.bgimages;
    const auto next = std::next(shown->pair) == pairs.end() ? pairs.begin() : std::next(shown->pair);
    prepareBackgrounds({&picture, shown->hd ? &next->sd : &shown->pair->hd}, view);
}

QImage draw() {
    // The item column of the first category, so that both parts of the menu are drawn.
    return renderPreview({shown->binding.layout, 1, shown->background});
}
}  // namespace

void previewCaptureSetUp(p3tTheme &theme) {
    shown = std::make_unique<shownTheme>(theme);
    showPicture();
}

QImage previewCaptureDraw() { return draw(); }

void previewCaptureSettle() { settleBackgrounds(); }

QImage previewCaptureStepAndDraw() {
    shown->hd = !shown->hd;
    if (!shown->hd) {
        auto &pairs = shown->theme.bgimagetable.bgimages;
        const auto next = std::next(shown->pair);
        shown->pair = next == pairs.end() ? pairs.begin() : next;
    }
    showPicture();
    return draw();
}

void previewCaptureTearDown() {
    shown.reset();
    forgetBackgrounds();
}
