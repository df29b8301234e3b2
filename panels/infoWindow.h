// SPDX-License-Identifier: MIT
#pragma once

#include "theme/p3t.h"
#include "theme/slots.h"

#include <QDialog>
#include <QImage>
#include <QPointF>
#include <QString>

#include <array>
#include <memory>
#include <vector>

class QComboBox;
class QLineEdit;
class iconView;
class pointerView;

namespace Ui {
class infoWindow;
}

// The tag of each text field (its "tag" property in infoWindow.ui), which
// localizationInfoChanged hands on.
enum infoTextTag : int { nameTag, authorTag, versionTag, genreTag, urlTag, commentTag, infoTextTagCount };

// The theme information panel: the six texts of one locale, the author icon, theme icon
// and notification wells, and the six pointer wells with their hot spots. It only shows
// what it is given and hands back what the user left in it; the editor reads it.
class infoWindow : public QDialog {
    Q_OBJECT

public:
    explicit infoWindow(QWidget *parent = nullptr);
    ~infoWindow() override;

    void setThemeName(const QString &text);
    void setThemeAuthor(const QString &text);
    void setThemeVersion(const QString &text);
    void setThemeGenre(const QString &text);
    void setThemeURL(const QString &text);
    void setThemeComment(const QString &text);
    QString getThemeName() const;
    QString getThemeAuthor() const;
    QString getThemeVersion() const;
    QString getThemeGenre() const;
    QString getThemeURL() const;
    QString getThemeComment() const;

    // The wells build their own pictures from the bytes and keep no reference to them.
    void setAuthorIcon(const p3tGIM &gim);
    void setThemeIcon(const p3tGIM &gim);
    void setNotification(const p3tGIM &gim);
    // Null when the well is empty.
    QImage getAuthorIconImage() const;
    QImage getThemeIconImage() const;
    QImage getNotificationImage() const;

    void setPointerArrow(const p3tGIM &gim, QPointF hot_spot);
    void setPointerClick(const p3tGIM &gim, QPointF hot_spot);
    void setPointerHand(const p3tGIM &gim, QPointF hot_spot);
    void setPointerGrab(const p3tGIM &gim, QPointF hot_spot);
    void setPointerFinger(const p3tGIM &gim, QPointF hot_spot);
    void setPointerPen(const p3tGIM &gim, QPointF hot_spot);
    QImage getPointerArrowImage() const;
    QImage getPointerClickImage() const;
    QImage getPointerHandImage() const;
    QImage getPointerGrabImage() const;
    QImage getPointerFingerImage() const;
    QImage getPointerPenImage() const;
    QPointF getPointerArrowPoint() const;
    QPointF getPointerClickPoint() const;
    QPointF getPointerHandPoint() const;
    QPointF getPointerGrabPoint() const;
    QPointF getPointerFingerPoint() const;
    QPointF getPointerPenPoint() const;

    // The pointer wells in the order of the slot table (theme/slots.h), each found by its
    // pointer's id ("theme_" and the id, as the form names it).
    std::array<pointerView *, pointer_slot_count> pointerWells() const;

    // The locale chooser of the panel mirrors the main view's: it lists `names` and shows
    // entry `index` (none for an index out of range).
    void setLocales(const QStringList &names);
    void showLocale(int index);
    // Marks the entries of the locales that have texts (bold), in this panel's box and in `other`.
    void markLocales(const std::vector<bool> &has_texts, QComboBox *other = nullptr);

    // Ends the modal run; the panel may always close.
    bool windowShouldClose();

    // Each carries its tag: 0 name, 1 author, 2 version, 3 genre, 4 url, 5 comment.
    QLineEdit *theme_name;
    QLineEdit *theme_author;
    QLineEdit *theme_version;
    QLineEdit *theme_genre;
    QLineEdit *theme_url;
    QLineEdit *theme_comment;
    iconView *theme_author_icon;
    iconView *theme_icon;
    pointerView *theme_pointer_arrow;
    pointerView *theme_pointer_click;
    pointerView *theme_pointer_hand;
    pointerView *theme_pointer_grab;
    pointerView *theme_pointer_finger;
    pointerView *theme_pointer_pen;
    iconView *theme_notification;
    QComboBox *locale_box;

signals:
    // The user typed into the text field of this tag.
    void localizationInfoChanged(int tag);
    // The user chose the locale of this index in the panel.
    void localeChosen(int index);
    // The user asked to fill the shown locale's texts from another locale's.
    void copyTextsRequested();

protected:
    // The language changed: the panel speaks the new one.
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    std::unique_ptr<Ui::infoWindow> ui;
};
