#pragma once

#include <QImage>
#include <QPointF>
#include <QSizeF>

class QPainter;

constexpr int preview_width = 480;
constexpr int preview_height = 270;
// The side of an icon's square slot in the menu, and the distance from one slot to the next.
constexpr int xmb_icon_slot = 64;
constexpr int xmb_pitch = 69;

// The current background picture, stretched over the whole preview; null draws none.
extern QImage background_image;

// Makes `picture` the background, drawn as `stretched` (the picture scaled smoothly to
// the view's size, made ahead of time) for as long as the view keeps that size.
void showBackground(const QImage &picture, const QImage &stretched);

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
// selected category) into the rectangle (0, 0, width, height) of `painter`, whose y runs
// downward. Reads the model only.
void drawPreview(QPainter &painter, int width, int height, const previewOptions &options = {});

// The whole 480x270 preview as a picture; pixels that nothing covers are transparent.
QImage renderPreview(const previewOptions &options = {});

// What a click at `point` hits. The point is measured from the view's lower-left corner
// with y upward; `bounds` is the view's size.
struct xmbHit {
    enum class hitKind { nothing, category, item };
    hitKind kind = hitKind::nothing;
    int category = -1;
    int item = -1;
};
xmbHit hitTestPreview(QPointF point, QSizeF bounds);
