// SPDX-License-Identifier: MIT
#include "panels/errorWindow.h"

#include "ui_errorWindow.h"

#include "panels/platform.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>

errorWindow::errorWindow(QWidget *parent) : QDialog(parent), ui(new Ui::errorWindow) {
    ui->setupUi(this);
    message_field = ui->message_field;
    // The platform's error sign beside the message, as its own message boxes have.
    auto *sign = new QLabel(this);
    sign->setObjectName(QStringLiteral("error_sign"));
    const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    sign->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this).pixmap(side, side));
    sign->setAlignment(Qt::AlignTop);
    auto *row = new QHBoxLayout;
    ui->layout->removeWidget(message_field);
    row->addWidget(sign);
    row->addWidget(message_field, 1);
    ui->layout->insertLayout(0, row);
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
