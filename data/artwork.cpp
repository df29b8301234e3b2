// SPDX-License-Identifier: MIT
// Draws the pictures that the project installs: the program's icon at the sizes of the
// icon theme, and the sample theme's folder (every icon, the pointers, the notification,
// the author and theme icons, two background pairs and theme.json), which `p3t build`
// turns into the sample theme. Everything is drawn from shapes and text, so the result
// depends on this file and the fonts only.
//
//   p3t_artwork icons ICON.svg FOLDER   FOLDER/<size>x<size>/apps/<name>.png for each size
//   p3t_artwork sample FOLDER           the sample theme's folder

#include "theme/slots.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSaveFile>
#include <QSvgRenderer>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string_view>

namespace {

// Draws each picture in memory with QPainter and saves it. main chooses between renderIcons, which
// renders one SVG at several sizes, and writeSample, which draws the sample's pictures, collects a
// manifest entry for each and writes theme.json last, so that a failed picture stops the run
// before the manifest. The drawing code is tied to the slot tables by index and by id, so a change
// of order or name there needs a matching change here. fail prints one line and returns 1, which
// the commands pass on as the exit status.
int fail(const QString &message) {
    std::fprintf(stderr, "p3t_artwork: %s\n", message.toLocal8Bit().constData());
    return 1;
}

// QSaveFile replaces the target only at commit, so a failure leaves an older file as it was. The
// failure is printed here, so callers just return 1. A quality of -1 leaves the choice to Qt.
bool savePicture(const QImage &image, const QString &path, const char *format, int quality = -1) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, format, quality) || !file.commit()) {
        fail(path + ": cannot be written");
        return false;
    }
    return true;
}

int renderIcons(const QString &svg, const QString &folder) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return fail(svg + ": not a picture this program can draw");
    // completeBaseName drops only the last suffix, so dots in the name survive: "a.b.svg" gives
    // "a.b.png".
    const QString name = QFileInfo(svg).completeBaseName() + ".png";
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        // Each size is rendered afresh from the vector picture, not scaled from a larger one,
        // which keeps the edges sharp.
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        // The painter must let go of the image before it is saved.
        painter.end();
        // arg replaces both %1 marks: size 48 gives "/48x48/apps".
        const QString place = folder + QStringLiteral("/%1x%1/apps").arg(size);
        if (!QDir().mkpath(place) || !savePicture(image, place + "/" + name, "PNG"))
            return 1;
    }
    return 0;
}

// The look of each category's icons, in menu order: its label and hue.
struct categoryArt {
    const char *label;
    // In degrees, as QColor::fromHsv takes it: 0 to 359.
    int hue;
};

// Indexed by a slot's category number, so the rows must keep the order of the slot table. If the
// count grew without a new row here, that row would have a null label.
const categoryArt menu[xmb_category_count] = {
    {"User", 200}, {"Settings", 30}, {"Photo", 120},   {"Music", 280}, {"Video", 0},
    {"Game", 220}, {"Network", 170}, {"Friends", 320}, {"TV", 50},     {"Media", 250},
};

// "icon_music_album_default" -> "music album": the words an item's icon shows.
QString wordsOf(std::string_view id) {
    // Drops the first five characters unchecked, so the id must begin with "icon_".
    QString words = QString::fromLatin1(id.data(), qsizetype(id.size())).mid(5);
    words.remove(QStringLiteral("_default"));
    words.remove(QStringLiteral("_setting"));
    // Comes last, because the endings removed above are matched with their underscores.
    words.replace('_', ' ');
    return words;
}

