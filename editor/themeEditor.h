// SPDX-License-Identifier: MIT
#pragma once

#include "editor/RenderView.h"
#include "media/background.h"
#include "media/folderImport.h"
#include "theme/p3t.h"

#include <QObject>
#include <QPointF>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct folderMatches;
struct preparedFile;
struct recoveryNote;
class QFileSystemWatcher;
class QImage;
class QTimer;
template <typename T>
class QFutureWatcher;
class aboutBox;
class busyState;
class cropWindow;
class editHistory;
class pictureSource;
class errorWindow;
class folderWatcher;
class infoWindow;
class iconView;
class iconWindow;
class importSummary;
enum class menuSound;
class menuSoundOutput;
class menuSounds;
class soundPlayer;
class soundWindow;
class textsWindow;
class themeDocument;
class themeEdit;
class tryThemeWindow;

// Which picture of the current background pair is shown: the HD one when true.
extern bool use_hd_for_background;

// The editor's commands on the one theme of the session: the document with its undo
// history, the panels, the sound player and the menu sounds. It hands `view` the scene to
// draw and answers what the user asks of it; the window's own controls hear of it through
// the signals. It lives as long as the view, whose child it is, and the panels are the
// view's children, so that they stand over the window.
class themeEditor : public QObject {
    Q_OBJECT

public:
    explicit themeEditor(RenderView *view);
    ~themeEditor() override;

    RenderView *view() const { return view_; }

    // The document: the theme's file and the undo history of every edit, whose clean
    // state is the saved state of the document.
    themeDocument &document() const { return *document_; }
    editHistory *history() const;
    const QString &documentPath() const;
    // What the title calls the theme: its file's name, the name of the export folder it
    // was opened from, or "Untitled" ("Untitled (sample)" for the sample opened as a copy).
    QString documentTitle() const;

    // The sixteen locales as the locale boxes list them, "native name (code)", in the order
    // of `locales`.
    static QStringList localeNames();

    // The undo step that a command adds its changes to: the step of the panel that is
    // open, so that everything done in a panel is one step, or else one of its own that
    // goes onto the history when the command ends.
    class editStep {
    public:
        editStep(themeEditor &editor, const QString &text);
        ~editStep();
        editStep(const editStep &) = delete;
        editStep &operator=(const editStep &) = delete;
        themeEdit *operator->() const { return edit_; }
        themeEdit &operator*() const { return *edit_; }

    private:
        themeEditor &editor_;
        std::unique_ptr<themeEdit> own_;
        themeEdit *edit_;
    };

    // The side whose sound plays (its tag), -1 when none plays.
    int playingSound() const { return playing_sound; }
    // Makes `output` (not owned) where menu sounds play; null gives them back to the sound player.
    void setMenuSoundOutput(menuSoundOutput *output);
    bool menuSoundsOn() const { return menu_sounds_on_; }

public slots:
    void showAboutBox();
    void showHelptBox();
    // The language changed: the texts that the editor gives the window and its panels follow.
    void retranslate();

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
    // Fills the theme's slots from the files of a chosen folder named after them.
    void importFolder();
    // Opens a chosen folder that an export wrote (with its manifest) as a theme.
    void openThemeFolder();

    // Keeps the folder that the theme was imported or opened from linked (File > Watch
    // Folder): each burst of changes to its files updates their slots as one edit step.
    void setWatchFolder(bool on);

    // Runs Try Theme on the window's screen; it returns with the selection its keys made
    // and the editor showing the pair it ended on.
    void tryTheme();
    // Whether the preview's keyboard moves play the theme's menu sounds (off at first).
    void setMenuSounds(bool on);
    // Whether the mouse over the preview is the theme's own pointer (on at first).
    void setThemePointer(bool on);
    // Brings the mouse cursor over the preview in line with the theme's pointer and the zoom.
    void showThemePointer();

