// SPDX-License-Identifier: MIT
#include "panels/errorWindow.h"

#include "ui_errorWindow.h"

#include "panels/platform.h"

// Puts a message into a label and blocks the caller while the panel is open.
errorWindow::errorWindow(QWidget *parent) : QDialog(parent), ui(new Ui::errorWindow) {
    ui->setupUi(this);
    message_field = ui->message_field;
}

errorWindow::~errorWindow() = default;

void errorWindow::setText(const QString &text) {
    message_field->setText(text);
    // Runs last, so that the panel opens with its text in place.
    platform().runModal(this);
}
