#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class soundWindow;
}

// The sound panel: for each of the five effects the sizes of its left and right sounds,
// with a Load and a Clear button for each side. The buttons carry the side's number in
// their "tag" property (0 to 9: effect times two, plus one for the right side) and the
// main view connects them to its commands; the panel itself edits nothing.
class soundWindow : public QDialog {
    Q_OBJECT

public:
    explicit soundWindow(QWidget *parent = nullptr);
    ~soundWindow() override;

private:
    std::unique_ptr<Ui::soundWindow> ui;
};
