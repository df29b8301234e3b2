#include "app/mainWindow.h"

#include "ui_mainWindow.h"

#include "editor/RenderView.h"

#include <QComboBox>
#include <QIcon>

mainWindow::mainWindow(QWidget *parent) : QMainWindow(parent), ui(new Ui::mainWindow) {
    ui->setupUi(this);
    setWindowIcon(QIcon(QStringLiteral(":/app/icon.png")));
    RenderView *view = ui->render_view;
    view->setControls(ui->definition_text, ui->progress_indicator, ui->localization_box);

    // Each menu entry is named action_<command> after the view's command it runs.
    connect(ui->action_newFile, &QAction::triggered, view, &RenderView::newFile);
    connect(ui->action_openFile, &QAction::triggered, view, &RenderView::openFile);
    connect(ui->action_saveFile, &QAction::triggered, view, &RenderView::saveFile);
    connect(ui->action_editInfo, &QAction::triggered, view, &RenderView::editInfo);
    connect(ui->localization_box, &QComboBox::activated, view, &RenderView::localizationChanged);
    connect(view, &RenderView::documentNameChanged, this, [this](const QString &file_name) {
        const QString program = QStringLiteral("P3T Theme Studio");
        setWindowTitle(file_name.isEmpty() ? program : file_name + QStringLiteral(" — ") + program);
    });
    connect(ui->action_showAboutBox, &QAction::triggered, view, &RenderView::showAboutBox);
    connect(ui->action_showHelptBox, &QAction::triggered, view, &RenderView::showHelptBox);
    connect(ui->action_addBGImage, &QAction::triggered, view, &RenderView::addBGImage);
    connect(ui->action_addBGImageFromPicture, &QAction::triggered, view, &RenderView::addBGImageFromPicture);
    connect(ui->action_removeBGImage, &QAction::triggered, view, &RenderView::removeBGImage);
    connect(ui->action_nextBGImage, &QAction::triggered, view, &RenderView::nextBGImage);
    connect(ui->action_previousBGImage, &QAction::triggered, view, &RenderView::previousBGImage);
    connect(ui->action_editSound, &QAction::triggered, view, &RenderView::editSound);
    connect(ui->action_ripTheme, &QAction::triggered, view, &RenderView::ripTheme);
    connect(ui->action_quit, &QAction::triggered, this, &QMainWindow::close);
}

mainWindow::~mainWindow() = default;

RenderView *mainWindow::renderView() const { return ui->render_view; }
