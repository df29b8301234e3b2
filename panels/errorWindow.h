// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

#include <memory>

class QLabel;

namespace Ui {
class errorWindow;
}

// The modal panel that shows one user-facing failure at a time.
class errorWindow : public QDialog {
    Q_OBJECT

public:
    explicit errorWindow(QWidget *parent = nullptr);
    ~errorWindow() override;

    // Shows `text` and returns when the user has closed the panel.
    void setText(const QString &text);

    QLabel *message_field;

protected:
    // The language changed: the panel speaks the new one.
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::errorWindow> ui;
};
