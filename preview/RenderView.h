#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QMouseEvent;
class QProgressBar;
class aboutBox;
class errorWindow;
class iconWindow;

// Which picture of the current background pair is shown: the HD one when true.
extern bool use_hd_for_background;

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

    // Background pairs: add one from two chosen JPEG files, remove the shown one, and
    // step through the cycle of pictures.
    void addBGImage();
    void removeBGImage();
    void nextBGImage();
    void previousBGImage();

public:
    void mouseDown(QMouseEvent *event);
    void rightMouseDown(QMouseEvent *event);
    void mouseDownHandler(QMouseEvent *event, bool alter);
    // Opens the icon panel on category `c` itself when `category` is set, else on its item `j`.
    void alterIcon(bool category, int c, int j);
    // Decodes the picture at the background cursor into the preview and sets the label.
    void selectBGImage();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
};
