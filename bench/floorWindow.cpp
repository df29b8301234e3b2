// SPDX-License-Identifier: MIT
// The least that any Qt program with a window pays before its first painted frame: a fresh
// process that starts Qt Widgets, shows an empty main window as large as the editor's and
// ends as soon as it is painted. With the open floor of the file core, the floor of the editor's
// start to a painted window with a theme.
#include <QApplication>
#include <QMainWindow>

#include <cstdlib>

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    QMainWindow window;
    // The editor's window at its first start: the preview at twice its size with its frame.
    window.resize(1008, 660);
    window.show();
    QApplication::processEvents();
    window.repaint();
    // As the editor's run is timed: from the start to the painted window.
    std::_Exit(0);
}
