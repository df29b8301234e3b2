// SPDX-License-Identifier: MIT
// The background commands of the editor: a theme's pictures come in pairs of one HD
// (1920x1080) and one SD (640x480) JPEG, browsed as one cycle SD, HD, next pair's SD, ...

#include "editor/themeEditor.h"

#include "editor/busyState.h"
#include "editor/session.h"
#include "editor/themeEdit.h"
#include "media/advice.h"
#include "media/background.h"
#include "media/filePath.h"
#include "media/picture.h"
#include "media/reasons.h"
#include "panels/cropWindow.h"
#include "panels/errorWindow.h"
#include "panels/platform.h"
#include "preview/backgroundCache.h"
#include "preview/render.h"
#include "theme/plainFile.h"

#include <QFileInfo>
#include <QImage>
#include <QLocale>

#include <iterator>
#include <limits>
#include <string>
#include <utility>

bool use_hd_for_background = false;

namespace {
const char dimensions_message[] = QT_TRANSLATE_NOOP(
    "themeEditor",
    "One of the pictures has incorrect dimensions. HD picture must be 1920x1080 and SD picture must be 640x480");

// A chosen picture file: its bytes exactly as stored and the size they decode to (invalid
// when they do not decode). The size is taken from the same bytes that go into the theme.
struct pictureFile {
    p3tStatus read;
    p3tJPEG bytes;
    QSize size;
};

pictureFile readPicture(const QString &path) {
    pictureFile picture;
    picture.read = readPlainFile(filePathBytes(path), UINT32_MAX, true, picture.bytes);
    if (picture.read)
        picture.size = QImage::fromData(QByteArray::fromRawData(reinterpret_cast<const char *>(picture.bytes.bytes()),
                                                                qsizetype(picture.bytes.size)))
                           .size();
    return picture;
}

p3tJPEG toJPEG(const QByteArray &bytes) { return p3tJPEG::copyOf(bytes.constData(), std::size_t(bytes.size())); }

// The crop panel shows a photograph reduced to about a screen's size: its frames and
// previews need no more, and a 24-megapixel picture would otherwise be redrawn in full.
constexpr int crop_display_side = 1600;
}  // namespace

void themeEditor::selectBGImage() {
    background_image = previewBackground();
    const p3tBGImagePosition &cursor = global_iterators.bgimage_iterator;
    auto &pairs = theme.bgimagetable.bgimages;
    if (!cursor) {
        emit backgroundNamed(tr("No background"));
        forgetBackgrounds();
        return;
    }
    const bool hd = use_hd_for_background;
    const QLocale locale;
    emit backgroundNamed(tr("Background %1 of %2 · %3")
                             .arg(locale.toString(qlonglong(std::distance(pairs.begin(), *cursor)) + 1),
                                  locale.toString(qulonglong(pairs.size())), hd ? tr("HD") : tr("SD")));
    // Made for the view's pixels, as the preview draws it at this zoom on this screen.
    const qreal scale = view_->zoom() * view_->devicePixelRatioF();
    const QSize pixels(qRound(preview_width * scale), qRound(preview_height * scale));
    const p3tJPEG &picture = hd ? (*cursor)->hd : (*cursor)->sd;
    if (!picture.empty()) {
        const preparedBackground shown = preparedBackgroundOf(picture, pixels);
        background_image = previewBackground(shown.stretched, shown.source);
    }
    // The picture shown and the one that a further step the same way shows: each is as
    // large as the view, so no more are kept. Forward, SD goes to the pair's HD picture and
    // HD to the next pair's SD one; back, SD goes to the previous pair's HD picture and HD
    // to the pair's SD one.
    const auto next = std::next(*cursor) == pairs.end() ? pairs.begin() : std::next(*cursor);
    const auto previous = *cursor == pairs.begin() ? std::prev(pairs.end()) : std::prev(*cursor);
    const p3tJPEG &ahead = stepped_back_ ? (hd ? (*cursor)->sd : previous->hd) : (hd ? next->sd : (*cursor)->hd);
    prepareBackgrounds({&picture, &ahead}, pixels);
}

void themeEditor::nextBGImage() {
    p3tBGImagePosition &cursor = global_iterators.bgimage_iterator;
    if (!cursor)
        return;
    stepped_back_ = false;
    use_hd_for_background = !use_hd_for_background;
    if (!use_hd_for_background) {
        auto next = std::next(*cursor);
        cursor = next == theme.bgimagetable.bgimages.end() ? theme.bgimagetable.bgimages.begin() : next;
    }
    selectBGImage();
    view_->update();
}

void themeEditor::previousBGImage() {
    p3tBGImagePosition &cursor = global_iterators.bgimage_iterator;
    if (!cursor)
        return;
    stepped_back_ = true;
    use_hd_for_background = !use_hd_for_background;
    if (use_hd_for_background) {
        auto &pairs = theme.bgimagetable.bgimages;
        cursor = *cursor == pairs.begin() ? std::prev(pairs.end()) : std::prev(*cursor);
    }
    selectBGImage();
    view_->update();
}

