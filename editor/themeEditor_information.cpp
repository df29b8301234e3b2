// SPDX-License-Identifier: MIT
// The theme information commands of the editor: texts per locale, the author icon,
// theme icon and notification template, and the six pointers with their hot spots.

#include "editor/themeEditor.h"

#include "editor/session.h"
#include "editor/themeEdit.h"
#include "media/advice.h"
#include "media/tools.h"
#include "panels/errorWindow.h"
#include "panels/iconView.h"
#include "panels/infoWindow.h"
#include "panels/platform.h"
#include "panels/pointerView.h"

#include <QPixmap>
#include <QTimer>

#include <cstdint>
#include <iterator>
#include <tuple>
#include <utility>

namespace {
// One text of the panel by its field tag, with where it lives in a locale's record and
// in the theme-wide information.
struct infoText {
    infoTextTag tag;
    void (infoWindow::*set)(const QString &);
    QString (infoWindow::*get)() const;
    std::string p3tLocalizedInfoElement::*localized;
    std::string p3tInfoElement::*info;
};

const infoText info_texts[] = {
    {nameTag, &infoWindow::setThemeName, &infoWindow::getThemeName, &p3tLocalizedInfoElement::name,
     &p3tInfoElement::name},
    {authorTag, &infoWindow::setThemeAuthor, &infoWindow::getThemeAuthor, &p3tLocalizedInfoElement::author,
     &p3tInfoElement::author},
    {versionTag, &infoWindow::setThemeVersion, &infoWindow::getThemeVersion, &p3tLocalizedInfoElement::version,
     &p3tInfoElement::version},
    {genreTag, &infoWindow::setThemeGenre, &infoWindow::getThemeGenre, &p3tLocalizedInfoElement::genre,
     &p3tInfoElement::genre},
    {urlTag, &infoWindow::setThemeURL, &infoWindow::getThemeURL, &p3tLocalizedInfoElement::url, &p3tInfoElement::url},
    {commentTag, &infoWindow::setThemeComment, &infoWindow::getThemeComment, &p3tLocalizedInfoElement::comment,
     &p3tInfoElement::comment},
};
static_assert(std::size(info_texts) == infoTextTagCount, "one text for each field of the panel");

// The text of the field with `tag`, or null for a tag no field has.
const infoText *infoTextOf(int tag) {
    for (const infoText &text : info_texts)
        if (text.tag == tag)
            return &text;
    return nullptr;
}

static_assert(std::tuple_size_v<decltype(pointer_slots)> == 6, "one pointer well for each pointer cursor");

// A hot-spot coordinate as the theme stores it: truncated toward zero, negative as 0.
std::uint32_t hotSpotPixel(qreal value) {
    if (!(value > 0))
        return 0;
    if (value >= 4294967295.0)
        return UINT32_MAX;
    return static_cast<std::uint32_t>(value);
}
}  // namespace

void themeEditor::createInfoWindow() {
    info_window = new infoWindow(view_);
    info_window->setObjectName(QStringLiteral("info_window"));
    connect(info_window, &infoWindow::localizationInfoChanged, this, &themeEditor::localizationInfoChanged);
    connect(info_window, &infoWindow::copyTextsRequested, this, &themeEditor::copyTextsFrom);
    // Choosing in the panel is choosing in the window's own box, which follows.
    connect(info_window, &infoWindow::localeChosen, this, &themeEditor::localizationChanged);
    info_window->setLocales(localeNames());
    // New and Open show the panel at once: what its first show would do beyond a later one
    // (polishing its widgets, laying it out, making its window, the first drawing of its
    // texts) is done once the window is idle, off the path of the first Open.
    QTimer::singleShot(0, info_window, [panel = info_window] {
        if (panel->isVisible())
            return;
        panel->ensurePolished();
        panel->adjustSize();
        (void)panel->winId();
        QPixmap drawn(panel->size());
        panel->render(&drawn);
    });
}

void themeEditor::editInfo() {
    localizationChanged(shown_locale_);
    // Everything done in the panel, texts typed included, is one step.
    editStep edit(*this, tr("Edit Theme Information"));
    platform().runModal(info_window);
    takeInfoPictures(*edit);
}

