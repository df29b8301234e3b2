// SPDX-License-Identifier: MIT
#include "folder/pictureMaker.h"

#include "media/libraryMessages.h"
#include "media/picture.h"
#include "media/tools.h"
#include "theme/result.h"
#include "theme/compressionPool.h"
#include "theme/cores.h"
#include "theme/diagnostics.h"

#include <QByteArray>
#include <QImage>

#include <new>
#include <utility>

// What the decoder's library printed while a picture failed, in our own words around it.
std::string decoderSaid(const libraryMessagesCapture &said) {
    const std::string text = said.text();
    return text.empty() ? std::string() : " (the decoder says: " + text + ")";
}

namespace {

// Decodes and converts one picture, and deflates its GIM at once so that the build
// writes the stream as it is: the same stream that the writer would make of it. Returns
// why the picture cannot be used, empty when it could.
std::string makePicture(pictureJob &job) {
    const libraryMessagesCapture said;
    const pictureSource source = pictureSource::fromData(QByteArray::fromRawData(
        reinterpret_cast<const char *>(job.bytes.data()), qsizetype(job.bytes.size())));
    if (source.isNull())
        return "cannot be decoded as a picture: " + source.error().reason + decoderSaid(said);
    const p3tResult<QImage> taken = intakePicture(source, job.fit);
    job.bytes = {};
    const QSize size = source.size();
    if (!taken && !job.fit && !gimHeaderTemplate(size.width(), size.height()))
        return "is " + sizeText(size).toStdString() +
               ", a size that has no GIM header template (\"fit\": [width, height] scales it to one)";
    if (!taken)
        return "cannot be made into a picture of the theme: " + taken.error().reason;
    if (!getImageAsGIM(*taken, *job.gim))
        return "cannot be made into a picture of the theme: " + gimRefusal(*taken).error().reason;
    const p3tGIM &made = *job.gim;
    job.length = made.size;
    const p3tBuffer stream = compressGIMCopy(made.bytes(), made.size);
    job.stream = p3tBuffer::copyOf(stream.bytes(), stream.size);
    // Only what is written is kept: hundreds of large pictures stay small.
    if (!job.stream.empty() && job.held == folderPictures::deflatedOnly)
        job.gim->release();
    return {};
}

}  // namespace

// One core is left to the thread that reads the folder's files meanwhile.
pictureMaker::pictureMaker()
    : pool_(
          [this](std::size_t i) {
              const diagnosticsQuietHere quiet;
              pictureJob *job;
              {
                  const std::lock_guard lock(mutex_);
                  job = &jobs_[i];  // a deque keeps it in place while others are added
              }
              p3tError problem{p3tErrorKind::unusable, job->path, {}};
              try {
                  problem.reason = makePicture(*job);
              } catch (const std::bad_alloc &) {
                  problem = {p3tErrorKind::outOfMemory, job->path,
                             "cannot be made into a picture of the theme: there is not enough memory"};
              }
              const std::lock_guard lock(mutex_);
              problems_[i] = std::move(problem);
          },
          p3tUsableCores() - 1) {}

void pictureMaker::add(pictureJob job) {
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        problems_.emplace_back();
    }
    pool_.add();
}

std::deque<pictureJob> &pictureMaker::finish() {
    pool_.finish();
    return jobs_;
}
