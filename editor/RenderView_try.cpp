// SPDX-License-Identifier: MIT
// Trying the theme as the console plays it: the full-screen Try Theme window, the keyboard
// as the controller with the theme's menu sounds, and the theme's pointer over the preview.

#include "editor/RenderView.h"

#include "editor/controllerKeys.h"
#include "editor/menuSounds.h"
#include "editor/soundPlayer.h"
#include "editor/themePointer.h"
#include "editor/tryThemeWindow.h"
#include "panels/platform.h"

#include <QKeyEvent>

#include <algorithm>

void RenderView::createTryTheme() {
    player_output_ = std::make_unique<playerSoundOutput>(*sound_player);
    menu_sounds_ = std::make_unique<menuSounds>(*player_output_);
    try_window = new tryThemeWindow(this);
    try_window->setSounds(menu_sounds_.get());
    // The keys reach the preview once it is clicked or tabbed to.
    setFocusPolicy(Qt::StrongFocus);
}

void RenderView::setMenuSoundOutput(menuSoundOutput *output) {
    menu_sounds_->stop();
    menu_sounds_ = std::make_unique<menuSounds>(output ? *output : *player_output_);
    try_window->setSounds(menu_sounds_.get());
}

void RenderView::tryTheme() {
    try_window->setThemePointer(theme_pointer_on_);
    try_window->prepare(window() ? window()->screen() : screen());
    platform().runModal(try_window);
    menu_sounds_->stop();
    // The editor goes on with the pair that was tried, as it was shown there.
    use_hd_for_background = try_window->showsHD();
    selectBGImage();
    update();
}

void RenderView::setMenuSounds(bool on) {
    menu_sounds_on_ = on;
    if (!on) {
        menu_sounds_->stop();
        return;
    }
    if (const QString why_not = menu_sounds_->unavailable(); !why_not.isEmpty())
        emit statusMessage(menuSounds::soundsOff(why_not));
}

void RenderView::setThemePointer(bool on) {
    theme_pointer_on_ = on;
    showThemePointer();
}

void RenderView::showThemePointer() {
    const std::optional<QCursor> pointer = theme_pointer_on_ ? themePointerCursor(zoom_) : std::nullopt;
    if (pointer)
        setCursor(*pointer);
    else
        unsetCursor();
}

void RenderView::keyPressEvent(QKeyEvent *event) {
    const int c = focusedCategory(), item = focusedItem();
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
    // Beside the controller's keys, the editor's own: F2 opens the slot's icon as Enter
    // does, Delete clears it, and the Menu key or Shift+F10 offers both.
    if (event->key() == Qt::Key_F2 && plain) {
        alterIcon(item < 0, c, std::max(0, item));
        return;
    }
    if (event->key() == Qt::Key_Delete && plain) {
        clearIcon(c, item);
        return;
    }
    if (event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        showSlotMenu(QPoint(width() / 2, height() / 2));
        return;
    }
    const controllerKey key = controllerKeyOf(event->key(), event->modifiers());
    if (key == controllerKey::decide) {
        alterIcon(item < 0, c, std::max(0, item));
        return;
    }
    // Up from the first item stands on the category itself, whose icon the keys can then
    // open or clear; Down comes back to the item.
    bool moved;
    if (key == controllerKey::up && item == 0) {
        category_focused_ = true;
        moved = true;
    } else if (key == controllerKey::down && category_focused_) {
        category_focused_ = false;
        moved = true;
    } else {
        moved = moveSelection(key);
    }
    if (!moved) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (menu_sounds_on_)
        playMenuSound(menuSound::cursor);
    update();
    emit hoverTextChanged(describeSlot(focusedCategory(), focusedItem()));
}

void RenderView::playMenuSound(menuSound sound) {
    if (const QString why_not = menu_sounds_->play(sound); !why_not.isEmpty())
        emit statusMessage(menuSounds::soundsOff(why_not));
}
