// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QWidget;

// Keeps where each panel was when it last closed (its size and place, in the settings
// under its object name) and opens it there again, in this run and the next; Qt brings a
// panel whose screen is gone back onto one that is there.
class panelPlaces : public QObject {
    Q_OBJECT

public:
    explicit panelPlaces(QObject *parent = nullptr) : QObject(parent) {}

    // Puts `panel` where it last was and follows it from now on; it needs an object name.
    void follow(QWidget *panel);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
