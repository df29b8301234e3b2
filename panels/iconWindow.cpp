// SPDX-License-Identifier: MIT
#include "panels/iconWindow.h"

#include "ui_iconWindow.h"

#include "media/tools.h"
#include "panels/iconView.h"

#include <QEvent>
#include <QShortcut>

iconWindow::iconWindow(QWidget *parent) : QDialog(parent), ui(new Ui::iconWindow) {
    ui->setupUi(this);
    image = ui->image;
    image->parent_window = this;
    image->chooser_title = tr("Choose Icon Picture");
    connect(ui->load_button, &QPushButton::clicked, this, &iconWindow::loadIcon);
    connect(ui->clear_button, &QPushButton::clicked, this, &iconWindow::clearIcon);
    // Stepping closes the run; the view stores the icon and opens the panel on the next slot.
    const auto stepBy = [this](int step) {
        step_ = step;
        accept();
    };
    connect(ui->next_button, &QPushButton::clicked, this, [stepBy] { stepBy(1); });
    connect(ui->previous_button, &QPushButton::clicked, this, [stepBy] { stepBy(-1); });
    auto *next = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Right), this);
    connect(next, &QShortcut::activated, this, [stepBy] { stepBy(1); });
    auto *previous = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Left), this);
    connect(previous, &QShortcut::activated, this, [stepBy] { stepBy(-1); });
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
    // Each run ends as a plain close until a step is asked for.
    step_ = 0;
    image->setSlotName(id);
    image->setIconData(src);
    if (!src.empty()) {
        const QSizeF size = getGIMSize(src);
        setWindowTitle(QStringLiteral("%1 (%2x%3)")
                           .arg(id_)
                           .arg(static_cast<int>(size.width()))
                           .arg(static_cast<int>(size.height())));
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

void iconWindow::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(event);
}
