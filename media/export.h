#pragma once

#include "theme/p3t.h"
#include "theme/result.h"

#include <string>
#include <vector>

// Writes "<folder>/<name>.vag" atomically with the sound's bytes as they are.
p3tStatus exportVAGFile(const std::string &folder, const std::string &name, const p3tVAG &vag);

// The file name that an element id gives inside an export folder: never a path out of it.
std::string exportFileName(const std::string &id);

// One file of a theme's export, in export order.
struct exportFile {
    std::string file;                  // its name inside the folder
    const p3tBuffer *payload = nullptr;
    bool image = false;                // a GIM written as PNG; otherwise bytes as they are
};

// The files that exportTheme writes for `theme`, in order, each with its payload;
// empty payloads make no file.
std::vector<exportFile> exportPlan(const p3tTheme &theme);

// Writes every payload of `theme` into `folder` (PNG, VAG and JPEG files under their
// fixed names; of two payloads with one file name the later one stays). A file that
// fails does not stop the rest; returns an error for each file that could not be
// written, in the export order, empty when all were: its `file` is the name inside the
// folder, its kind unwritable ("Permission denied") or damaged (a GIM that is no picture).
// Only reads `theme`; files of different names are encoded and written on several
// threads at once.
std::vector<p3tError> exportTheme(const std::string &folder, const p3tTheme &theme);