// Sized in pixels, not points, so that the text does not depend on the screen's resolution.
QFont fontOf(int pixels, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Writes `text` centred in `box`, on as many lines as it takes, shrinking it until it fits.
void drawFitted(QPainter &painter, const QRectF &box, const QString &text, int pixels, bool bold) {
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    // Tries one pixel less each time. The smallest font set is 9 pixels, and text that does not
    // fit even then is drawn at that size. A start of 8 or less would skip the loop and leave the
    // painter's font as it was.
    for (; pixels > 8; --pixels) {
        painter.setFont(fontOf(pixels, bold));
        if (box.contains(painter.boundingRect(box, flags, text)))
            break;
    }
    painter.drawText(box, flags, text);
}

QImage canvas(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    // The memory of a new QImage is not initialised, so without this the area around the shapes
    // would hold arbitrary pixels.
    image.fill(Qt::transparent);
    return image;
}

// A category icon: a glossy rounded tile with the category's mark and name.
QImage categoryIcon(const categoryArt &category, int index) {
    QImage image = canvas(128, 128);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor base = QColor::fromHsv(category.hue, 170, 230);
    // The gradient runs from 8 to 120, the top and bottom edges of the tile, so its whole range
    // falls inside the shape.
    QLinearGradient fill(0, 8, 0, 120);
    fill.setColorAt(0, base.lighter(135));
    fill.setColorAt(1, base.darker(160));
    painter.setPen(QPen(QColor(255, 255, 255, 200), 3));
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(8, 8, 112, 112), 24, 24);

    // A mark of its own for each category: a ring of dots numbered by its place.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 230));
    // Category 0 gets 3 dots and category 9 gets 12. At 12 the centres lie about 13.5 apart, so
    // dots 12 wide still do not touch; more categories would need smaller dots or a wider ring.
    const int dots = index + 3;
    for (int d = 0; d < dots; ++d) {
        // The quarter turn taken off puts the first dot at the top, at (64, 26). The lowest a dot
        // can reach is 84, just above the label's box at 86.
        const double angle = 2 * std::numbers::pi * d / dots - std::numbers::pi / 2;
        painter.drawEllipse(QPointF(64 + 26 * std::cos(angle), 52 + 26 * std::sin(angle)), 6, 6);
    }
    painter.setPen(Qt::white);
    drawFitted(painter, QRectF(12, 86, 104, 28), QString::fromLatin1(category.label), 20, true);
    return image;
}

// An item icon: a lighter tile in its category's hue with the item's words.
QImage itemIcon(const categoryArt &category, std::string_view id) {
    QImage image = canvas(128, 128);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor base = QColor::fromHsv(category.hue, 90, 245);
    painter.setPen(QPen(QColor::fromHsv(category.hue, 200, 150), 4));
    painter.setBrush(base);
    painter.drawRoundedRect(QRectF(14, 14, 100, 100), 18, 18);
    painter.setPen(QColor::fromHsv(category.hue, 230, 70));
    // The text box lies 6 pixels inside the tile on each side, which keeps the words clear of the
    // border.
    drawFitted(painter, QRectF(20, 20, 88, 88), wordsOf(id), 22, true);
    return image;
}

// The six pointers, in the slot table's order: an arrow, and a hand in four poses, and a
// pen, each with its hot spot.
const QPoint pointer_hot_spots[pointer_slot_count] = {{4, 4}, {4, 4}, {22, 6}, {30, 20}, {22, 4}, {6, 58}};

QPainterPath arrowPath() {
    QPainterPath path;
    // The tip is the hot spot {4, 4} given for the first two pointers, so moving it means changing
    // both entries.
    path.moveTo(4, 4);
    path.lineTo(4, 48);
    path.lineTo(16, 37);
    path.lineTo(25, 57);
    path.lineTo(33, 53);
    path.lineTo(24, 34);
    path.lineTo(40, 34);
    path.closeSubpath();
    return path;
}

