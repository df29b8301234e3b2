// SPDX-License-Identifier: MIT
#pragma once

#include "editor/RenderView.h"
#include "editor/busyState.h"
#include "editor/session.h"
#include "editor/themeEditor.h"
#include "panels/infoWindow.h"
#include "preview/render.h"
#include "tests/support/support.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QStandardPaths>
#include <QWidget>

#include <memory>

// The main view and its editor in a window of their own with the controls that follow the
// editor as the window's do, for tests that drive the commands. Leaves the theme and its
// cursors empty when it goes.
struct viewHost {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    RenderView *view = new RenderView(window.get());
    themeEditor *editor = new themeEditor(view);
    QLabel *definition = new QLabel(QStringLiteral("SD"), window.get());
    QProgressBar *progress = new QProgressBar(window.get());
    QComboBox *locale = new QComboBox(window.get());

    viewHost() {
        // Opening and saving remember recent files: in the tests' own settings.
        usePrivateSettings();
        progress->setRange(0, 0);
        progress->hide();
        locale->addItems(themeEditor::localeNames());
        QObject::connect(editor, &themeEditor::backgroundNamed, definition, &QLabel::setText);
        QObject::connect(editor, &themeEditor::busyChanged, progress, [this](bool busy) { showBusy(progress, busy); });
        QObject::connect(locale, &QComboBox::activated, editor, &themeEditor::localizationChanged);
        QObject::connect(editor, &themeEditor::localeShown, locale, &QComboBox::setCurrentIndex);
        QObject::connect(editor, &themeEditor::localesMarked, locale, [this](const std::vector<bool> &marks) {
            for (int i = 0; i < locale->count() && i < int(marks.size()); ++i) {
                QFont font = locale->font();
                font.setBold(marks[std::size_t(i)]);
                locale->setItemData(i, font, Qt::FontRole);
            }
        });
    }
    ~viewHost() {
        window.reset();
        clearIterators();
        theme.clear();
        use_hd_for_background = false;
        background_image = previewBackground();
    }
    viewHost(const viewHost &) = delete;
    viewHost &operator=(const viewHost &) = delete;

    infoWindow *panel() const { return view->findChild<infoWindow *>("info_window"); }
};

// The information panel as a scripted modal run hands it over.
inline infoWindow *asInfoWindow(QDialog *panel) { return qobject_cast<infoWindow *>(panel); }

// Whether every icon, pointer and sound cursor stands on the first element of its id in
// the theme (or is unset where there is none), as Open and Undo leave them.
inline bool cursorsFollowTheme() {
    for (const auto &slot : icon_slots)
        if (global_iterators.*slot.member != theme.findIcon(std::string(slot.id)))
            return false;
    for (const auto &slot : pointer_slots)
        if (global_iterators.*slot.member != theme.findPointerIcon(std::string(slot.id)))
            return false;
    for (const auto &slot : sound_effect_slots)
        if (global_iterators.*slot.member != theme.findSoundEffect(std::string(slot.id)))
            return false;
    return true;
}
