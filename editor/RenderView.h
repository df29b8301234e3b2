// SPDX-License-Identifier: MIT
#pragma once

#include "editor/controllerKeys.h"
#include "preview/render.h"

#include <QPointF>
#include <QStringList>
#include <QWidget>

#include <functional>

class QMimeData;

// The local files that a drag carries, in its order; none when any of them is not a local file.
QStringList droppedFiles(const QMimeData *mime);
// True when `path` ends in ".p3t" (any case): a theme file, which a drop opens.
bool isThemeFileName(const QString &path);

// What a drop of `paths` would do, `on_slot` when it lands on a category or an item.
enum class dropAction { none, openTheme, importFolder, addBackground, changeIcon };
dropAction dropActionOf(const QStringList &paths, bool on_slot);

// The main view: the 480x270 menu preview. It draws the scene it is handed at a whole zoom
// factor and says what the user asked for; it changes nothing itself. A slot is a category
// (`item` -1) or one of its items.
class RenderView : public QWidget {
    Q_OBJECT

public:
    explicit RenderView(QWidget *parent = nullptr);
    ~RenderView() override;

    // Where the view takes the scene it draws and hit-tests, asked each time, so that it
    // never shows a selection that has moved since; it is drawn again at once.
    void setScene(std::function<previewScene()> scene);

    // Device-independent pixels per preview unit, a whole factor from 1; clicks and
    // drawing stay in the 480x270 units of the menu at every zoom.
    int zoom() const { return zoom_; }
    void setZoom(int factor);
    // Empty slots show their short names (View > Slot Names); Save's capture never does.
    void setSlotNames(bool shown);

signals:
    // A plain click on a slot.
    void slotClicked(int category, int item);
    // A secondary or Control click on a slot: open its icon.
    void slotActivated(int category, int item);
    // Enter or F2 opens the slot that the keyboard stands on; Delete clears it.
    void focusedSlotActivated();
    void focusedSlotCleared();
    // The Menu key, Shift+F10 or a keyboard context menu, at `at` (global pixels).
    void slotMenuRequested(QPoint at);
    // A controller key that may move the selection; `moved` says whether it did, so that a
    // key that met an end goes on to the widgets around the view.
    void moveRequested(controllerKey key, bool &moved);
    // The pointer is over the slot, or over nothing (category -1), or has left the view.
    void hovered(int category, int item);
    // Files dropped on the view, with what they do (never none) and the slot under them.
    void filesDropped(const QStringList &paths, dropAction action, int category, int item);
    // The zoom factor changed.
    void zoomChanged(int factor);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // What is under the widget point `at`, in the scene shown.
    xmbHit hitAt(QPointF at) const;
    dropAction dropOf(const QStringList &paths, QPointF at) const;

    std::function<previewScene()> scene_;
    bool slot_names_ = true;
    int zoom_ = 1;
};
