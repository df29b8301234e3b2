// SPDX-License-Identifier: MIT
#pragma once

#include "media/picture.h"
#include "theme/p3t.h"

#include <QImage>
#include <QWidget>

class QMimeData;

// The one local picture file that a drag carries, or none.
QString droppedPicture(const QMimeData *mime);

// An image well: shows its whole picture centred (scaled down with its aspect kept when it
// is larger than the well, enlarged by a whole factor when small) with its true size
// beneath, and a double-click, Space (or a file dropped on it) lets the user replace it
// with a picture of any format Qt reads; Delete empties it. Tab reaches every well.
class iconView : public QWidget {
    Q_OBJECT

public:
    explicit iconView(QWidget *parent = nullptr);

    // The window that file choosers open on; the well's own window when null.
    QWidget *parent_window = nullptr;
    // The title of the file chooser: what the picture is for.
    QString chooser_title = tr("Choose Picture");

    // Shows the picture of `gim` (none for an empty or unreadable GIM) as the theme's own.
    void setIconData(const p3tGIM &gim);
    // Shows a picture the user chose; a null image empties the well.
    void setImage(const QImage &picture);
    void clear();
    // The slot of the theme that the well fills: what size it proposes, what it is called.
    pictureSlot slot = pictureSlot::icon;

    // Takes the picture file at `path` into the well: read in any format Qt reads, offered
    // as an opaque picture or scaled to fit where it must be (the user may cancel), or
    // refused with its reason shown at once. The well keeps what it showed unless this
    // returns true. A file dropped on the well comes here too.
    bool loadFile(const QString &path);
    // The same for a picture already read; `name` names it in a refusal.
    bool takePicture(const pictureSource &picture, const QString &name);
    // Asks for a picture file and loads it. False when the user cancelled the chooser.
    bool choosePicture();

    // The picture shown, null when the well is empty.
    const QImage &image() const { return picture_; }
    // True while the well still shows what setIconData gave it (the user neither loaded
    // nor cleared a picture since), so the theme's bytes can be kept as they are.
    bool isThemePicture() const { return from_theme_; }

    QSize sizeHint() const override;
    // The line at the well's foot: the picture's true size ("256x256"), empty for an empty well.
    virtual QString caption() const;
    // The band at the well's foot that the caption is drawn in, as many lines tall as the
    // caption wraps to in the well's width (at most half the well).
    QRect captionRect() const;
    // Screen pixels per picture pixel: below 1 for a picture larger than the well, else
    // the largest whole factor at which it fits.
    qreal pictureScale() const;

signals:
    // The user put another picture into the well (or emptied it).
    void imageChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    // Where the picture's top-left corner stands inside the well.
    QPointF pictureOrigin() const;
    // The picture's size in picture pixels, and as shown.
    QSizeF pictureSize() const;
    QSizeF shownSize() const { return pictureSize() * pictureScale(); }

private:
    QImage picture_;
    bool from_theme_ = false;
};
