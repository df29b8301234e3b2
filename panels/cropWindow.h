// SPDX-License-Identifier: MIT
#pragma once

#include "media/background.h"

#include <QDialog>
#include <QImage>
#include <QSize>

class QLabel;
class QRadioButton;
class QSpinBox;
class cropView;

namespace Ui {
class cropWindow;
}

// The panel that cuts a background pair from one picture: the picture with its HD (16:9)
// and SD (4:3) frames, a preview of each result, and the JPEG quality. It only shows the
// picture it is given and hands back the frames and quality the user chose; accepting it
// (its result is QDialog::Accepted) means "add the pair".
class cropWindow : public QDialog {
    Q_OBJECT

public:
    explicit cropWindow(QWidget *parent = nullptr);
    ~cropWindow() override;

    // Shows `display` (the picture, possibly reduced for the screen) for a picture of
    // `size` pixels; the frames start as the largest centred ones, the quality at 90.
    void setPicture(const QImage &display, QSize size);
    // The frames in the picture's own pixels and the quality.
    backgroundCrops crops() const;
    void setCrops(const backgroundCrops &crops);

    cropView *crop_view;
    QRadioButton *hd_choice;
    QRadioButton *sd_choice;
    QLabel *hd_preview;
    QLabel *sd_preview;
    QLabel *hd_frame_text;
    QLabel *sd_frame_text;
    QSpinBox *quality_box;

protected:
    // The language changed: the panel speaks the new one.
    void changeEvent(QEvent *event) override;

private:
    void showResults();

    QImage display_;
    QSize size_;
    Ui::cropWindow *ui;
};
