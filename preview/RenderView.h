#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QMouseEvent;
class QProgressBar;
class aboutBox;
class errorWindow;
class iconWindow;

// The main view: the 480x270 menu preview and the target of the editor's commands. Its
// creation lays out the menu; a click selects, a secondary or Control click opens the
// icon under the pointer in the icon panel.
class RenderView : public QWidget {
    Q_OBJECT

public:
    explicit RenderView(QWidget *parent = nullptr);

    // Takes the window's controls that the commands report to, and lists the locales.
    void setControls(QLabel *definition, QProgressBar *progress, QComboBox *localization);

    iconWindow *icon_window;
    aboutBox *about_box;
    aboutBox *help_box;
    errorWindow *error_window;
    QLabel *definition_text = nullptr;
    QProgressBar *progress_indicator = nullptr;
    QComboBox *localization_box = nullptr;

public slots:
    void showAboutBox();
    void showHelptBox();

public:
    void mouseDown(QMouseEvent *event);
    void rightMouseDown(QMouseEvent *event);
    void mouseDownHandler(QMouseEvent *event, bool alter);
    // Opens the icon panel on category `c` itself when `category` is set, else on its item `j`.
    void alterIcon(bool category, int c, int j);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
};