void themeEditor::takeInfoPictures(themeEdit &edit) {
    p3tInfoElement &info = theme.infotable.info;
    // The theme-wide texts follow the locale shown; where that changes them, it is part of
    // the step like any text typed, so that it can be undone and marks the theme modified.
    for (const infoText &text : info_texts)
        edit.assign(info.*text.info, (info_window->*text.get)().toUtf8().toStdString());

    // A well that still shows the theme's own picture keeps the theme's bytes: rebuilding
    // it would swap its header for a template's, and lose a picture of a size without one.
    const auto takeWell = [this, &edit](const iconView *well, p3tGIM &gim, std::uint32_t &size, const char *message) {
        if (well->isThemePicture())
            return;
        // Made beside the old picture, which stays when the new one cannot be converted.
        p3tGIM made;
        if (!getImageAsGIM(well->image(), made)) {
            error_window->setText(tr(message), pictureAdvice(well->image()));
            return;
        }
        edit.assign(gim, std::move(made));
        edit.assign(size, gim.size);
    };
    takeWell(info_window->theme_author_icon, info.authoricon, info.authoriconsize,
             QT_TR_NOOP("Could not load AUTHOR ICON. Make sure the dimensions are correct and it's RGBA"));
    takeWell(info_window->theme_icon, info.icon, info.iconsize,
             QT_TR_NOOP("Could not load THEME ICON. Make sure the dimensions are correct and it's RGBA"));
    takeWell(info_window->theme_notification, theme.notification, theme.notification_size,
             QT_TR_NOOP("Could not load NOTIFICATION TEMPLATE. Make sure the dimensions are correct and it's RGBA"));

    const auto wells = info_window->pointerWells();
    for (std::size_t i = 0; i < wells.size(); ++i) {
        const QPointF hot_spot = wells[i]->getPoint();
        p3tPointerPosition &cursor = global_iterators.*pointer_slots[i].member;
        if (!wells[i]->isThemePicture()) {
            updatePointerIterator(std::string(pointer_slots[i].id), cursor, wells[i]->image(), hot_spot);
        } else if (cursor) {
            // The picture stays as the theme has it; the hot spot may still have moved.
            edit.assign((*cursor)->base_x, hotSpotPixel(hot_spot.x()));
            edit.assign((*cursor)->base_y, hotSpotPixel(hot_spot.y()));
        }
    }
    // The wells show the theme's pictures again, so that the next run starts from them.
    showThemeImagesInPanel();
    showThemePointer();
}

void themeEditor::localizationChanged(int index) {
    if (index < 0 || index >= int(theme_locale_count))
        return;
    shown_locale_ = index;
    // Choosing a locale adds no record: the first text typed for it does.
    p3tLocalizedInfoPosition &cursor = global_iterators.localized_info_iterator;
    cursor = theme.findLocalizedInfo(locales[std::size_t(index)]);
    for (const infoText &text : info_texts)
        (info_window->*text.set)(cursor ? QString::fromStdString((**cursor).*text.localized) : QString());

    info_window->showLocale(index);
    emit localeShown(index);
    markLocalesWithTexts();
}

namespace {
bool hasTexts(const p3tLocalizedInfoElement &record) {
    for (const infoText &text : info_texts)
        if (!(record.*text.localized).empty())
            return true;
    return false;
}
}  // namespace

void themeEditor::markLocalesWithTexts() {
    std::vector<bool> marks(theme_locale_count, false);
    for (int i = 0; i < int(theme_locale_count); ++i)
        if (const auto record = theme.findLocalizedInfo(locales[std::size_t(i)]))
            marks[std::size_t(i)] = hasTexts(**record);
    info_window->markLocales(marks, nullptr);
    emit localesMarked(marks);
}

