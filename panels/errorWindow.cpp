// SPDX-License-Identifier: MIT
#include "panels/errorWindow.h"

#include "ui_errorWindow.h"

#include "panels/platform.h"

#include <QEvent>

errorWindow::errorWindow(QWidget *parent) : QDialog(parent), ui(new Ui::errorWindow) {
    ui->setupUi(this);
    message_field = ui->message_field;
}

errorWindow::~errorWindow() = default;

void errorWindow::setText(const QString &text) {
    message_field->setText(text);
    platform().runModal(this);
}

void errorWindow::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(event);
}
