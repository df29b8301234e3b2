// SPDX-License-Identifier: MIT
#include "panels/aboutBox.h"

#include "ui_aboutBox.h"

#include <QEvent>

// Shows a page of rich text in a dialog built from a form, with title and text supplied by the
// caller, and gives that text back without its markup.
aboutBox::aboutBox(QWidget *parent) : QDialog(parent), ui(new Ui::aboutBox) { ui->setupUi(this); }

aboutBox::~aboutBox() = default;

void aboutBox::setContent(const QString &title, const QString &html) {
    setWindowTitle(title);
    ui->text->setHtml(html);
}

QString aboutBox::content() const { return ui->text->toPlainText(); }

void aboutBox::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(event);
}
