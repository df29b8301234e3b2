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

    // Shows `text`, with `advice` beneath it when given (what the user can do next), and
    // returns when the user has closed the panel.
    void setText(const QString &text, const QString &advice = {});

    QLabel *message_field;
    // The advice, in a smaller type; hidden while there is none. A screen reader reads it
    // as its description.
    QLabel *advice_field;

protected:
    void showEvent(QShowEvent *event) override;
    // The language changed: the panel speaks the new one.
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::errorWindow> ui;
};
