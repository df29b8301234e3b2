// SPDX-License-Identifier: MIT
#include "preview/render.h"

#include "media/tools.h"

#include <QColor>
#include <QPainter>
#include <QRectF>

#include <string_view>

namespace {
constexpr int slot = xmb_icon_slot;
constexpr int pitch = xmb_pitch;
// How far outside an icon's frame a click still hits it.
constexpr float hit_margin = 2.0f;

// A rectangle as the menu is laid out: from its lower-left corner, y upward.
struct layoutRect {
    float left;
    float bottom;
    float width;
    float height;
};

// The painter's rows run downward from the top of a view `height` high.
QRectF topDown(float left, float bottom, float w, float h, int height) {
    return QRectF(left, height - bottom - h, w, h);
}
QRectF topDown(const layoutRect &r, int height) { return topDown(r.left, r.bottom, r.width, r.height, height); }

// Where an item's icon `icon_width` pixels wide goes in the slot whose lower-left corner is
// (left, bottom): the full slot height but only half its width, centred on the slot.
layoutRect itemIconRect(float left, float bottom, float icon_width) {
    return {left + (icon_width * 0.5f - slot) * (-0.5f), bottom, icon_width * 0.5f, float(slot)};
}

// A 1-unit line along the inside of the rectangle's four edges.
void frame(QPainter &painter, const QRectF &r, const QColor &colour) {
    painter.fillRect(QRectF(r.left(), r.top(), r.width(), 1), colour);
    painter.fillRect(QRectF(r.left(), r.bottom() - 1, r.width(), 1), colour);
    painter.fillRect(QRectF(r.left(), r.top() + 1, 1, r.height() - 2), colour);
    painter.fillRect(QRectF(r.right() - 1, r.top() + 1, 1, r.height() - 2), colour);
}

void frames(QPainter &painter, float left, float bottom, int height) {
    frame(painter, topDown(left, bottom, slot, slot, height), Qt::white);
    frame(painter, topDown(left + 1, bottom + 1, slot, slot, height), Qt::black);
}

const p3tIconElement *iconOf(const p3tIconPosition *cursor) {
    if (!cursor || !cursor->has_value())
        return nullptr;
    return &***cursor;
}

// Converted afresh on every drawing: the theme may have changed since the last one.
// Draws straight from the GIM's rows: a redraw makes no copy of any icon.
// The short name of an empty slot ("update" for icon_update), faint inside its frame.
void drawSlotName(QPainter &painter, const std::string &id, const QRectF &frame) {
    constexpr std::string_view prefix = "icon_";
    const std::string_view name = std::string_view(id).substr(id.rfind(prefix, 0) == 0 ? prefix.size() : 0);
    QFont font = painter.font();
    font.setPixelSize(8);
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255, 150));
    QString text = QString::fromUtf8(name.data(), qsizetype(name.size()));
    // Long names break at their underscores.
    text.replace(QLatin1Char('_'), QStringLiteral("_\u200b"));
    painter.drawText(frame.adjusted(3, 3, -3, -3), Qt::AlignCenter | Qt::TextWrapAnywhere, text);
}

void drawIcon(QPainter &painter, const p3tIconElement &icon, const QRectF &target) {
    const QImage picture = wrapGIMPixels(icon.src);
    if (!picture.isNull())
        painter.drawImage(target, picture, QRectF(0, 0, picture.width(), picture.height()));
}
}  // namespace

xmbLines referenceLines(float width, float height) {
    return {static_cast<int>(((height - slot) * 2.0f) / 3.0f), static_cast<int>((width - slot) * 0.5f)};
}

const QImage &previewBackground::stretchedTo(QSize size) const {
    if (picture_.size() == size)
        return picture_;
    if (stretched_.isNull() || stretched_.size() != size)
        stretched_ = picture_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return stretched_;
}

