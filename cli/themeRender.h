// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

#include <string>

// `p3t render`: the menu of a theme drawn by the preview's own code into a PNG file, a
// contact sheet of all its slots, or a file manager's thumbnail of it.
struct renderOptions {
    std::string file;
    std::string out;
    std::string size = "1920x1080";  // "WxH", of the menu's proportions
    bool hd = false;                 // the background pair's HD picture (the default)...
    bool sd = false;                 // ... or its SD one
    std::string select;              // "CATEGORY[,ITEM]" or "ITEM" by slot name; empty: the first category
    std::string background;          // the pair's number from 1, or 0 for none; empty: the first pair
    bool frames = false;             // the editor's slot frames, as Save's capture draws them
    bool sheet = false;              // every slot with its name instead of the menu
    std::string thumbnail;           // a file manager's SIZE: the stored preview, else the menu
    std::string time_limit;          // seconds a thumbnail may take before it gives up; empty: 10
};

// Runs the command; its exit status (exitUsage for options that do not fit together).
int renderCommand(const renderOptions &options);

// Writes `image` as a PNG file at `path`, replacing it only once complete; false, having
// said why on standard error, when it cannot.
bool writePNGFile(const std::string &path, QImage image);
