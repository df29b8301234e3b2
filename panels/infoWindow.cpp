// SPDX-License-Identifier: MIT
#include "panels/infoWindow.h"

#include "ui_infoWindow.h"

#include "panels/iconView.h"
#include "panels/pointerView.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

namespace {
// Right-click on a well offers what a double-click does, and the only way to empty it.
void addWellActions(iconView *well, QWidget *panel) {
    // Both actions are children of the well and use it as receiver, so they and their connections
    // end with it. The policy set last makes Qt build the context menu from the well's own action
    // list.
    well->parent_window = panel;
    auto *load = new QAction(QObject::tr("&Load Picture…"), well);
    load->setObjectName(QStringLiteral("load_picture"));
    QObject::connect(load, &QAction::triggered, well, [well] { well->choosePicture(); });
    auto *clear = new QAction(QObject::tr("&Clear"), well);
    clear->setObjectName(QStringLiteral("clear_picture"));
    QObject::connect(clear, &QAction::triggered, well, &iconView::clear);
    well->addAction(load);
    well->addAction(clear);
    well->setContextMenuPolicy(Qt::ActionsContextMenu);
}
}  // namespace

infoWindow::infoWindow(QWidget *parent) : QDialog(parent), ui(new Ui::infoWindow) {
    ui->setupUi(this);
    // These members point to the same widgets as the form's; the panel owns them as their Qt
    // ancestor, so nothing here deletes them.
    theme_name = ui->theme_name;
    theme_author = ui->theme_author;
    theme_version = ui->theme_version;
    theme_genre = ui->theme_genre;
    theme_url = ui->theme_url;
    theme_comment = ui->theme_comment;
    theme_author_icon = ui->theme_author_icon;
    theme_icon = ui->theme_icon;
    theme_pointer_arrow = ui->theme_pointer_arrow;
    theme_pointer_click = ui->theme_pointer_click;
    theme_pointer_hand = ui->theme_pointer_hand;
    theme_pointer_grab = ui->theme_pointer_grab;
    theme_pointer_finger = ui->theme_pointer_finger;
    theme_pointer_pen = ui->theme_pointer_pen;
    theme_notification = ui->theme_notification;
    locale_box = ui->locale_box;

    // textEdited, not editingFinished: the locale's record follows every keystroke, and
    // texts that the panel is given do not count as edits.
    for (QLineEdit *field : {theme_name, theme_author, theme_version, theme_genre, theme_url, theme_comment}) {
        // The field's "tag" property tells the receiver which text changed. It is read at each
        // edit, and a field without the property would report 0.
        connect(field, &QLineEdit::textEdited, this,
                [this, field] { emit localizationInfoChanged(field->property("tag").toInt()); });
    }
    theme_author_icon->slot = pictureSlot::authorIcon;
    theme_icon->slot = pictureSlot::themeIcon;
    theme_notification->slot = pictureSlot::notification;
    for (iconView *well : {theme_author_icon, theme_icon, theme_notification})
        addWellActions(well, this);
    // pointerWells looks widgets up by object name, so this can run only after setupUi has created
    // them.
    for (pointerView *well : pointerWells()) {
        addWellActions(well, this);
        well->chooser_title = tr("Choose Pointer Picture");
    }
    // The search also finds the pointer wells, which are iconViews too. Each takes its name from
    // the label called after it with "_label" added: a text of "&Theme icon" gives "Theme icon",
    // since the ampersand only marks the shortcut key. A well without such a label keeps the name
    // it has.
    for (iconView *well : findChildren<iconView *>())
        if (const auto *label = findChild<QLabel *>(well->objectName() + QStringLiteral("_label")))
            well->setSlotName(label->text().remove(QLatin1Char('&')));
    theme_author_icon->chooser_title = tr("Choose Author Icon Picture");
    theme_icon->chooser_title = tr("Choose Theme Icon Picture");
    theme_notification->chooser_title = tr("Choose Notification Picture");
    // QComboBox emits activated only for a choice by the user, so setLocales and showLocale can
    // change the box without localeChosen being emitted.
    connect(locale_box, &QComboBox::activated, this, &infoWindow::localeChosen);
    connect(ui->copy_texts_button, &QPushButton::clicked, this, &infoWindow::copyTextsRequested);
}

infoWindow::~infoWindow() = default;

// setText also clears the field's undo history, so undo cannot bring the text of a previously
// shown locale into this one.
void infoWindow::setThemeName(const QString &text) { theme_name->setText(text); }
void infoWindow::setThemeAuthor(const QString &text) { theme_author->setText(text); }
void infoWindow::setThemeVersion(const QString &text) { theme_version->setText(text); }
void infoWindow::setThemeGenre(const QString &text) { theme_genre->setText(text); }
void infoWindow::setThemeURL(const QString &text) { theme_url->setText(text); }
void infoWindow::setThemeComment(const QString &text) { theme_comment->setText(text); }
QString infoWindow::getThemeName() const { return theme_name->text(); }
QString infoWindow::getThemeAuthor() const { return theme_author->text(); }
QString infoWindow::getThemeVersion() const { return theme_version->text(); }
QString infoWindow::getThemeGenre() const { return theme_genre->text(); }
QString infoWindow::getThemeURL() const { return theme_url->text(); }
QString infoWindow::getThemeComment() const { return theme_comment->text(); }

