// SPDX-License-Identifier: MIT
#pragma once

#include "preview/xmb.h"

#include <QImage>
#include <QPointF>
#include <QSize>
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
// holds the picture as made for the view's pixels (a decoded HD picture is 8 MiB, one made
// for the view a small part of that) and the size of the picture it was made from. A view
// of another size is drawn from a copy scaled to it, kept until the size changes again.
class previewBackground {
public:
    previewBackground() = default;
    // `picture` as made for the view, from a picture of `source` size (its own when empty).
    explicit previewBackground(QImage picture, QSize source = QSize())
        : picture_(std::move(picture)), source_(source.isEmpty() ? picture_.size() : source) {}

    const QImage &picture() const { return picture_; }
    QSize sourceSize() const { return source_; }
    bool isNull() const { return picture_.isNull(); }
    // The picture at `size`: the one held when it has that size, else a scaled copy.
    const QImage &stretchedTo(QSize size) const;

private:
    QImage picture_;
    QSize source_;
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

// The whole preview of `scene` as a picture of `size` (the menu's 480x270 scaled to it, so of
// the same proportions); pixels that nothing covers are transparent.
QImage renderPreview(const previewScene &scene, const previewOptions &options = {},
                     QSize size = QSize(preview_width, preview_height));

// What a click at `point` hits. The point is measured from the view's lower-left corner
// with y upward; `bounds` is the view's size, `scene` what it shows.
struct xmbHit {
    enum class hitKind { nothing, category, item };
    hitKind kind = hitKind::nothing;
    int category = -1;
    int item = -1;
};
xmbHit hitTestPreview(QPointF point, QSizeF bounds, const previewScene &scene);
