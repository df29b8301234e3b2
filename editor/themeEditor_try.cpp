// SPDX-License-Identifier: MIT
// Trying the theme as the console plays it: the full-screen Try Theme window, the theme's
// menu sounds that the keys play, and the theme's pointer over the preview.

#include "editor/themeEditor.h"

#include "editor/menuSounds.h"
#include "editor/soundPlayer.h"
#include "editor/themePointer.h"
#include "editor/tryThemeWindow.h"
#include "panels/platform.h"

void themeEditor::createTryTheme() {
    player_output_ = std::make_unique<playerSoundOutput>(*sound_player);
    menu_sounds_ = std::make_unique<menuSounds>(*player_output_);
    try_window = new tryThemeWindow(view_);
    try_window->setSounds(menu_sounds_.get());
}

void themeEditor::setMenuSoundOutput(menuSoundOutput *output) {
    menu_sounds_->stop();
    menu_sounds_ = std::make_unique<menuSounds>(output ? *output : *player_output_);
    try_window->setSounds(menu_sounds_.get());
}

void themeEditor::tryTheme() {
    try_window->setThemePointer(theme_pointer_on_);
    try_window->prepare(view_->window() ? view_->window()->screen() : view_->screen());
    platform().runModal(try_window);
    menu_sounds_->stop();
    // The editor goes on with the pair that was tried, as it was shown there.
    use_hd_for_background = try_window->showsHD();
    selectBGImage();
    view_->update();
}

void themeEditor::setMenuSounds(bool on) {
    menu_sounds_on_ = on;
    if (!on) {
        menu_sounds_->stop();
        return;
    }
    if (const QString why_not = menu_sounds_->unavailable(); !why_not.isEmpty())
        emit statusMessage(menuSounds::soundsOff(why_not));
}

void themeEditor::setThemePointer(bool on) {
    theme_pointer_on_ = on;
    showThemePointer();
}

void themeEditor::showThemePointer() {
    const std::optional<QCursor> pointer = theme_pointer_on_ ? themePointerCursor(view_->zoom()) : std::nullopt;
    if (pointer)
        view_->setCursor(*pointer);
    else
        view_->unsetCursor();
}

void themeEditor::playMenuSound(menuSound sound) {
    if (const QString why_not = menu_sounds_->play(sound); !why_not.isEmpty())
        emit statusMessage(menuSounds::soundsOff(why_not));
}
