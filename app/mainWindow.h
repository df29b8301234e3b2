#pragma once

#include <QMainWindow>

#include <memory>

class RenderView;

namespace Ui {
class mainWindow;
}

// The editor's one window: the preview, its controls and the menu of commands.
class mainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit mainWindow(QWidget *parent = nullptr);
    ~mainWindow() override;

    RenderView *renderView() const;

private:
    std::unique_ptr<Ui::mainWindow> ui;
};
