// SPDX-License-Identifier: MIT
#pragma once

#include "preview/xmb.h"

#include <QImage>
#include <QPointF>
#include <QSizeF>

#include <cstdint>
#include <utility>
#include <vector>

class QPainter;

constexpr int preview_width = 480;
constexpr int preview_height = 270;
// The side of an icon's square slot in the menu, and the distance from one slot to the next.
constexpr int xmb_icon_slot = 64;
constexpr int xmb_pitch = 69;

// A background picture, stretched over the whole preview; a null picture draws none. It
// keeps the picture scaled smoothly to the size last drawn (or made ahead of time), so that
// an HD picture is not scaled again on every redraw.
class previewBackground {
public:
    previewBackground() = default;
    explicit previewBackground(QImage picture, QImage stretched = QImage())
        : picture_(std::move(picture)), stretched_(std::move(stretched)) {}

    const QImage &picture() const { return picture_; }
    bool isNull() const { return picture_.isNull(); }
    // The picture scaled to `size`, made again only when the size changes.
    const QImage &stretchedTo(QSize size) const;

private:
    QImage picture_;
    mutable QImage stretched_;
};

// What the preview draws: the menu layout, whose cursors hold the theme's icons, with the
// selected category (each category keeps its selected item), over the background.
struct previewScene {
    const std::vector<horizontalIcon> &layout;
    std::int32_t selected_category;
    const previewBackground &background;
};

// The two reference lines of the menu for a view of `width` x `height`: the category
// row's bottom and the left edge of the selected category and item column.
struct xmbLines {
    int row;
    int column;
};
xmbLines referenceLines(float width, float height);

// How the preview is drawn: with the editor's white and black frame around every slot, or
// the icons alone at the same places and sizes, as the console shows them.
// With `slot_names`, an empty slot shows its short name faintly inside its frame (the
// window's help, never part of a captured preview).
struct previewOptions {
    bool slot_frames = true;
    bool slot_names = false;
};

// Draws the preview as the menu shows it (background, category row, item column of the
// selected category) of `scene` into the rectangle (0, 0, width, height) of `painter`,
// whose y runs downward, as `options` ask. Changes nothing but the background's
// stretched copy.
void drawPreview(QPainter &painter, int width, int height, const previewScene &scene,
                 const previewOptions &options = {});

// The whole 480x270 preview of `scene` as a picture; pixels that nothing covers are transparent.
QImage renderPreview(const previewScene &scene, const previewOptions &options = {});

// What a click at `point` hits. The point is measured from the view's lower-left corner
// with y upward; `bounds` is the view's size, `scene` what it shows.
struct xmbHit {
    enum class hitKind { nothing, category, item };
    hitKind kind = hitKind::nothing;
    int category = -1;
    int item = -1;
};
xmbHit hitTestPreview(QPointF point, QSizeF bounds, const previewScene &scene);
