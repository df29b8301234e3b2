// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class aboutBox;
}

// A modal panel showing a page of rich text; the about and help panels are two of them.
class aboutBox : public QDialog {
    Q_OBJECT

public:
    explicit aboutBox(QWidget *parent = nullptr);
    ~aboutBox() override;

    void setContent(const QString &title, const QString &html);
    QString content() const;

protected:
    // The language changed: the panel speaks the new one.
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::aboutBox> ui;
};