// A hand: a palm with fingers; `raised` fingers stand up, the others are folded.
QPainterPath handPath(int raised) {
    QPainterPath path;
    path.addRoundedRect(QRectF(10, 26, 36, 32), 10, 10);
    for (int f = 0; f < 4; ++f) {
        // The fingers start at 12, 20.5, 29 and 37.5, each 7.5 wide. That leaves a gap of 1
        // between them, and the last ends at 45, within the palm's right edge at 46.
        const double x = 12 + f * 8.5;
        // Raised fingers start at 4, 9, 10 and 11, folded ones at 20.
        const double top = f < raised ? 4 + (f == 0 ? 0 : 4 + f) : 20;
        // The height is 34 less the top, so each finger ends at 34, which is 8 below the palm's
        // upper edge, and joins it without a gap.
        path.addRoundedRect(QRectF(x, top, 7.5, 34 - top), 3.5, 3.5);
    }
    path.addRoundedRect(QRectF(40, 30, 14, 8), 4, 4);  // the thumb
    // Merges the overlapping shapes into one outline; otherwise the pen would also draw the edges
    // that lie inside the hand.
    return path.simplified();
}

QImage pointerImage(std::string_view id) {
    QImage image = canvas(64, 64);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    const QString name = QString::fromLatin1(id.data(), qsizetype(id.size()));
    if (name == "pointer_arrow") {
        painter.drawPath(arrowPath());
    } else if (name == "pointer_click") {
        painter.drawPath(arrowPath());
        // Without a brush the ring leaves the arrow visible beneath it.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(40, 110, 230), 3));
        painter.drawEllipse(QPointF(44, 46), 11, 11);
    } else if (name == "pointer_hand") {
        painter.drawPath(handPath(4));
    } else if (name == "pointer_grab") {
        painter.drawPath(handPath(0));
    } else if (name == "pointer_finger") {
        painter.drawPath(handPath(1));
    } else {
        // Reached by any id not named above, so a new pointer slot without a branch of its own
        // would be drawn as this pen.
        QPainterPath pen;
        // The nib is the hot spot {6, 58} of the last pointer.
        pen.moveTo(6, 58);
        pen.lineTo(12, 42);
        pen.lineTo(46, 8);
        pen.lineTo(56, 18);
        pen.lineTo(22, 52);
        pen.closeSubpath();
        painter.setBrush(QColor(250, 210, 80));
        painter.drawPath(pen);
    }
    return image;
}

QImage notificationImage() {
    QImage image = canvas(64, 64);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 3));
    painter.setBrush(QColor(230, 140, 30));
    // The circle stands 4 from each side, so half of the 3-pixel pen fits outside it without being
    // cut off.
    painter.drawEllipse(QRectF(4, 4, 56, 56));
    painter.setPen(Qt::white);
    painter.setFont(fontOf(40, true));
    painter.drawText(QRectF(4, 4, 56, 56), Qt::AlignCenter, QStringLiteral("!"));
    return image;
}

QImage authorIcon() {
    QImage image = canvas(64, 64);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 90, 170));
    painter.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    painter.setBrush(QColor(235, 240, 255));
    painter.drawEllipse(QRectF(21, 10, 22, 22));
    // Qt counts these angles in sixteenths of a degree, so this is the upper half of the ellipse.
    // Its box reaches down to 74, past the 64-pixel canvas, but the half that is drawn ends at 54.
    painter.drawChord(QRectF(10, 34, 44, 40), 0, 180 * 16);
    return image;
}

