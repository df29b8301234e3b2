// SPDX-License-Identifier: MIT
#pragma once

#include "theme/p3t.h"
#include "theme/result.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// Writes "<folder>/<name>.vag" atomically with the sound's bytes as they are.
p3tStatus exportVAGFile(const std::string &folder, const std::string &name, const p3tVAG &vag);

// The longest name that exportFileName gives, so that any suffix of the export still
// fits the 255 bytes of a file name.
constexpr std::size_t longest_export_stem = 200;

// The file name that an element id gives inside an export folder: never a path out of it.
// An id whose name would pass longest_export_stem bytes is shortened to its start and a
// hash of the whole id ("icon_aaaa...~3f9a0c1e2b4d5f60").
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
//
// With `gate`, the caller may stop the export before it changes the folder: the files are
// made beside their targets while `cancelled` stays false, then `before_commit` runs, and
// only when it gives true (and no cancel came) are they renamed into place and
// `committed` set; otherwise they are removed and nothing is reported.
struct exportGate {
    const std::atomic<bool> *cancelled = nullptr;
    std::function<bool()> before_commit;
    bool committed = false;
};
std::vector<p3tError> exportTheme(const std::string &folder, const p3tTheme &theme, exportGate *gate = nullptr);