void drawPreview(QPainter &painter, int width, int height, const previewScene &scene, const previewOptions &options) {
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(1.0);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setRenderHint(QPainter::Antialiasing, false);

    if (!scene.background.isNull()) {
        // Stretched to the device's pixels (a zoomed view, a dense screen), not to the
        // menu's units: scaled again by the painter it would blur.
        const qreal scale = painter.deviceTransform().m11();
        painter.drawImage(QRectF(0, 0, width, height),
                          scene.background.stretchedTo(QSize(qRound(width * scale), qRound(height * scale))));
    }

    const xmbLines lines = referenceLines(width, height);
    const int R = lines.row;
    const int C = lines.column;
    const std::vector<horizontalIcon> &layout = scene.layout;
    const int selected = scene.selected_category;
    const int count = static_cast<int>(layout.size());

    for (int i = 0; i < count; ++i) {
        const float x = static_cast<float>(C - (selected - i) * pitch);
        if (options.slot_frames)
            frames(painter, x, R, height);
        if (const p3tIconElement *icon = iconOf(layout[i].icon_iterator))
            drawIcon(painter, *icon, topDown(x + 1, R + 1, slot, slot, height));
        else if (options.slot_names)
            drawSlotName(painter, layout[i].id, topDown(x, R, slot, slot, height));
    }

    if (selected < 0 || selected >= count) {
        painter.restore();
        return;
    }
    const horizontalIcon &category = layout[selected];
    const int selected_item = category.selected_vertical_icon;
    int y0 = selected_item * pitch + R;
    for (int j = 0; j < static_cast<int>(category.vertical_icons.size()); ++j) {
        float y = static_cast<float>(y0);
        if (j >= selected_item)
            y -= pitch;
        if (options.slot_frames)
            frames(painter, C, y, height);
        if (const p3tIconElement *icon = iconOf(category.vertical_icons[j].icon_iterator)) {
            const float w = static_cast<float>(getGIMSize(icon->src).width());
            drawIcon(painter, *icon, topDown(itemIconRect(C + 1, y + 1, w), height));
        } else if (options.slot_names) {
            drawSlotName(painter, category.vertical_icons[j].id, topDown(C, y, slot, slot, height));
        }
        y0 -= pitch;
    }
    painter.restore();
}

QImage renderPreview(const previewScene &scene, const previewOptions &options, QSize size) {
    // Drawn premultiplied, which the painter composes fastest, then handed out as plain RGBA.
    QImage canvas(size, QImage::Format_RGBA8888_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.scale(qreal(size.width()) / preview_width, qreal(size.height()) / preview_height);
        drawPreview(painter, preview_width, preview_height, scene, options);
    }
    return canvas.convertToFormat(QImage::Format_RGBA8888);
}

xmbHit hitTestPreview(QPointF point, QSizeF bounds, const previewScene &scene) {
    const float px = static_cast<float>(point.x());
    const float py = static_cast<float>(point.y());
    const xmbLines lines = referenceLines(static_cast<float>(bounds.width()), static_cast<float>(bounds.height()));
    const float R = static_cast<float>(lines.row);
    const float C = static_cast<float>(lines.column);
    const std::vector<horizontalIcon> &layout = scene.layout;
    const int selected = scene.selected_category;
    const int count = static_cast<int>(layout.size());
    if (selected < 0 || selected >= count)
        return {};
    const horizontalIcon &category = layout[selected];
    const int selected_item = category.selected_vertical_icon;

    // The category row and its margins; items lie above and below it.
    const float row_top = R + slot + hit_margin;
    const float row_bottom = R - hit_margin;
    int r = 0;
    if (py > row_top) {
        r = static_cast<int>(selected_item - (py - row_top) / double(pitch));
    } else if (py < row_bottom) {
        r = static_cast<int>(selected_item + (row_bottom - py) / double(pitch));
    } else {
        // Truncation toward zero lets category 0's zone reach one pitch further left.
        const int c = static_cast<int>(selected + (px - (C - hit_margin)) / double(pitch));
        if (c < 0 || c >= count)
            return {};
        return {xmbHit::hitKind::category, c, 0};
    }

    if (r < 0 || r >= static_cast<int>(category.vertical_icons.size()))
        return {};
    float w = slot;
    if (const p3tIconElement *icon = iconOf(category.vertical_icons[r].icon_iterator))
        w = static_cast<float>(getGIMSize(icon->src).width());
    const layoutRect icon = itemIconRect(C, 0, w);
    const int dw = static_cast<int>(icon.width);
    const int left = static_cast<int>(icon.left);
    if (px < left - hit_margin || px > left + dw + hit_margin)
        return {};
    return {xmbHit::hitKind::item, selected, r};
}
