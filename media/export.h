// SPDX-License-Identifier: MIT
#pragma once

#include "theme/p3t.h"
#include "theme/result.h"

#include <QByteArray>

#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class atomicBatch;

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
    std::string file;  // its name inside the folder
    const p3tBuffer *payload = nullptr;
    bool image = false;  // a GIM written as PNG; otherwise bytes as they are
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

// What an export does beyond writing each file of its plan.
struct exportOptions {
    // A GIM that is no picture (cut short, 0x0, a header alone) is written as its own bytes
    // under its file's ".gim" name (gimFileName) rather than failing.
    bool damaged_as_gim = false;
    // Asked once for each distinct picture, with its image and its PNG: the bytes of a file
    // to write beside every PNG of that picture under its ".gim" name, and a note that each
    // of those files' outcomes carries; nothing for none.
    std::function<std::optional<std::pair<QByteArray, std::string>>(const p3tGIM &image, const QByteArray &png)> beside;
    // Of a theme read with its streams (p3tPayloadRead::streams): the GIM handles that hold
    // the streams they were stored as, with their images' lengths.
    const p3tImageLengths *streams = nullptr;
    // Set from another thread, the files not yet begun are left out (their outcomes stay
    // empty): the caller then lets its batch go uncommitted.
    const std::atomic<bool> *cancelled = nullptr;
};

// What became of one file of a plan.
struct exportOutcome {
    p3tStatus written;                  // a failure's `file` is its path
    bool as_gim = false;                // a damaged GIM, written under its ".gim" name
    std::optional<std::string> beside;  // the note of the file written beside it
};

// Writes the files of `plan` into `batch` (whose folder is `folder`), which the caller
// commits: the outcomes in plan order. Each distinct picture, told by a hash of its stored
// stream (or of its bytes when it has none), is inflated when its handle holds the stream,
// encoded once and let go; its bytes are written for every file that holds it.
// Files of one name are written one after the other in plan order, so the later stays.
std::vector<exportOutcome> exportFiles(const std::string &folder, const std::vector<exportFile> &plan,
                                       atomicBatch &batch, const exportOptions &options = {});
