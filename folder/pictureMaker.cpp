// SPDX-License-Identifier: MIT
#include "folder/pictureMaker.h"

#include "media/libraryMessages.h"
#include "media/picture.h"
#include "media/tools.h"
#include "theme/compressionPool.h"
#include "theme/cores.h"
#include "theme/diagnostics.h"
#include "theme/result.h"

#include <QByteArray>
#include <QImage>

#include <new>
#include <utility>

p3tMessage notDecoded(const p3tMessage &reason, const libraryMessagesCapture &said) {
    const std::string text = said.text();
    if (text.empty())
        return {p3tReason::notDecodedPicture, {reason}};
    return {p3tReason::notDecodedPictureSaid, {reason, text}};
}

namespace {

// Decodes and converts one picture, and deflates its GIM at once so that the build
// writes the stream as it is: the same stream that the writer would make of it. Fails
// with why the picture cannot be used.
p3tStatus makePicture(pictureJob &job) {
    const libraryMessagesCapture said;
    const pictureSource source = pictureSource::fromData(
        QByteArray::fromRawData(reinterpret_cast<const char *>(job.bytes.data()), qsizetype(job.bytes.size())));
    if (source.isNull())
        return p3tError{p3tErrorKind::unusable, job.path, notDecoded(source.error().reason, said)};
    const p3tResult<QImage> taken = intakePicture(source, job.fit);
    job.bytes = {};
    const QSize size = source.size();
    if (!taken && !job.fit && !gimHeaderTemplate(size.width(), size.height()))
        return p3tError{p3tErrorKind::unusable, job.path, {p3tReason::noGIMTemplate, {sizeText(size).toStdString()}}};
    if (!taken)
        return p3tError{p3tErrorKind::unusable, job.path, {p3tReason::notThemePicture, {taken.error().reason}}};
    if (!getImageAsGIM(*taken, *job.gim))
        return p3tError{
            p3tErrorKind::unusable, job.path, {p3tReason::notThemePicture, {gimRefusal(*taken).error().reason}}};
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
              p3tStatus problem;
              try {
                  problem = makePicture(*job);
              } catch (const std::bad_alloc &) {
                  problem = p3tError{p3tErrorKind::outOfMemory,
                                     job->path,
                                     {p3tReason::notThemePicture, {p3tMessage(p3tReason::noMemory)}}};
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
