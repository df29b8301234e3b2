// SPDX-License-Identifier: MIT
// Copy and Paste of the selected slot's picture.

#include "editor/themeEditor.h"

#include "editor/session.h"
#include "media/tools.h"
#include "panels/iconView.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QUrl>

#include <algorithm>

namespace {
// The icon cursor of the slot (the category itself for item -1), null when there is none.
p3tIconPosition *slotCursor(int c, int item) {
    // A focus outside the table gives null here, so callers may pass the focused indices
    // unchecked.
    if (c < 0 || c >= int(horizontal_icons.size()))
        return nullptr;
    horizontalIcon &row = horizontal_icons[std::size_t(c)];
    if (item >= int(row.vertical_icons.size()))
        return nullptr;
    return item < 0 ? row.icon_iterator : row.vertical_icons[std::size_t(item)].icon_iterator;
}

// Neither index is checked: copySlot calls this only once slotCursor has accepted the same pair
// and given a picture.
QString slotId(int c, int item) {
    const horizontalIcon &row = horizontal_icons[std::size_t(c)];
    return QString::fromStdString(item < 0 ? row.id : row.vertical_icons[std::size_t(item)].id);
}
}  // namespace

void themeEditor::copySlot() {
    const p3tIconPosition *cursor = slotCursor(focusedCategory(), focusedItem());
    // Null is met at two levels: no such slot, or a slot whose cursor stands on no icon. Both
    // leave a null image, as a failed conversion does, and end in the message below.
    const QImage picture = cursor && *cursor ? createImageFromGIM((**cursor)->src) : QImage();
    if (picture.isNull()) {
        emit statusMessage(tr("The selected slot has no picture to copy."));
        return;
    }
    QGuiApplication::clipboard()->setImage(picture);
    emit statusMessage(tr("Copied the picture of %1.").arg(slotId(focusedCategory(), focusedItem())));
}

void themeEditor::pasteSlot() {
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    // Exactly one local file counts; several files or a web address pass only if the clipboard
    // also holds an image.
    const bool file = mime && mime->urls().size() == 1 && mime->urls().first().isLocalFile();
    if (!mime || (!mime->hasImage() && !file)) {
        emit statusMessage(tr("The clipboard holds no picture to paste: copy a picture, or a picture file, first."));
        return;
    }
    const int c = focusedCategory(), item = focusedItem();
    // Item -1, the category itself, goes as true with index 0; item 3 goes as false with index 3.
    alterOneIcon(item < 0, c, std::max(0, item), [mime](iconView &well) { well.paste(mime); });
    emit hoverTextChanged(describeSlot(c, item));
}