void themeEditor::removeBGImage() {
    p3tBGImagePosition &cursor = global_iterators.bgimage_iterator;
    if (!cursor)
        return;
    auto &pairs = theme.bgimagetable.bgimages;
    {
        editStep edit(*this, tr("Remove Background"));
        edit->erase(pairs, *cursor);
        edit->assign(use_hd_for_background, false);
        edit->assign(cursor, pairs.empty() ? p3tBGImagePosition() : p3tBGImagePosition(pairs.begin()));
    }
    selectBGImage();
    view_->update();
}

void themeEditor::addBGImage() {
    const QStringList paths =
        platform().openFiles(view_, QStringLiteral("jpg"), tr("Choose Background Pictures (HD and SD)"));
    if (!paths.isEmpty())
        addBGImageFiles(paths);
}

void themeEditor::addBGImageFiles(const QStringList &paths) {
    // What the pair chooser refuses (a count, a size, two of one side) asks for one pair.
    const QString pair_advice = windowAdvice(windowTask::background, p3tError{p3tErrorKind::invalid, {}, {}});
    if (paths.size() != 2) {
        error_window->setText(tr("Please select 2 JPG files to load"), pair_advice);
        return;
    }

    // Both files are checked before the theme changes, so a message leaves everything as it was.
    p3tBGImageElement pair;
    bool have_hd = false;
    bool have_sd = false;
    for (const QString &path : paths) {
        pictureFile picture = readPicture(path);
        if (!picture.read) {
            error_window->setText(tr("Could not read the picture file %1").arg(QFileInfo(path).fileName()),
                                  windowAdvice(windowTask::background, picture.read.error()));
            return;
        }
        if (picture.size == background_hd_size) {
            if (have_hd) {
                error_window->setText(tr("You cannot select 2 HD pictures"), pair_advice);
                return;
            }
            pair.hd = std::move(picture.bytes);
            have_hd = true;
        } else if (picture.size == background_sd_size) {
            if (have_sd) {
                error_window->setText(tr("You cannot select 2 SD pictures"), pair_advice);
                return;
            }
            pair.sd = std::move(picture.bytes);
            have_sd = true;
        } else {
            error_window->setText(tr(dimensions_message), pair_advice);
            return;
        }
    }

    addBGImagePair(std::move(pair));
}

void themeEditor::addBGImagePair(p3tBGImageElement pair) {
    {
        editStep edit(*this, tr("Add Background"));
        const auto added = edit->append(theme.bgimagetable.bgimages, std::move(pair));
        edit->assign(global_iterators.bgimage_iterator, p3tBGImagePosition(added));
    }
    selectBGImage();
    view_->update();
}

void themeEditor::addBGImageFromPicture() {
    const QString path = platform().openFile(view_, picture_type, tr("Choose Background Picture"));
    if (!path.isEmpty())
        addBGImageFromPictureFile(path);
}

bool themeEditor::addBGImageFromPictureFile(const QString &path) {
    pictureSource picture;
    const std::optional<backgroundCrops> crops = chooseCrops(path, picture, std::nullopt);
    return crops && addBGImageCut(picture, *crops);
}

std::optional<backgroundCrops> themeEditor::chooseCrops(const QString &path, pictureSource &picture,
                                                        const std::optional<backgroundCrops> &start) {
    QImage display;
    {
        const busyState busy = this->busy();
        picture = pictureSource::fromFile(path);
        if (!picture.isNull()) {
            const QSize shown = picture.size().boundedTo(QSize(crop_display_side, crop_display_side));
            display = picture.rendered(QRect(QPoint(0, 0), picture.size()),
                                       picture.size().scaled(shown, Qt::KeepAspectRatio));
        }
    }
    if (picture.isNull()) {
        error_window->setText(tr("Could not load %1: %2.").arg(QFileInfo(path).fileName(), picture.errorText()),
                              windowAdvice(windowTask::picture, picture.error()));
        return std::nullopt;
    }
    crop_window->setPicture(display, picture.size());
    if (start)
        crop_window->setCrops(*start);
    platform().runModal(crop_window);
    if (crop_window->result() != QDialog::Accepted)
        return std::nullopt;
    return crop_window->crops();
}

bool themeEditor::addBGImageCut(const pictureSource &picture, const backgroundCrops &crops) {
    const p3tResult<backgroundJPEGs> jpegs = [&] {
        const busyState busy = this->busy();
        return makeBackgroundPair(picture, crops);
    }();
    if (!jpegs) {
        error_window->setText(tr("Could not make the background pair: %1.").arg(windowReason(jpegs.error().reason)),
                              windowAdvice(windowTask::picture, jpegs.error()));
        return false;
    }
    p3tBGImageElement pair;
    pair.hd = toJPEG(jpegs->hd);
    pair.sd = toJPEG(jpegs->sd);
    addBGImagePair(std::move(pair));
    return true;
}
