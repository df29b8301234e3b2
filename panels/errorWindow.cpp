// SPDX-License-Identifier: MIT
#include "panels/errorWindow.h"

#include "ui_errorWindow.h"

#include "panels/platform.h"

#include <QEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

errorWindow::errorWindow(QWidget *parent) : QDialog(parent), ui(new Ui::errorWindow) {
    ui->setupUi(this);
    message_field = ui->message_field;
    advice_field = ui->advice_field;
    QFont smaller = advice_field->font();
    smaller.setPointSizeF(smaller.pointSizeF() * 0.9);
    advice_field->setFont(smaller);
    advice_field->hide();
    // The platform's error sign beside the message, as its own message boxes have, and the
    // advice beneath the message, beside the sign too.
    auto *sign = new QLabel(this);
    sign->setObjectName(QStringLiteral("error_sign"));
    const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    sign->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this).pixmap(side, side));
    sign->setAlignment(Qt::AlignTop);
    auto *words = new QVBoxLayout;
    ui->layout->removeWidget(message_field);
    ui->layout->removeWidget(advice_field);
    words->addWidget(message_field);
    words->addWidget(advice_field);
    words->addStretch();
    auto *row = new QHBoxLayout;
    row->addWidget(sign);
    row->addLayout(words, 1);
    ui->layout->insertLayout(0, row);
}

errorWindow::~errorWindow() = default;

void errorWindow::setText(const QString &text, const QString &advice) {
    message_field->setText(text);
    advice_field->setText(advice);
    advice_field->setAccessibleDescription(advice);
    advice_field->setVisible(!advice.isEmpty());
    // Wrapped lines take the height of the panel's width: it grows to its words, or shrinks
    // back to those of a shorter message.
    const int wide = width();
    resize(wide, std::max(minimumSizeHint().height(), layout()->totalHeightForWidth(wide)));
    platform().runModal(this);
}

void errorWindow::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // The width is shared out only now: a wrapped label that the estimate above left short
    // makes the panel as much taller.
    layout()->activate();
    int lacking = 0;
    for (const QLabel *label : {message_field, advice_field})
        if (label->isVisible())
            lacking += std::max(0, label->heightForWidth(label->width()) - label->height());
    if (lacking > 0)
        resize(width(), height() + lacking);
}

void errorWindow::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(event);
}
