// SPDX-License-Identifier: MIT
#include "preview/slotThumbnail.h"

#include "media/tools.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

// Fits a slot's payload into a small picture by one of two paths: a GIM is wrapped, then scaled,
// while a JPEG is scaled by its reader as it decodes.
QImage slotThumbnail(const p3tBuffer &payload, bool jpeg, QSize side) {
    if (payload.empty() || !payload.bytes())
        return {};
    if (!jpeg) {
        const QImage picture = wrapGIMPixels(payload);
        return picture.isNull() ? QImage() : picture.scaled(side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(payload.bytes()), qsizetype(payload.size));
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    QImageReader reader(&device);
    const QSize full = reader.size();
    if (full.isEmpty())
        return {};
    // Fitting can round a thin picture's short side to zero: 1000x2 into 64x64 gives 64x0, which
    // becomes 64x1 here.
    reader.setScaledSize(full.scaled(side, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    return reader.read();
}
