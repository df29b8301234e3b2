// SPDX-License-Identifier: MIT
#include "panels/cropWindow.h"

#include "ui_cropWindow.h"

#include "panels/cropView.h"

#include <QEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {
// Keeps the crop view, the radio buttons, the quality box and the two previews in step, and
// reports the frames and quality chosen. A change of frames or quality runs showResults, which
// renews the texts and previews. The radio buttons and the view pass the choice of frame to each
// other by signals until the view finds it unchanged. The frames themselves live in the view; the
// picture and its full size are kept here for the previews.
QString frameText(const QRect &frame) {
    return QObject::tr("%1, %2 — %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
}
}  // namespace

cropWindow::cropWindow(QWidget *parent) : QDialog(parent), ui(new Ui::cropWindow) {
    ui->setupUi(this);
    crop_view = ui->crop_view;
    hd_choice = ui->hd_choice;
    sd_choice = ui->sd_choice;
    hd_preview = ui->hd_preview;
    sd_preview = ui->sd_preview;
    hd_frame_text = ui->hd_frame_text;
    sd_frame_text = ui->sd_frame_text;
    quality_box = ui->quality_box;
    quality_box->setValue(background_default_quality);
    ui->button_box->button(QDialogButtonBox::Ok)->setText(tr("&Add Background"));

    connect(crop_view, &cropView::framesChanged, this, &cropWindow::showResults);
    connect(quality_box, &QSpinBox::valueChanged, this, &cropWindow::showResults);
    // toggled also fires for the button being switched off, so only the one switched on chooses a
    // frame.
    connect(hd_choice, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            crop_view->chooseFrame(0);
    });
    connect(sd_choice, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            crop_view->chooseFrame(1);
    });
    connect(crop_view, &cropView::chosenFrameChanged, this,
            [this](int index) { (index == 0 ? hd_choice : sd_choice)->setChecked(true); });
    connect(ui->centre_button, &QPushButton::clicked, crop_view, &cropView::centreFrames);
}

cropWindow::~cropWindow() { delete ui; }

void cropWindow::setPicture(const QImage &display, QSize size) {
    // Both fields are stored before the view gets the picture, because its framesChanged runs
    // showResults at once and that reads them.
    display_ = display;
    size_ = size;
    quality_box->setValue(background_default_quality);
    crop_view->setPicture(display, size);
    crop_view->chooseFrame(0);
    crop_view->setFocus();
}

backgroundCrops cropWindow::crops() const {
    return backgroundCrops{crop_view->frame(0), crop_view->frame(1), quality_box->value()};
}

void cropWindow::setCrops(const backgroundCrops &crops) {
    // The view cuts frames to its current picture and ignores them while it has none, so
    // setPicture has to come first.
    crop_view->setFrame(0, crops.hd);
    crop_view->setFrame(1, crops.sd);
    quality_box->setValue(crops.quality);
}

// Each result is drawn from the picture on screen and passed through JPEG at the chosen
// quality, so that a low quality shows as it will look.
void cropWindow::showResults() {
    hd_frame_text->setText(frameText(crop_view->frame(0)));
    sd_frame_text->setText(frameText(crop_view->frame(1)));
    if (display_.isNull() || size_.isEmpty())
        return;
    // Frames count full-size pixels while the picture on screen may be reduced: with 4000 pixels
    // shown as 1000, sx is 0.25 and a frame at x 800 is cut from x 200.
    const double sx = double(display_.width()) / size_.width();
    const double sy = double(display_.height()) / size_.height();
    const pictureSource shown = pictureSource::fromImage(display_);
    const auto preview = [&](QLabel *label, const QRect &frame) {
        QRect on_screen(int(frame.x() * sx), int(frame.y() * sy), std::max(1, int(frame.width() * sx)),
                        std::max(1, int(frame.height() * sy)));
        on_screen = on_screen.intersected(display_.rect());
        const QImage result = backgroundPicture(shown, on_screen, label->size());
        const QImage compressed = QImage::fromData(encodeJPEG(result, quality_box->value()), "JPEG");
        // If the JPEG step yields no readable picture, the uncompressed result is shown instead.
        label->setPixmap(QPixmap::fromImage(compressed.isNull() ? result : compressed));
    };
    preview(hd_preview, crop_view->frame(0));
    preview(sd_preview, crop_view->frame(1));
}

void cropWindow::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(event);
}