void themeEditor::copyTextsFrom() {
    QStringList names;
    std::vector<int> sources;
    for (int i = 0; i < int(theme_locale_count); ++i) {
        const auto record = theme.findLocalizedInfo(locales[std::size_t(i)]);
        if (i == shown_locale_ || !record || !hasTexts(**record))
            continue;
        sources.push_back(i);
        names << localeNames()[i];
    }
    if (sources.empty()) {
        error_window->setText(tr("No other locale has texts to copy."));
        return;
    }
    const QString shown = localeNames()[shown_locale_];
    const int choice =
        platform().choose(info_window, tr("Copy Texts From"), tr("Fill the texts of %1 from those of:").arg(shown),
                          names << tr("Cancel"), int(sources.size()));
    if (choice < 0 || choice >= int(sources.size()))
        return;
    // Copied before a new record may join the list.
    const p3tLocalizedInfoElement from = **theme.findLocalizedInfo(locales[std::size_t(sources[std::size_t(choice)])]);
    {
        editStep edit(*this, tr("Copy Texts"));
        p3tLocalizedInfoElement &record = shownRecord(*edit);
        for (const infoText &text : info_texts)
            edit->assign(record.*text.localized, from.*text.localized);
    }
    localizationChanged(shown_locale_);
}

p3tLocalizedInfoElement &themeEditor::shownRecord(themeEdit &edit) {
    p3tLocalizedInfoPosition &cursor = global_iterators.localized_info_iterator;
    if (!cursor) {
        p3tLocalizedInfoElement record;
        record.locale = locales[std::size_t(shown_locale_)];
        cursor = edit.append(theme.infotable.localized_infos, std::move(record));
    }
    return **cursor;
}

void themeEditor::localizationInfoChanged(int tag) {
    const infoText *found = infoTextOf(tag);
    if (!found)
        return;
    const infoText &text = *found;
    editStep edit(*this, tr("Edit Theme Information"));
    edit->assign(shownRecord(*edit).*text.localized, (info_window->*text.get)().toUtf8().toStdString());
    markLocalesWithTexts();
}

void themeEditor::updatePointerIterator(const std::string &id, p3tPointerPosition &cursor, const QImage &image,
                                        QPointF hot_spot) {
    editStep edit(*this, tr("Change Pointer %1").arg(QString::fromStdString(id)));
    auto &pointers = theme.pointertable.pointers;
    if (image.isNull()) {
        if (!cursor)
            return;
        // The element goes to the undo step whole, its image with it.
        edit->erase(pointers, *cursor);
        cursor.reset();
        return;
    }
    // Made beside the old picture: a picture that cannot be converted is reported and the
    // pointer keeps what it had (a new one is not added), for the writer would drop a
    // pointer without an image from the file.
    p3tGIM made;
    if (!getImageAsGIM(image, made)) {
        error_window->setText(tr("Could not load POINTER %1. Make sure the dimensions are correct and it's RGBA")
                                  .arg(QString::fromStdString(id)),
                              pictureAdvice(image));
        if (cursor) {
            edit->assign((*cursor)->base_x, hotSpotPixel(hot_spot.x()));
            edit->assign((*cursor)->base_y, hotSpotPixel(hot_spot.y()));
        }
        return;
    }
    if (!cursor)
        cursor = edit->append(pointers, p3tPointerElement{});
    p3tPointerElement &pointer = **cursor;
    edit->assign(pointer.src, std::move(made));
    edit->assign(pointer.size, pointer.src.size);
    edit->assign(pointer.id, id);
    edit->assign(pointer.base_x, hotSpotPixel(hot_spot.x()));
    edit->assign(pointer.base_y, hotSpotPixel(hot_spot.y()));
}

void themeEditor::showThemeImagesInPanel() {
    const p3tInfoElement &info = theme.infotable.info;
    info_window->setAuthorIcon(info.authoricon);
    info_window->setThemeIcon(info.icon);
    const auto wells = info_window->pointerWells();
    for (std::size_t i = 0; i < wells.size(); ++i) {
        const p3tPointerPosition &cursor = global_iterators.*pointer_slots[i].member;
        if (cursor)
            wells[i]->setIconData((*cursor)->src, QPointF((*cursor)->base_x, (*cursor)->base_y));
        else
            wells[i]->setIconData(p3tGIM(), QPointF(0, 0));
    }
    info_window->setNotification(theme.notification);
}
