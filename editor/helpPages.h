// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The help page on filling a theme from a folder: Import Folder, Open Theme Folder and the
// slot board, with the name of every slot as the slot table has it, in the window's language.
QString folderHelpPage();
