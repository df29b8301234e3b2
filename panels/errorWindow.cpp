#include "errorWindow.h"

#include "platform.h"
#include "ui_errorWindow.h"

errorWindow::errorWindow(QWidget *parent) : QDialog(parent), ui(new Ui::errorWindow) {
    ui->setupUi(this);
    message_field = ui->message_field;
}

errorWindow::~errorWindow() { delete ui; }

void errorWindow::setText(const QString &text) {
    message_field->setText(text);
    platform().runModal(this);
}
