// SPDX-License-Identifier: MIT
#pragma once

#include "theme/result.h"

#include <QImage>
#include <QString>

#include <vector>

// What the window was doing when something failed: the same failure asks for other steps
// in another command (a folder that cannot be written wants another name for a save and
// another folder for an export).
enum class windowTask {
    openTheme,        // Open, Open Recent, a theme file dropped on the window
    saveTheme,        // Save, Save As
    exportTheme,      // Export into a folder
    openThemeFolder,  // Open Theme Folder: a folder with its theme.json
    picture,          // a picture for a slot or a well, or one to cut a background pair from
    background,       // Add Background: one HD and one SD JPEG file
    sound,            // a sound file for one side of an effect
    importFolder,     // a file of a folder that Import Folder cannot take
};

// What the user can do next about `error`, met while doing `task`, in the window's
// language; empty where there is nothing to do. Decided on the error's kind and on its
// reason ids (the reason and those filled into it), never on words.
QString windowAdvice(windowTask task, const p3tError &error);
// The advice of each of `errors` once, one line each, in their order.
QString windowAdvice(windowTask task, const std::vector<p3tError> &errors);
// The advice for `picture` when it did not become a GIM: what gimRefusal finds in it.
QString pictureAdvice(const QImage &picture);
