#include "panels/soundWindow.h"

#include "ui_soundWindow.h"

soundWindow::soundWindow(QWidget *parent) : QDialog(parent), ui(new Ui::soundWindow) { ui->setupUi(this); }

soundWindow::~soundWindow() = default;
