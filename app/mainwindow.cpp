/*
 * Sets up the window from its form, hands the view the widgets it works with and connects each
 * menu command to the view, except Quit, which closes the window.
 */
#include "mainwindow.h"

#include "RenderView.h"
#include "ui_mainwindow.h"

#include <QIcon>

mainWindow::mainWindow(QWidget *parent) : QMainWindow(parent), ui(new Ui::mainWindow) {
    ui->setupUi(this);
    setWindowIcon(QIcon(QStringLiteral(":/app/icon.png")));
    // The pointer is valid only after setupUi has created the widgets.
    RenderView *view = ui->render_view;
    view->setControls(ui->definition_text, ui->progress_indicator, ui->localization_box);

    // Each menu entry is named action_<command> after the view's command it runs.
    connect(ui->action_showAboutBox, &QAction::triggered, view, &RenderView::showAboutBox);
    connect(ui->action_showHelptBox, &QAction::triggered, view, &RenderView::showHelptBox);
    connect(ui->action_addBGImage, &QAction::triggered, view, &RenderView::addBGImage);
    connect(ui->action_removeBGImage, &QAction::triggered, view, &RenderView::removeBGImage);
    connect(ui->action_nextBGImage, &QAction::triggered, view, &RenderView::nextBGImage);
    connect(ui->action_previousBGImage, &QAction::triggered, view, &RenderView::previousBGImage);
    connect(ui->action_editSound, &QAction::triggered, view, &RenderView::editSound);
    connect(ui->action_ripTheme, &QAction::triggered, view, &RenderView::ripTheme);
    connect(ui->action_quit, &QAction::triggered, this, &QMainWindow::close);
}

// Frees just the struct of pointers; the widgets are the window's children and go with it
// afterwards.
mainWindow::~mainWindow() { delete ui; }

RenderView *mainWindow::renderView() const { return ui->render_view; }
