#include "app/mainWindow.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    Q_INIT_RESOURCE(app);
    QApplication::setApplicationName(QStringLiteral("P3T Theme Studio"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/app/icon.png")));
    mainWindow window;
    window.show();
    return application.exec();
}
