// SPDX-License-Identifier: MIT
// What a screen reader finds in the preview: the view itself and each slot it shows (the
// categories of the row and the items of the selected one), named by its id and saying
// whether it holds an icon.

#include "editor/RenderView.h"

#include "media/tools.h"
#include "preview/render.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include <vector>

namespace {
// A slot's place among the preview's children: the categories first, then the items of
// the selected category.
struct slotIndex {
    // Both at -1 mean that the place holds no slot; a category from 0 up with item -1 is the
    // category itself.
    int category = -1;
    int item = -1;
};
}  // namespace

// One slot of the preview, by its place among the view's children.
class slotAccessible : public QAccessibleInterface {
public:
    // Only the index is kept. Category and item are worked out from the current scene at each
    // query, so the same object can stand for another slot once the selection moves.
    slotAccessible(RenderView *view, int index) : view_(view), index_(index) {}

    // False once the view is destroyed, which clears the QPointer, and while the selected category
    // has too few items for this index.
    bool isValid() const override { return view_ && at().category >= 0; }
    // There is no QObject behind a slot, so its interface must be registered with Qt by hand, as
    // previewAccessible::child() does.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(view_.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString &) override {}

    QString text(QAccessible::Text kind) const override {
        const slotIndex slot = at();
        if (slot.category < 0)
            return {};
        const horizontalIcon &row = view_->scene_().layout[std::size_t(slot.category)];
        const verticalIcon *item = slot.item < 0 ? nullptr : &row.vertical_icons[std::size_t(slot.item)];
        if (kind == QAccessible::Name)
            return QString::fromStdString(item ? item->id : row.id);
        if (kind != QAccessible::Description)
            return {};
        const p3tIconPosition *cursor = item ? item->icon_iterator : row.icon_iterator;
        if (!cursor || !*cursor)
            return RenderView::tr("empty");
        const QSizeF size = getGIMSize((**cursor)->src);
        return RenderView::tr("filled: an icon of %1x%2").arg(int(size.width())).arg(int(size.height()));
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        state.selectable = true;
        const slotIndex slot = at();
        if (slot.category < 0) {
            state.invalid = true;
            return state;
        }
        const previewScene scene = view_->scene_();
        const horizontalIcon &row = scene.layout[std::size_t(slot.category)];
        // A category and an item can be selected at once: with category 2 selected and its item 1
        // current, both report it.
        state.selected =
            slot.category == scene.selected_category && (slot.item < 0 || slot.item == row.selected_vertical_icon);
        return state;
    }

    // Where the preview draws the slot's frame, in global pixels.
    QRect rect() const override {
        const slotIndex slot = at();
        if (slot.category < 0)
            return {};
        const previewScene scene = view_->scene_();
        const xmbLines lines = referenceLines(preview_width, preview_height);
        // The left and bottom edges of the selected category's frame, in preview units with y
        // upward; the other slots are offsets from there.
        int left = lines.column, bottom = lines.row;
        if (slot.item < 0) {
            // With category 2 selected, category 0 lies two pitches to the left and category 3 one
            // to the right.
            left -= (scene.selected_category - slot.category) * xmb_pitch;
        } else {
            const int selected = scene.layout[std::size_t(slot.category)].selected_vertical_icon;
            // The categories take up the row itself, so the items from the selected one on move
            // down by one more pitch. With item 2 selected, item 1 lies one pitch above the row,
            // item 2 one below it and item 3 two below.
            bottom += (selected - slot.item) * xmb_pitch - (slot.item >= selected ? xmb_pitch : 0);
        }
        const int zoom = view_->zoom();
        // Turns y downward for the widget, which needs the frame's own height taken off as well to
        // get from its bottom edge to its top.
        const QRect frame(left * zoom, (preview_height - bottom - xmb_icon_slot) * zoom, xmb_icon_slot * zoom,
                          xmb_icon_slot * zoom);
        return QRect(view_->mapToGlobal(frame.topLeft()), frame.size());
    }

private:
    slotIndex at() const {
        if (!view_ || !view_->scene_)
            return {};
        const previewScene scene = view_->scene_();
        const int categories = int(scene.layout.size());
        if (index_ < categories)
            return {index_, -1};
        if (scene.selected_category < 0 || scene.selected_category >= categories)
            return {};
        // With 5 categories and 3 items in the selected one, index 4 is the last category, 6 gives
        // item 1 and 8 gives no slot.
        const int item = index_ - categories;
        if (item >= int(scene.layout[std::size_t(scene.selected_category)].vertical_icons.size()))
            return {};
        return {scene.selected_category, item};
    }

    QPointer<RenderView> view_;
    int index_;
};

// The view with its slots as children; each child's interface is made once and kept
// for as long as the view's.
class previewAccessible : public QAccessibleWidget {
public:
    explicit previewAccessible(RenderView *view) : QAccessibleWidget(view, QAccessible::Graphic) {}
    ~previewAccessible() override {
        // These interfaces were registered by hand, so they are deleted by id here, which also
        // takes them out of Qt's cache.
        for (const QAccessible::Id id : children_)
            QAccessible::deleteAccessibleInterface(id);
    }

    // Has to agree with slotAccessible::at() on the order and number of slots; the result changes
    // with the selected category's item count.
    int childCount() const override {
        const auto *view = static_cast<const RenderView *>(widget());
        if (!view->scene_)
            return 0;
        const previewScene scene = view->scene_();
        const int categories = int(scene.layout.size());
        if (scene.selected_category < 0 || scene.selected_category >= categories)
            return categories;
        return categories + int(scene.layout[std::size_t(scene.selected_category)].vertical_icons.size());
    }

    QAccessibleInterface *child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Fills the list up to the index asked for, so that a position in children_ equals the
        // slot's index: a first call for index 4 registers 0 to 4. Entries stay when the count
        // shrinks and serve again when it grows.
        while (int(children_.size()) <= index)
            children_.push_back(QAccessible::registerAccessibleInterface(
                new slotAccessible(static_cast<RenderView *>(widget()), int(children_.size()))));
        return QAccessible::accessibleInterface(children_[std::size_t(index)]);
    }

    int indexOfChild(const QAccessibleInterface *child) const override {
        // Looks only among the children made so far; one whose index is past the current count
        // gives -1, as it stands for no slot now.
        for (std::size_t i = 0; i < children_.size(); ++i)
            if (QAccessible::accessibleInterface(children_[i]) == child)
                return int(i) < childCount() ? int(i) : -1;
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override {
        // The point is in global pixels, as rect() is; the first frame that contains it wins.
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface *slot = child(i); slot->rect().contains(x, y))
                return slot;
        return nullptr;
    }

private:
    mutable std::vector<QAccessible::Id> children_;
};

QAccessibleInterface *previewAccessibleFactory(const QString &class_name, QObject *object) {
    // The static_cast rests on the name check. Null for other classes lets Qt go on looking for an
    // interface elsewhere.
    if (class_name == QLatin1String("RenderView") && object && object->isWidgetType())
        return new previewAccessible(static_cast<RenderView *>(object));
    return nullptr;
}
