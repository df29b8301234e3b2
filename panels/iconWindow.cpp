#include "panels/iconWindow.h"

#include "ui_iconWindow.h"

#include "media/tools.h"
#include "panels/iconView.h"

#include <QShortcut>

#include <utility>

p3tIconPosition changed_icon_iterator;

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

QString iconWindow::elementId() const {
    return changed_icon_iterator ? QString::fromStdString((*changed_icon_iterator)->id) : QString();
}

void iconWindow::showSizeInTitle() {
    const QSize size = image->image().isNull() ? QSize(0, 0) : image->image().size();
    setWindowTitle(QStringLiteral("%1 (%2x%3)").arg(elementId()).arg(size.width()).arg(size.height()));
}

void iconWindow::showUnknownSizeInTitle() { setWindowTitle(QStringLiteral("%1 (?x?)").arg(elementId())); }

void iconWindow::setIconIterator(p3tIconPosition position) {
    changed_icon_iterator = position;
    // Each run ends as a plain close until a step is asked for.
    step_ = 0;
    replaced_ = false;
    replaced_src_.release();
    if (!position)
        return;
    const p3tIconElement &icon = **position;
    image->setIconData(icon.src);
    if (!icon.src.empty()) {
        const QSizeF size = getGIMSize(icon.src);
        setWindowTitle(QStringLiteral("%1 (%2x%3)")
                           .arg(elementId())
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

bool iconWindow::windowShouldClose() {
    refused_ = false;
    if (!changed_icon_iterator)
        return true;
    // Rebuilding an untouched picture would swap the element's header for a template's,
    // or destroy an icon whose size has no template: what came from the theme stays as is.
    if (image->isThemePicture())
        return true;
    p3tIconElement &icon = **changed_icon_iterator;
    // Made beside the old picture, which stays when the new one cannot be converted; the
    // caller reports that.
    p3tGIM made;
    if (!getImageAsGIM(image->image(), made)) {
        refused_ = true;
        return true;
    }
    // The element's old picture is handed to whoever can take it back (undo).
    replaced_src_ = std::exchange(icon.src, std::move(made));
    replaced_size_ = icon.size;
    replaced_ = true;
    icon.size = icon.src.size;
    return true;
}

bool iconWindow::takeReplaced(p3tGIM &src, std::uint32_t &size) {
    if (!replaced_)
        return false;
    replaced_ = false;
    src = std::exchange(replaced_src_, p3tGIM());
    size = replaced_size_;
    return true;
}

void iconWindow::done(int result) {
    if (windowShouldClose())
        QDialog::done(result);
}
