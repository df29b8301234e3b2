// SPDX-License-Identifier: MIT
#include "panels/iconWindow.h"

#include "ui_iconWindow.h"

#include "media/tools.h"
#include "panels/iconView.h"


iconWindow::iconWindow(QWidget *parent) : QDialog(parent), ui(new Ui::iconWindow) {
    ui->setupUi(this);
    image = ui->image;
    image->parent_window = this;
    image->chooser_title = tr("Choose Icon Picture");
    connect(ui->load_button, &QPushButton::clicked, this, &iconWindow::loadIcon);
    connect(ui->clear_button, &QPushButton::clicked, this, &iconWindow::clearIcon);
    // A picture double-clicked into the well counts as loaded.
    connect(image, &iconView::imageChanged, this, [this] {
        if (image->image().isNull())
            showUnknownSizeInTitle();
        else
            showSizeInTitle();
    });
}

iconWindow::~iconWindow() = default;

void iconWindow::showSizeInTitle() {
    const QSize size = image->image().isNull() ? QSize(0, 0) : image->image().size();
    setWindowTitle(QStringLiteral("%1 (%2x%3)").arg(id_).arg(size.width()).arg(size.height()));
}

void iconWindow::showUnknownSizeInTitle() { setWindowTitle(QStringLiteral("%1 (?x?)").arg(id_)); }

void iconWindow::showIcon(const QString &id, const p3tGIM &src) {
    id_ = id;
    image->setIconData(src);
    if (!src.empty()) {
        const QSizeF size = getGIMSize(src);
        setWindowTitle(
            QStringLiteral("%1 (%2x%3)").arg(id_).arg(static_cast<int>(size.width())).arg(static_cast<int>(size.height())));
    } else {
        showUnknownSizeInTitle();
    }
}

QImage iconWindow::getIconAsImage() const { return image->image(); }

void iconWindow::loadIcon() {
    image->choosePicture();
    // A cancelled chooser still rebuilds the title from the picture that stays.
    showSizeInTitle();
}

void iconWindow::clearIcon() {
    image->clear();
    showUnknownSizeInTitle();
}

bool iconWindow::keepsThemePicture() const { return image->isThemePicture(); }
