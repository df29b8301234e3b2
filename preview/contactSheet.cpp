// SPDX-License-Identifier: MIT
#include "preview/contactSheet.h"

#include "media/folderImport.h"
#include "media/tools.h"
#include "preview/slotThumbnail.h"
#include "preview/xmb.h"
#include "theme/slots.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QString>

#include <algorithm>

namespace {
// Paints a theme's slots as a grid of labelled thumbnails, ten to a row, under one heading per
// group. groupsOf first lists the slots as names with pointers to their picture data;
// drawContactSheet adds up the height that the groups need, returns an empty sheet if that is too
// much, and then paints group by group while recording a cell for each entry. The height sum and
// the painting loop use the same row formula, so a change to one must be made in the other.
constexpr int columns = 10;
constexpr int margin = 12;
constexpr int gap = 8;
constexpr int label_height = 26;
constexpr int heading_height = 22;
constexpr int cell_width = contact_sheet_side + gap;
constexpr int cell_height = contact_sheet_side + label_height + gap;
const QColor sheet_colour(48, 48, 48);
const QColor well_colour(72, 72, 72);
const QColor text_colour(230, 230, 230);
const QColor empty_text_colour(140, 140, 140);

// The payload is borrowed, not copied, so the theme must stay unchanged while the entries are in
// use. Null marks a slot without an element; jpeg tells a background picture from a GIM.
struct sheetEntry {
    std::string name;
    const p3tBuffer *payload = nullptr;
    bool jpeg = false;
};

struct sheetGroup {
    std::string title;
    std::vector<sheetEntry> entries;
};

std::vector<sheetGroup> groupsOf(p3tTheme &theme) {
    std::vector<sheetGroup> groups;
    const xmbBinding binding(theme);
    const auto iconOf = [](const p3tIconPosition *cursor) { return cursor && *cursor ? &(**cursor)->src : nullptr; };
    for (const horizontalIcon &row : binding.layout) {
        // The reference is good only until the next emplace_back, which may move the groups, so
        // each group is completed before another is added.
        sheetGroup &group = groups.emplace_back();
        group.title = "Category " + row.id;
        group.entries.push_back({row.id, iconOf(row.icon_iterator)});
        for (const verticalIcon &item : row.vertical_icons)
            group.entries.push_back({item.id, iconOf(item.icon_iterator)});
    }
    sheetGroup &pointers = groups.emplace_back();
    pointers.title = "Pointers";
    for (std::string_view id : pointer_slot_table) {
        const p3tPointerPosition at = theme.findPointerIcon(std::string(id));
        pointers.entries.push_back({std::string(id), at ? &(*at)->src : nullptr});
    }
    sheetGroup &pictures = groups.emplace_back();
    pictures.title = "Information pictures";
    // These payloads, like those of the backgrounds, are never null even when there is no picture;
    // such a slot is found empty only when drawing yields a null image.
    pictures.entries.push_back({"authoricon", &theme.infotable.info.authoricon});
    pictures.entries.push_back({"icon", &theme.infotable.info.icon});
    pictures.entries.push_back({"notification", &theme.notification});
    sheetGroup &backgrounds = groups.emplace_back();
    backgrounds.title = "Backgrounds";
    // Pairs are numbered from 1 in table order, and each gives two neighbouring cells, HD before
    // SD, so a row of the sheet holds five pairs.
    int pair = 0;
    for (const p3tBGImageElement &element : theme.bgimagetable.bgimages) {
        ++pair;
        for (const bool hd : {true, false}) {
            const folderSlot named{folderSlot::slotKind::background, {}, -1, pair, hd};
            backgrounds.entries.push_back({named.name(), hd ? &element.hd : &element.sd, true});
        }
    }
    return groups;
}

// A slot name breaks at its underscores when it is longer than the cell.
QString breakable(const std::string &name) {
    QString text = QString::fromStdString(name);
    text.replace(QLatin1Char('_'), QStringLiteral("_\u200b"));
    return text;
}
}  // namespace

contactSheet drawContactSheet(p3tTheme &theme) {
    const std::vector<sheetGroup> groups = groupsOf(theme);
    int height = margin;
    // Rows are rounded up: 11 entries give (11 + 9) / 10 = 2 rows, so 22 + 2 * 162 = 346 pixels
    // with the heading. A group without entries still takes one row.
    for (const sheetGroup &group : groups)
        height += heading_height +
                  cell_height * int((std::max<std::size_t>(group.entries.size(), 1) + columns - 1) / columns);
    // The last row already ends in a gap, so only the rest of the margin is added; the width drops
    // the last column's gap likewise.
    height += margin - gap;
    const int width = 2 * margin + columns * cell_width - gap;

    contactSheet sheet;
    // A theme of very many background pairs would need a picture taller than a painter
    // draws on.
    if (height > contact_sheet_tallest)
        return sheet;
    sheet.image = QImage(width, height, QImage::Format_RGBA8888);
    if (sheet.image.isNull())
        return sheet;
    sheet.image.fill(sheet_colour);
    QPainter painter(&sheet.image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    QFont heading = font;
    heading.setBold(true);
    heading.setPixelSize(13);

    int top = margin;
    for (const sheetGroup &group : groups) {
        painter.setFont(heading);
        painter.setPen(text_colour);
        painter.drawText(QRect(margin, top, width - 2 * margin, heading_height), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromStdString(group.title));
        painter.setFont(font);
        top += heading_height;
        for (std::size_t i = 0; i < group.entries.size(); ++i) {
            const sheetEntry &entry = group.entries[i];
            // Entry 13, for example, falls in column 3 of the second row: left is 12 + 3 * 136 =
            // 420 and cell_top is top + 162.
            const int left = margin + int(i % columns) * cell_width;
            const int cell_top = top + int(i / columns) * cell_height;
            const QRect square(left, cell_top, contact_sheet_side, contact_sheet_side);
            painter.fillRect(square, well_colour);
            contactSheetCell cell;
            cell.name = entry.name;
            if (entry.payload) {
                // A small picture is shown at its own size, never blurred by enlarging.
                const QSizeF own = entry.jpeg ? QSizeF() : getGIMSize(*entry.payload);
                // A JPEG has an empty size here and so goes to slotThumbnail, as does a GIM larger
                // than the square in either direction; one of exactly 128 by 128 still fits.
                const bool fits = !own.isEmpty() && own.width() <= square.width() && own.height() <= square.height();
                const QImage picture =
                    fits ? wrapGIMPixels(*entry.payload) : slotThumbnail(*entry.payload, entry.jpeg, square.size());
                if (!picture.isNull()) {
                    cell.filled = true;
                    cell.picture = QRect(QPoint(0, 0), picture.size());
                    // A picture 64 pixels wide starts 32 pixels inside the square. The rectangle
                    // is kept in sheet coordinates, so callers can find the picture again.
                    cell.picture.moveCenter(square.center());
                    painter.drawImage(cell.picture.topLeft(), picture);
                }
            }
            painter.setPen(cell.filled ? text_colour : empty_text_colour);
            // The label is wider than the square by half a gap on either side, so neighbouring
            // labels meet without overlapping. Only the drawn text has the added break points;
            // cell.name stays plain.
            painter.drawText(QRect(left - gap / 2, cell_top + contact_sheet_side + 2, cell_width, label_height),
                             Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, breakable(entry.name));
            // Empty slots are recorded as well, so cells follows the order of the groups and their
            // entries without holes.
            sheet.cells.push_back(std::move(cell));
        }
        top += cell_height * int((std::max<std::size_t>(group.entries.size(), 1) + columns - 1) / columns);
    }
    return sheet;
}
