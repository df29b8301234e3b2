#pragma once

#include "theme/p3t.h"

#include <QPointF>
#include <QWidget>

#include <string>

class QComboBox;
class QImage;
class QLabel;
class QMouseEvent;
class QProgressBar;
class aboutBox;
class cropWindow;
class pictureSource;
struct backgroundCrops;
class errorWindow;
class infoWindow;
class iconWindow;
class soundPlayer;
class soundWindow;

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

    infoWindow *info_window;
    iconWindow *icon_window;
    aboutBox *about_box;
    aboutBox *help_box;
    errorWindow *error_window;
    cropWindow *crop_window;
    QLabel *definition_text = nullptr;
    QProgressBar *progress_indicator = nullptr;
    QComboBox *localization_box = nullptr;

    // The sound panel and its ten size fields, one per side of the five effects.
    soundWindow *sound_window;
    QLabel *se_option_menu_left = nullptr;
    QLabel *se_option_menu_right = nullptr;
    QLabel *se_system_ok_left = nullptr;
    QLabel *se_system_ok_right = nullptr;
    QLabel *se_cancel_left = nullptr;
    QLabel *se_cancel_right = nullptr;
    QLabel *se_cursor_left = nullptr;
    QLabel *se_cursor_right = nullptr;
    QLabel *se_decide_left = nullptr;
    QLabel *se_decide_right = nullptr;
    // Plays one side's sound at a time: `playing_sound` is its tag, -1 when none plays.
    soundPlayer *sound_player = nullptr;
    int playing_sound = -1;

public slots:
    void showAboutBox();
    void showHelptBox();

    // Background pairs: add one from two chosen JPEG files, or cut one from a chosen
    // picture of any size, remove the shown one, and step through the cycle of pictures.
    void addBGImage();
    void addBGImageFromPicture();
    void removeBGImage();
    void nextBGImage();
    void previousBGImage();

    // Sound effects: `tag` names one side, 0 to 9 (effect times two, plus one for the
    // right side); other tags do nothing.
    void editSound();
    void loadSoundEffect(int tag);
    // Loads the file at `path` into the side: a VAG file as it is, an audio file made into
    // a sound at the panel's rate, a stereo one filling both sides of the effect.
    void loadSoundEffectFile(int tag, const QString &path);
    void clearSoundEffect(int tag);
    // Plays the side's sound, or stops it when it is the one playing.
    void playSoundEffect(int tag);

    // Writes every picture and sound of the theme into a chosen folder.
    void ripTheme();

    // Theme information: runs the panel and takes its pictures and pointers back when it
    // closes; texts go into the chosen locale's record as they are typed.
    void editInfo();
    // Binds the locale record chosen in `localization_box` (adding an empty one) and shows it.
    void localizationChanged();
    // Copies the panel's text field of `tag` (0 name ... 5 comment) into the locale's record.
    void localizationInfoChanged(int tag);

    // Documents: New and Open replace the theme and open the information panel; Save
    // captures the preview into the theme and writes it to a chosen file.
    void newFile();
    void openFile();
    void saveFile();
    // Open's work once the file is chosen: a start with a file on the command line too.
    void openPath(const QString &path);

signals:
    // The file the theme was last opened from or saved to; empty when it has none.
    void documentNameChanged(const QString &file_name);

public:
    // Appends `pair` to the theme and shows it: the one way a pair is added, whichever
    // command made it.
    void addBGImagePair(p3tBGImageElement pair);
    // Runs the crop panel on the picture file at `path` and adds the pair it cuts; a file
    // that cannot be read is refused with its reason. False when nothing was added (a
    // refusal, or the user cancelled). A picture dropped on the preview comes here too.
    bool addBGImageFromPictureFile(const QString &path);
    // Cuts the pair `crops` from `picture` and adds it, without asking; a failure is
    // shown and adds nothing.
    bool addBGImageCut(const pictureSource &picture, const backgroundCrops &crops);

    // Brings the pointer `id` at `cursor` in line with a well showing `image` (null for
    // none) and `hot_spot`: the element is added, converted or removed.
    void updatePointerIterator(const std::string &id, p3tPointerPosition &cursor, const QImage &image,
                               QPointF hot_spot);
    // Prepares a new or just read theme: default "en" record, every cursor bound, the
    // information panel filled, the first background pair shown.
    void setupThemeData();

private:
    void createInfoWindow();
    // Hands the theme's author icon, theme icon, pointers (through their cursors) and
    // notification to the information panel.
    void showThemeImagesInPanel();
    void showDocumentName(const QString &path);

public:
    void mouseDown(QMouseEvent *event);
    void rightMouseDown(QMouseEvent *event);
    void mouseDownHandler(QMouseEvent *event, bool alter);
    // Opens the icon panel on category `c` itself when `category` is set, else on its item `j`.
    void alterIcon(bool category, int c, int j);
    // Decodes the picture at the background cursor into the preview and sets the label.
    void selectBGImage();
    // Shows each of the ten sounds in the panel: size, length, waveform, and whether it plays.
    void updateSoundEffectDetails();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    // Makes the sound panel, takes its size fields and connects its buttons.
    void createSoundWindow();
};