    // Theme information: runs the panel and takes its pictures and pointers back when it
    // closes; texts go into the chosen locale's record as they are typed.
    void editInfo();
    // Binds the record of locale `index` (of `locales`; adding none) and shows it.
    void localizationChanged(int index);
    // Copies the panel's text field of `tag` (0 name ... 5 comment) into the locale's record.
    void localizationInfoChanged(int tag);
    // Fills the shown locale's texts from a chosen locale that has texts, as one step.
    void copyTextsFrom();
    // Theme > Texts: every locale's texts in one table and the locale that the theme-wide
    // texts follow, taken as one step when the panel is accepted.
    void editTexts();

    // Documents: New and Open replace the theme and open the information panel, after
    // asking what to do with unsaved changes. Save captures the preview into the theme
    // and writes it to the file it came from (asking for one the first time); Save As
    // always asks.
    void newFile();
    void openFile();
    void saveFile();
    void saveFileAs();
    // Close leaves an empty theme after the unsaved-changes prompt, as New does, without
    // opening the information panel.
    void closeFile();

    // The clipboard: the picture of the selected slot as an image; the clipboard's image,
    // or the picture file it names, into the slot through the icon panel's intake and
    // questions, as one step.
    void copySlot();
    void pasteSlot();

    // The file changed on disk: Reload reads it again and lets the theme's changes go;
    // Keep Mine keeps the theme, and a Save over the file asks first.
    void reloadFromDisk();
    void keepMine();

public:
    // Offers the recovery copy that a crash left behind, if there is one: Restore opens
    // it modified under its original's name, Open Original opens the file it stands for,
    // Discard removes it. True when a theme was opened.
    bool offerRecovery();
    // Writes the recovery copy now (on the pool; the window goes on) while there are
    // unsaved changes; `finished` says whether it was written.
    void writeRecoveryCopy();
    bool recoveryWriting() const;
    // Opens the theme file at `path` after the unsaved-changes prompt (recent files, drops,
    // a file on the command line); false when the user kept the theme or the file could
    // not be read (the theme is then unchanged).
    bool openPath(const QString &path);
    // Opens the sample theme at `path` as an untitled copy: nothing is ever written to it,
    // and the first Save asks for a name.
    bool openSample(const QString &path);
    // Asks Save / Discard / Cancel when the theme has unsaved changes; true when the
    // theme may go (saved or discarded), false to keep it.
    bool maybeSave();
    // Fills every slot named by a file of `folder` after the summary's OK, as one undo
    // step; false when the user cancelled (the theme is then unchanged).
    bool importFolderPath(const QString &folder);
    // Empties every slot of `chosen` as one undo step (a background pair goes whole).
    void clearSlots(const std::vector<folderSlot> &chosen);
    // Reads the export folder `folder` into a theme of its own and makes it the theme,
    // after the unsaved-changes prompt; false (the theme unchanged) when it was kept or
    // the folder could not be read.
    bool openThemeFolderPath(const QString &folder);
    // Writes the theme to `path`; false after telling the user why it failed.
    bool saveTo(const QString &path);
    // Adds a background pair from two chosen JPEG files, as Add Background does.
    void addBGImageFiles(const QStringList &paths);

    // Appends `pair` to the theme and shows it: the one way a pair is added, whichever
    // command made it.
    void addBGImagePair(p3tBGImageElement pair);
    // Runs the crop panel on the picture file at `path` and adds the pair it cuts; a file
    // that cannot be read is refused with its reason. False when nothing was added (a
    // refusal, or the user cancelled). A picture dropped on the preview comes here too.
    bool addBGImageFromPictureFile(const QString &path);
    // Runs the crop panel on the picture file at `path` (read into `picture`), its frames
    // starting at `start` (else the largest centred ones); none when the user cancelled or
    // the file could not be read, which is said.
    std::optional<backgroundCrops> chooseCrops(const QString &path, pictureSource &picture,
                                               const std::optional<backgroundCrops> &start);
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

