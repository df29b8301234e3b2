// SPDX-License-Identifier: MIT
#pragma once

#include <QMainWindow>

#include <memory>

class QFrame;
class QLabel;
class RenderView;
class themeEditor;

namespace Ui {
class mainWindow;
}

// The editor's one window: the preview, its controls and the menu of commands. It may
// be resized; the preview grows by whole factors.
class mainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit mainWindow(QWidget *parent = nullptr);
    ~mainWindow() override;

    RenderView *renderView() const;
    themeEditor *editor() const { return editor_; }

    // 0 fits the preview to the window in whole steps; 1, 2, 3 are fixed factors.
    static constexpr int zoom_fit = 0;
    void setZoom(int mode);

protected:
    void closeEvent(QCloseEvent *event) override;
    // The language changed: the window, its menus and the editor's panels speak the new one.
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void connectActions();
    // The label, the busy indicator and the locale box follow the editor.
    void connectControls();
    void showTitle();
    void showHint();
    void fillRecentMenu();
    void fillLanguageMenu();
    void applyZoom();
    void zoomBy(int step);
    // The bar above the preview that says the theme's file changed on disk.
    void createDiskBar();
    // Size, place, the dock and the zoom, kept in the settings from one run to the next.
    void restoreWindowState();
    void saveWindowState() const;

    std::unique_ptr<Ui::mainWindow> ui;
    themeEditor *editor_ = nullptr;
    QLabel *zoom_label_ = nullptr;
    QFrame *disk_bar_ = nullptr;
    QLabel *disk_text_ = nullptr;
    int zoom_mode_ = zoom_fit;
};