// The backgrounds: a sky in two hues with soft waves across it.
QImage background(int width, int height, int hue) {
    // Needs no clearing and no alpha: the sky covers each pixel, and JPEG, in which the
    // backgrounds are saved, holds no transparency.
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor::fromHsv(hue, 200, 70));
    // The remainder keeps the hue below 360, as fromHsv requires: a hue of 330 would give 10 in
    // the next line.
    sky.setColorAt(0.6, QColor::fromHsv((hue + 20) % 360, 160, 160));
    sky.setColorAt(1, QColor::fromHsv((hue + 40) % 360, 120, 220));
    painter.fillRect(image.rect(), sky);
    painter.setPen(Qt::NoPen);
    for (int wave = 0; wave < 5; ++wave) {
        QPainterPath path;
        // The middle line of each wave lies lower than the last, from 45% to 85% of the height:
        // 486 to 918 at 1080.
        const double base = height * (0.45 + wave * 0.1);
        // Starts in the bottom left corner and closes through the bottom right one, so what gets
        // filled is the area below the curve.
        path.moveTo(0, height);
        // About 240 steps at any size: 8 pixels at a width of 1920, 2 at 640. Below 240 the
        // division gives 0, and the max keeps the loop moving. The curve reaches the right edge
        // exactly only when the width is a multiple of the step, as it is for the sizes used here.
        for (int x = 0; x <= width; x += std::max(1, width / 240)) {
            // Taken as a fraction of the width, so the waves have the same shape in the HD and the
            // SD picture.
            const double t = double(x) / width;
            const double phase = t * (1.2 + wave * 0.3) + wave * 0.17;
            path.lineTo(x, base + height * 0.05 * std::sin(2 * std::numbers::pi * phase));
        }
        path.lineTo(width, height);
        path.closeSubpath();
        // Opacity grows from 18 to 42 of 255. The areas overlap, so the picture gets lighter
        // towards the bottom.
        painter.setBrush(QColor(255, 255, 255, 18 + wave * 6));
        painter.drawPath(path);
    }
    QRadialGradient glow(width * 0.8, height * 0.2, height * 0.3);
    glow.setColorAt(0, QColor(255, 255, 255, 90));
    // Fully transparent at the rim. Beyond its radius the gradient repeats this last colour, so
    // filling the whole picture changes only the circle.
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillRect(image.rect(), glow);
    return image;
}

// The theme's own icon, as the console lists themes: its name over a small background.
QImage themeIcon() {
    QImage image = background(320, 176, 215).convertToFormat(QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::white);
    // 34 is only the starting size; drawFitted wraps the name or shrinks it to fit the box.
    drawFitted(painter, QRectF(16, 40, 288, 96), QStringLiteral("P3T Theme Studio Sample"), 34, true);
    return image;
}