// Giving a well its picture this way also marks it as the theme's own, until the user loads or
// clears one.
void infoWindow::setAuthorIcon(const p3tGIM &gim) { theme_author_icon->setIconData(gim); }
void infoWindow::setThemeIcon(const p3tGIM &gim) { theme_icon->setIconData(gim); }
void infoWindow::setNotification(const p3tGIM &gim) { theme_notification->setIconData(gim); }
// The image is null when the well is empty, so callers have to test for that.
QImage infoWindow::getAuthorIconImage() const { return theme_author_icon->image(); }
QImage infoWindow::getThemeIconImage() const { return theme_icon->image(); }
QImage infoWindow::getNotificationImage() const { return theme_notification->image(); }

// Picture and hot spot go to the well in one call; the point is passed on as it comes, without
// conversion.
void infoWindow::setPointerArrow(const p3tGIM &gim, QPointF hot_spot) {
    theme_pointer_arrow->setIconData(gim, hot_spot);
}
void infoWindow::setPointerClick(const p3tGIM &gim, QPointF hot_spot) {
    theme_pointer_click->setIconData(gim, hot_spot);
}
void infoWindow::setPointerHand(const p3tGIM &gim, QPointF hot_spot) { theme_pointer_hand->setIconData(gim, hot_spot); }
void infoWindow::setPointerGrab(const p3tGIM &gim, QPointF hot_spot) { theme_pointer_grab->setIconData(gim, hot_spot); }
void infoWindow::setPointerFinger(const p3tGIM &gim, QPointF hot_spot) {
    theme_pointer_finger->setIconData(gim, hot_spot);
}
void infoWindow::setPointerPen(const p3tGIM &gim, QPointF hot_spot) { theme_pointer_pen->setIconData(gim, hot_spot); }
QImage infoWindow::getPointerArrowImage() const { return theme_pointer_arrow->image(); }
QImage infoWindow::getPointerClickImage() const { return theme_pointer_click->image(); }
QImage infoWindow::getPointerHandImage() const { return theme_pointer_hand->image(); }
QImage infoWindow::getPointerGrabImage() const { return theme_pointer_grab->image(); }
QImage infoWindow::getPointerFingerImage() const { return theme_pointer_finger->image(); }
QImage infoWindow::getPointerPenImage() const { return theme_pointer_pen->image(); }
// Returns the point the well holds at the time of the call, not the one last given to the setter.
QPointF infoWindow::getPointerArrowPoint() const { return theme_pointer_arrow->getPoint(); }
QPointF infoWindow::getPointerClickPoint() const { return theme_pointer_click->getPoint(); }
QPointF infoWindow::getPointerHandPoint() const { return theme_pointer_hand->getPoint(); }
QPointF infoWindow::getPointerGrabPoint() const { return theme_pointer_grab->getPoint(); }
QPointF infoWindow::getPointerFingerPoint() const { return theme_pointer_finger->getPoint(); }
QPointF infoWindow::getPointerPenPoint() const { return theme_pointer_pen->getPoint(); }

// Lists the wells in the order of pointer_slot_table, so an index means the same slot in both.
// Every id in the table needs a pointerView in the form named "theme_" plus the id; the
// constructor uses the results without testing for null.
std::array<pointerView *, pointer_slot_count> infoWindow::pointerWells() const {
    std::array<pointerView *, pointer_slot_count> wells{};
    for (std::size_t i = 0; i < pointer_slot_count; ++i) {
        const std::string_view id = pointer_slot_table[i];
        // A string_view need not end in a null character, so its length is passed along.
        wells[i] = findChild<pointerView *>(QStringLiteral("theme_") + QLatin1String(id.data(), qsizetype(id.size())));
    }
    return wells;
}

// Clearing removes the bold marks along with the entries, so markLocales has to follow. Adding to
// an empty box selects its first entry, so showLocale has to follow as well if another locale is
// shown.
void infoWindow::setLocales(const QStringList &names) {
    locale_box->clear();
    locale_box->addItems(names);
}

// Entry i stands for the same locale in both boxes, and `other` may be null. The shorter of list
// and box sets the limit: with {true, false} and three entries, the first turns bold, the second
// plain, and the third keeps its font.
void infoWindow::markLocales(const std::vector<bool> &has_texts, QComboBox *other) {
    for (QComboBox *box : {locale_box, other}) {
        if (!box)
            continue;
        for (int i = 0; i < box->count() && i < int(has_texts.size()); ++i) {
            // Starting from the box's own font, and setting bold either way, lets a repeated call
            // take back a mark whose texts are gone.
            QFont font = box->font();
            font.setBold(has_texts[std::size_t(i)]);
            box->setItemData(i, font, Qt::FontRole);
        }
    }
}

// An index past the end leaves nothing selected: with three locales, 2 selects the last and 3
// becomes -1.
void infoWindow::showLocale(int index) { locale_box->setCurrentIndex(index < locale_box->count() ? index : -1); }

bool infoWindow::windowShouldClose() { return true; }

// Runs each time the panel is shown, not just the first time, so a reused panel also starts in the
// name field.
void infoWindow::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // Typing starts with the theme's name, never in the locale box, whose list a key opens.
    theme_name->setFocus(Qt::OtherFocusReason);
}

// QDialog brings accept, reject and the window's close button all through done, so this one test
// covers every way out; an answer of false would keep the panel open.
void infoWindow::done(int result) {
    if (windowShouldClose())
        QDialog::done(result);
}

void infoWindow::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(event);
}