    // Opens the icon panel on category `c` itself when `category` is set, else on its
    // item `j`. With `picture`, the panel loads that file and closes without being shown:
    // the same checks and messages as when the user loads it (a dropped picture).
    void alterIcon(bool category, int c, int j, const QString &picture = QString());
    // What the status bar says about a slot: the category `c` itself when `item` is -1,
    // else its item.
    QString describeSlot(int c, int item) const;
    // The slot that the keyboard acts on: the selected item of the selected category, or
    // the category itself.
    int focusedCategory() const;
    int focusedItem() const;
    // Selects the slot (the category itself for item -1) and says what it is in the status bar.
    void selectSlot(int c, int item);
    // Empties the slot's icon, as one undo step.
    void clearIcon(int c, int item);
    // Decodes the picture at the background cursor into the preview and names it.
    void selectBGImage();
    // Shows each of the ten sounds in the panel: size, length, waveform, and whether it plays.
    void updateSoundEffectDetails();

signals:
    // The file the theme was last opened from or saved to; empty when it has none.
    void documentNameChanged(const QString &file_name);
    // What the pointer or the keyboard is on, for the status bar; empty over nothing.
    void hoverTextChanged(const QString &text);
    // A passing word for the status bar (why sounds are off).
    void statusMessage(const QString &text);
    // What the background label says: the pair shown and its picture, or that there is none.
    void backgroundNamed(const QString &text);
    // The document's file changed on disk (`gone`: it is no longer there), and the window
    // offers Reload and Keep Mine; settled when the user chose or the theme was replaced.
    void fileChangedOnDisk(bool gone);
    void fileChangeSettled();
    // A recovery copy was written (or could not be).
    void recoveryWritten(bool written);
    // Long work starts (true) or ends; the window shows that it is busy meanwhile.
    void busyChanged(bool busy);
    // A folder is linked to the theme (Import Folder, Open Theme Folder), or none is.
    void folderLinked(bool linked);
    // The locale shown (an index into `locales`), and which locales have texts, for the
    // window's locale box.
    void localeShown(int index);
    void localesMarked(const std::vector<bool> &has_texts);

private:
    void createPanels();
    // The about and help pages in the window's language.
    void showPages();
    void createInfoWindow();
    // Reads `path` and makes it the theme, without asking; false (the theme unchanged)
    // after telling the user that it could not be read.
    // As a copy, the theme has no file and `path` joins no recent files; a reload of the
    // theme's own file opens no panel.
    enum class loadAs { file, copy, reload };
    bool loadTheme(const QString &path, loadAs as = loadAs::file);
    // Reads the export folder `folder` as the build does and makes it the theme, without
    // asking; false (the theme unchanged) after telling the user why it could not be read.
    bool loadThemeFolder(const QString &folder);
    // Hands the theme's author icon, theme icon, pointers (through their cursors) and
    // notification to the information panel.
    void showThemeImagesInPanel();
    void showDocumentName(const QString &path);
    // The record of the locale shown, added to `edit` when the theme has none yet.
    p3tLocalizedInfoElement &shownRecord(themeEdit &edit);
    // Shows in bold, in both locale boxes, the locales whose records hold texts.
    void markLocalesWithTexts();
    // Takes the panel's pictures and pointers into `edit` as the panel closes.
    void takeInfoPictures(themeEdit &edit);

    // Recovery copies: the timer and the step count that write them, and their removal
    // when the theme is saved, replaced or closed.
    void startRecovery();
    void dropRecoveryCopy();
    void followSteps();
    bool restoreRecoveryCopy(const recoveryNote &note);
    // Watches the document's file, and what is done when it changes.
    void watchDocumentFile();
    void documentFileChanged();
    // A change of the file that came while work on the pool read the theme waits for its end.
    void followDiskChange();
    // Asks before a save writes over a file that changed since it was read; false to keep it.
    bool mayOverwriteChangedFile(const QString &path);
    // Replaces the theme with an empty one, with a fresh history.
    void startEmpty();

    // The busy state, shown for as long as the value lives.
    busyState busy();

    // Makes the sound panel, takes its size fields and connects its buttons.
    void createSoundWindow();
    // Makes the menu sounds on the sound player and the Try Theme window.
    void createTryTheme();
    // Plays the theme's `sound` for a move of the preview; the status bar says why it is not heard.
    void playMenuSound(menuSound sound);
    // Brings the cursors and everything shown in line with a theme that undo or redo changed.
    void followTheme();
    // Connects what the view asks for to the commands.
    void connectView();
    // Runs the command that the menu would run for files dropped on the view.
    void dropFiles(const QStringList &paths, dropAction action, int category, int item);
    // Moves the keyboard's slot as a controller key does; true when it moved.
    bool moveFocus(controllerKey key);
    // The zoom changed: the background and the pointer are made for it.
    void followZoom(int factor);

