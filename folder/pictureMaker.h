// SPDX-License-Identifier: MIT
#pragma once

#include "folder/manifest.h"
#include "theme/p3t.h"
#include "theme/result.h"
#include "theme/workPool.h"

#include <QSize>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class libraryMessagesCapture;

// Why a picture could not be decoded, with what the decoder's library printed meanwhile.
p3tMessage notDecoded(const p3tMessage &reason, const libraryMessagesCapture &said);

// A picture file of the folder, read, to be made into the GIM of its element.
struct pictureJob {
    std::string path;
    std::vector<std::uint8_t> bytes;
    std::optional<QSize> fit;
    p3tGIM *gim;
    std::size_t warnings_before;
    folderPictures held;
    p3tBuffer stream = {};     // what the picture deflated to
    std::uint32_t length = 0;  // the GIM's length, whether or not its bytes are kept
};

// Makes the pictures on every core from the moment the manifest names them, while the
// manifest's reading goes on with the folder's other files.
class pictureMaker {
public:
    pictureMaker();
    pictureMaker(const pictureMaker &) = delete;
    pictureMaker &operator=(const pictureMaker &) = delete;

    void add(pictureJob job);

    // Waits until every picture added is made, this thread taking its share of what is
    // left; they stay in the order they were added.
    std::deque<pictureJob> &finish();
    // Why each picture cannot be used, ok where it could; after finish().
    const std::deque<p3tStatus> &problems() const { return problems_; }

private:
    std::mutex mutex_;  // over the two lists, which grow while pictures are made
    std::deque<pictureJob> jobs_;
    std::deque<p3tStatus> problems_;
    workPool pool_;
};
