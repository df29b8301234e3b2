// SPDX-License-Identifier: MIT
#pragma once

#include "theme/p3t.h"

#include <QDialog>
#include <QImage>
#include <QString>

#include <memory>

class iconView;

namespace Ui {
class iconWindow;
}

// The icon panel: shows one icon's picture, lets the user load or clear it, and hands back
// what the well holds when it closes; the theme is changed by whoever runs it.
class iconWindow : public QDialog {
    Q_OBJECT

public:
    explicit iconWindow(QWidget *parent = nullptr);
    ~iconWindow() override;

    // Shows the picture of `src` (the icon as the theme holds it, empty for none) for the
    // icon `id`, which names it in the title.
    void showIcon(const QString &id, const p3tGIM &src);
    // The picture in the well, null when it is empty.
    QImage getIconAsImage() const;
    // True while the well still shows the picture it was given: the user neither loaded
    // nor cleared one, so the theme's bytes can stay exactly as they are.
    bool keepsThemePicture() const;

    iconView *image;

    // How the last run ended: 0 closed, +1 or -1 to go on to the next or previous slot of
    // the menu (the picture is stored first, as on closing).
    int requestedStep() const { return step_; }

public slots:
    void loadIcon();
    void clearIcon();

protected:
    // The language changed: the panel speaks the new one.
    void changeEvent(QEvent *event) override;

private:
    void showSizeInTitle();
    void showUnknownSizeInTitle();
    int step_ = 0;

    QString id_;
    std::unique_ptr<Ui::iconWindow> ui;
};