    // Opens the slot in the icon panel once; the panel may ask to go on to another slot.
    // With `load`, the panel is not shown: `load` puts the picture into its well, with the
    // same checks and questions as when the user loads it.
    void alterOneIcon(bool category, int c, int j, const std::function<void(iconView &)> &load);
    // Takes what the icon panel handed back into the slot at `cursor`.
    void takeIcon(themeEdit &edit, p3tIconPosition &cursor, const std::string &id);
    // The menu of the slot under the keyboard, at `at` (global pixels).
    void showSlotMenu(QPoint at);

    // Import Folder's stages: the files decoded off the interface thread (none when
    // cancelled), the summary asked, and the chosen slots filled.
    bool decodeFolder(const QString &folder, const folderMatches &matches, std::vector<preparedFile> &prepared);
    bool summariseImport(const QString &folder, const folderMatches &matches, std::vector<preparedFile> &prepared);
    void applyImport(std::vector<preparedFile> &prepared, bool take_opaque, bool take_fitted);
    // The summary's choices: a slot chooser for each file of the maker's own name (the
    // still `empty` slots among its suggestions); the files given a slot kept for the
    // folder and decoded into `prepared` (false when cancelled); a cut background cut again.
    void offerAssignments(const folderMatches &matches, const QStringList &empty);
    bool takeAssignments(const QString &folder, std::vector<preparedFile> &prepared);
    bool cropImported(const QString &folder, preparedFile &file);

    // The linked folder (empty for none) and the slot that each of its files filled when
    // last looked at; the watch of it while Watch Folder is on.
    void linkFolder(const QString &folder);
    void followFolder(const QStringList &changed, const QStringList &removed);
    QString linked_folder_;
    std::map<QString, folderSlot> linked_slots_;
    folderWatcher *watcher_ = nullptr;
    bool watching_ = false;

    RenderView *view_;
    themeDocument *document_;
    infoWindow *info_window;
    iconWindow *icon_window;
    aboutBox *about_box;
    aboutBox *help_box;
    errorWindow *error_window;
    cropWindow *crop_window;
    importSummary *import_summary = nullptr;
    textsWindow *texts_window = nullptr;
    soundWindow *sound_window;
    // Plays one side's sound at a time: `playing_sound` is its tag, -1 when none plays.
    soundPlayer *sound_player = nullptr;
    int playing_sound = -1;
    // The full-screen Try Theme window.
    tryThemeWindow *try_window = nullptr;

    themeEdit *open_edit_ = nullptr;
    // The keyboard stands on the selected category itself rather than on its item.
    bool category_focused_ = false;
    std::unique_ptr<menuSoundOutput> player_output_;
    // The theme's menu sounds as the keys play them.
    std::unique_ptr<menuSounds> menu_sounds_;
    bool menu_sounds_on_ = false;
    bool theme_pointer_on_ = true;
    // The zoom that the background was last made for.
    int made_for_zoom_ = 1;
    // The last background step went back: the picture prepared ahead is the previous one.
    bool stepped_back_ = false;
    // The locale that the panel shows, whose record may not exist yet.
    int shown_locale_ = 0;
    // The theme is the sample's copy and has not been saved yet.
    bool sample_copy_ = false;
    // The export folder the theme was opened from, which names it until its first Save.
    QString opened_folder_;

    QTimer *recovery_timer_ = nullptr;
    QFutureWatcher<bool> *recovery_writer_ = nullptr;
    // Changes came since the last copy; another copy waits for the one being written.
    bool recovery_due_ = false;
    bool recovery_again_ = false;
    int steps_since_copy_ = 0;
    // The copy that a crash left and the theme was restored from, removed with this
    // editor's own when the theme is saved or let go.
    std::unique_ptr<recoveryNote> restored_copy_;
    QFileSystemWatcher *file_watcher_ = nullptr;
    // Work on the pool reads the theme (a save, an export): nothing may change it meanwhile.
    bool theme_read_elsewhere_ = false;
    bool disk_change_waiting_ = false;
};
