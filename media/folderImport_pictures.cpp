// SPDX-License-Identifier: MIT
// Import Folder's pictures that need more than the icon panel's intake: backgrounds cut
// from pictures of any size, and pointers with the hot spots of their files.

#include "media/folderImport.h"

#include "media/background.h"
#include "media/cursorFile.h"
#include "theme/plainFile.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPen>
#include <QRect>

#include <algorithm>

namespace {

// Cuts the pictures of the background slot from `picture` where `crops` says.
p3tStatus cutBackground(const pictureSource &picture, const backgroundCrops &crops, preparedFile &prepared) {
    p3tResult<backgroundJPEGs> pair = makeBackgroundPair(picture, crops);
    if (!pair)
        return pair.error();
    const auto take = [](const QByteArray &bytes, p3tJPEG &into) {
        into = p3tJPEG::copyOf(reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::uint32_t(bytes.size()));
    };
    const folderSlot &slot = prepared.match.slot;
    // prepared.jpeg holds the slot's main picture, which is the HD cut for a whole or HD slot and
    // the SD cut otherwise. sd_jpeg is emptied first and filled only for a whole slot, so an SD
    // cut from an earlier call cannot linger beside a single-size picture.
    take(slot.whole || slot.hd ? pair->hd : pair->sd, prepared.jpeg);
    prepared.sd_jpeg = p3tJPEG();
    if (slot.whole)
        take(pair->sd, prepared.sd_jpeg);
    prepared.cut = true;
    prepared.crops = crops;
    // The thumbnail shows where the HD picture is cut.
    prepared.thumbnail = picture.fitted(QSize(48, 48)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (!prepared.thumbnail.isNull() && !picture.size().isEmpty()) {
        const QSize shown = picture.size().scaled(prepared.thumbnail.size(), Qt::KeepAspectRatio);
        // Maps picture pixels to thumbnail pixels, including the transparent bars that fitted()
        // leaves. A 1920x1080 picture shows as 48x27, so scale is 0.025 and offset (0, 10.5); a
        // crop of 960x540 at (480, 270) is then framed at (12, 17.25) with size 24x13.5.
        const double scale = double(shown.width()) / picture.size().width();
        const QPointF offset((prepared.thumbnail.width() - shown.width()) / 2.0,
                             (prepared.thumbnail.height() - shown.height()) / 2.0);
        const QRect frame = slot.whole || slot.hd ? crops.hd : crops.sd;
        QPainter painter(&prepared.thumbnail);
        painter.setPen(QPen(Qt::yellow, 1));
        // The pen is one pixel wide and centred on its path, so half a pixel is taken off each
        // side to keep the line within the cut.
        painter.drawRect(QRectF(offset + QPointF(frame.topLeft()) * scale, QSizeF(frame.size()) * scale)
                             .adjusted(0.5, 0.5, -0.5, -0.5));
    }
    return {};
}

}  // namespace

void prepareBackground(const std::string &file, preparedFile &prepared) {
    const folderSlot &slot = prepared.match.slot;
    // The file goes straight into prepared.jpeg because a JPEG that already has the slot's size is
    // used byte for byte.
    if (const p3tStatus read = readPlainFile(file, UINT32_MAX, false, prepared.jpeg); !read) {
        prepared.refusal = read.error();
        return;
    }
    // This is a view of prepared.jpeg, not a copy: it must not be read once cutBackground has
    // replaced those bytes or release() has dropped them.
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(prepared.jpeg.bytes()), qsizetype(prepared.jpeg.size));
    const bool jpeg = bytes.startsWith("\xFF\xD8");
    const pictureSource picture = pictureSource::fromData(bytes);
    if (picture.isNull()) {
        prepared.refusal = p3tError{p3tErrorKind::unsupported, file, p3tReason::importNotPicture};
        prepared.jpeg.release();
        return;
    }
    prepared.original = picture.size();
    prepared.thumbnail = picture.fitted(QSize(48, 48));
    const QSize wanted = slot.hd ? background_hd_size : background_sd_size;
    // Only a JPEG of the exact size skips the cut and so a second lossy encoding. A whole slot
    // never does, since it needs both an HD and an SD picture.
    if (!slot.whole && jpeg && picture.size() == wanted)
        return;
    prepared.refusal = cutBackground(picture, defaultCrops(picture.size()), prepared);
    // A failed cut leaves the source file's bytes in prepared.jpeg, and they must not pass for a
    // finished background.
    if (!prepared.refusal)
        prepared.jpeg.release();
}

pictureSource readPointerPicture(const QString &path, const folderMatch &match, preparedFile &prepared) {
    // In a pointer slot, a name without a dot is tried as a cursor too; other files go directly to
    // the picture decoder.
    if (match.slot.kind != folderSlot::slotKind::pointer ||
        (!isCursorFileName(match.file) && match.file.contains(QLatin1Char('.'))))
        return pictureSource::fromFile(path);
    std::vector<std::uint8_t> bytes;
    const std::string file = QFile::encodeName(path).toStdString();
    if (const p3tStatus read = readPlainFile(file, largestCursorFile, false, bytes); !read) {
        prepared.refusal = read.error();
        return {};
    }
    const QByteArray data(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
    if (std::optional<cursorPicture> cursor = readCursorFile(data)) {
        prepared.hot_spot = cursor->hot_spot;
        return pictureSource::fromImage(cursor->picture);
    }
    // Only a name that promises a cursor turns this failure into a refusal. A file without a dot
    // may still be an ordinary picture.
    if (isCursorFileName(match.file))
        prepared.refusal = p3tError{p3tErrorKind::unsupported, file, p3tReason::importNotCursor};
    return pictureSource::fromData(data);
}

QPoint fittedPoint(QPoint point, QSize from, QSize to) {
    if (from == to || from.isEmpty())
        return point;
    // Repeats the placement of pictureSource::fitted, so the point stays on the same detail. From
    // 32x16 to 64x64 the scale is 2 and top is 16, which takes (16, 8) to (32, 32). `to` must not
    // be empty, or the clamp's bounds would cross.
    const double scale = std::min(double(to.width()) / from.width(), double(to.height()) / from.height());
    const double left = (to.width() - from.width() * scale) / 2, top = (to.height() - from.height() * scale) / 2;
    return QPoint(std::clamp(int(left + point.x() * scale), 0, to.width() - 1),
                  std::clamp(int(top + point.y() * scale), 0, to.height() - 1));
}

void takeHotSpots(const std::map<std::string, QPoint> &given, std::vector<preparedFile> &prepared) {
    for (preparedFile &file : prepared) {
        // A hot spot read from the cursor file itself wins over a given one.
        if (file.match.slot.kind != folderSlot::slotKind::pointer || file.hot_spot || !file.refusal)
            continue;
        const auto at = given.find(file.match.slot.id);
        if (at != given.end() && QRect(QPoint(0, 0), file.original).contains(at->second))
            file.hot_spot = fittedPoint(at->second, file.original, file.taken_size);
    }
}

bool recutBackground(const pictureSource &picture, preparedFile &file, const backgroundCrops &crops) {
    if (picture.isNull() || !cropRefusal(crops, picture.size()))
        return false;
    // The cut is made in a scratch object, so a failure leaves `file` with its former pictures and
    // crops. The match is copied because cutBackground picks the sizes by its slot.
    preparedFile cut;
    cut.match = file.match;
    if (!cutBackground(picture, crops, cut))
        return false;
    file.jpeg = std::move(cut.jpeg);
    file.sd_jpeg = std::move(cut.sd_jpeg);
    file.cut = true;
    file.crops = crops;
    return true;
}