int writeSample(const QString &folder) {
    if (!QDir().mkpath(folder))
        return fail(folder + ": cannot create the folder");
    auto png = [&folder](const QImage &image, const QString &name) {
        return savePicture(image, folder + "/" + name, "PNG");
    };

    QJsonArray icons;
    // The order list holds indexes into icon_slot_table, so the files and the manifest's entries
    // follow the menu and not the table.
    for (std::size_t index : icon_menu_order) {
        const iconSlot &slot = icon_slot_table[index];
        const categoryArt &category = menu[slot.category];
        const QString name = QString::fromLatin1(slot.id.data(), qsizetype(slot.id.size()));
        // A negative item marks the category's own icon. For that one, the category number also
        // sets the count of dots.
        const QImage picture = slot.item < 0 ? categoryIcon(category, slot.category) : itemIcon(category, slot.id);
        if (!png(picture, name + ".png"))
            return 1;
        // Added only once the picture is saved, and named by it alone, since theme.json lies in
        // the same folder.
        icons.append(QJsonObject{{"id", name}, {"src", name + ".png"}});
    }
    QJsonArray pointer_list;
    // One index serves the slot table and pointer_hot_spots, so the two must list the pointers in
    // the same order.
    for (std::size_t i = 0; i < pointer_slot_count; ++i) {
        const std::string_view id = pointer_slot_table[i];
        const QString name = QString::fromLatin1(id.data(), qsizetype(id.size()));
        if (!png(pointerImage(id), name + ".png"))
            return 1;
        pointer_list.append(QJsonObject{{"id", name},
                                        {"src", name + ".png"},
                                        {"base_x", pointer_hot_spots[i].x()},
                                        {"base_y", pointer_hot_spots[i].y()}});
    }
    if (!png(notificationImage(), "notification.png") || !png(authorIcon(), "authoricon.png") ||
        !png(themeIcon(), "icon.png"))
        return 1;

    QJsonArray backgrounds;
    // One hue for each pair; the loop's bound must match the number of hues.
    const int hues[] = {220, 280};
    for (int pair = 0; pair < 2; ++pair) {
        // Padded to two digits, so the first pair is "bg_hd01.jpg".
        const QString hd = QStringLiteral("bg_hd%1.jpg").arg(pair + 1, 2, 10, QLatin1Char('0'));
        const QString sd = QStringLiteral("bg_sd%1.jpg").arg(pair + 1, 2, 10, QLatin1Char('0'));
        // The SD picture is drawn anew at 4:3 instead of being scaled from the 16:9 one, so the
        // round glow is not squeezed.
        if (!savePicture(background(1920, 1080, hues[pair]), folder + "/" + hd, "JPG", 85) ||
            !savePicture(background(640, 480, hues[pair]), folder + "/" + sd, "JPG", 85))
            return 1;
        backgrounds.append(QJsonObject{{"hd", hd}, {"sd", sd}});
    }

    const QString name = QStringLiteral("P3T Theme Studio Sample");
    const QString author = QStringLiteral("P3T Theme Studio");
    // The time is a constant, not the clock's, so that repeated runs write the same manifest.
    const QJsonObject info{{"comment", QStringLiteral("A theme drawn by the project itself, to start from.")},
                           {"name", name},
                           {"author", author},
                           {"url", QString()},
                           {"version", QStringLiteral("1.0")},
                           {"mtime", QStringLiteral("2026-01-01T00:00:00")},
                           {"genre", QStringLiteral("sample")},
                           {"icon", QStringLiteral("icon.png")},
                           {"authoricon", QStringLiteral("authoricon.png")}};
    // Takes only the texts that differ by language; the author, version and genre are the same in
    // each entry.
    auto locale = [&](const char *code, const QString &comment, const QString &localName) {
        return QJsonObject{{"locale", QString::fromLatin1(code)},
                           {"comment", comment},
                           {"name", localName},
                           {"author", author},
                           {"url", QString()},
                           {"version", QStringLiteral("1.0")},
                           {"genre", QStringLiteral("sample")}};
    };
    const QJsonArray locales{
        locale("en", QStringLiteral("A theme drawn by the project itself, to start from."), name),
        locale("de", QStringLiteral("Ein Thema, vom Projekt selbst gezeichnet, als Ausgangspunkt."),
               QStringLiteral("P3T Theme Studio Beispiel")),
        locale("fr", QStringLiteral("Un thème dessiné par le projet lui-même, pour commencer."),
               QStringLiteral("Exemple de P3T Theme Studio"))};
    // QJsonObject keeps its keys sorted, so the file lists them alphabetically whatever the order
    // here. The arrays do keep their order.
    const QJsonObject manifest{{"manifest", 1},
                               {"info", info},
                               {"localizedinfo", locales},
                               {"icon", icons},
                               {"pointer", pointer_list},
                               {"notification", QJsonObject{{"src", QStringLiteral("notification.png")}}},
                               {"bgimage", backgrounds},
                               {"font", QJsonObject{{"selection", 0}}},
                               {"color", QJsonObject{{"selection", 0}}}};
    QSaveFile file(folder + "/theme.json");
    const QByteArray json = QJsonDocument(manifest).toJson(QJsonDocument::Indented);
    // A short write counts as a failure, and without the commit an older theme.json stays as it
    // was.
    if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size() || !file.commit())
        return fail(folder + "/theme.json: cannot be written");
    return 0;
}

}  // namespace

int main(int argc, char *argv[]) {
    // Drawing text needs the font database, not a screen: builds run without one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Must come after the variable is set, because the constructor picks the platform plugin. It
    // must also exist before any text is drawn.
    QGuiApplication application(argc, argv);
    // Qt has already taken out the options it handles itself, such as -platform, so the exact
    // counts below see the command's own words only.
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() == 4 && arguments.at(1) == "icons")
        return renderIcons(arguments.at(2), arguments.at(3));
    if (arguments.size() == 3 && arguments.at(1) == "sample")
        return writeSample(arguments.at(2));
    std::fputs("usage: p3t_artwork icons ICON.svg FOLDER | p3t_artwork sample FOLDER\n", stderr);
    // Tells a wrong command line from a failure while drawing or writing, which gives 1.
    return 2;
}
