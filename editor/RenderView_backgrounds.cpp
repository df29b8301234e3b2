// The background commands of the main view: a theme's pictures come in pairs of one HD
// (1920x1080) and one SD (640x480) JPEG, browsed as one cycle SD, HD, next pair's SD, ...

#include "editor/RenderView.h"

#include "editor/themeEdit.h"
#include "panels/errorWindow.h"
#include "panels/platform.h"
#include "preview/render.h"
#include "theme/iterators.h"
#include "theme/plainFile.h"

#include <QFileInfo>
#include <QImage>
#include <QLabel>

#include <iterator>
#include <limits>
#include <string>
#include <utility>

// Which half of the pair at global_iterators.bgimage_iterator is on view; flag and cursor together
// are the position in the cycle. False, the SD half, comes first in a pair.
bool use_hd_for_background = false;

namespace {
const QSize hd_size(1920, 1080);
const QSize sd_size(640, 480);

const char dimensions_message[] =
    "One of the pictures has incorrect dimensions. HD picture must be 1920x1080 and SD picture must be 640x480";

// A chosen picture file: its bytes exactly as stored and the size they decode to (invalid
// when they do not decode). The size is taken from the same bytes that go into the theme.
struct pictureFile {
    bool readable = false;
    p3tJPEG bytes;
    QSize size;
};

pictureFile readPicture(const QString &path) {
    pictureFile picture;
    std::string error;
    picture.readable = readPlainFile(path.toStdString(), UINT32_MAX, true, picture.bytes, error);
    // fromRawData wraps the bytes without copying them, which holds because decoding ends within
    // this statement. A file that does not decode gets a size that matches neither hd_size nor
    // sd_size.
    if (picture.readable)
        picture.size = QImage::fromData(QByteArray::fromRawData(
                                            reinterpret_cast<const char *>(picture.bytes.bytes()),
                                            qsizetype(picture.bytes.size)))
                           .size();
    return picture;
}
}  // namespace

void RenderView::selectBGImage() {
    // Cleared first, so that a missing cursor or an empty half does not leave the previous picture
    // behind. Repainting is left to the callers, which set the cursor and the flag beforehand.
    background_image = QImage();
    const p3tBGImagePosition &cursor = global_iterators.bgimage_iterator;
    if (!cursor)
        return;
    const bool hd = use_hd_for_background;
    if (definition_text)
        definition_text->setText(hd ? QStringLiteral("HD") : QStringLiteral("SD"));
    const p3tJPEG &picture = hd ? (*cursor)->hd : (*cursor)->sd;
    if (!picture.empty())
        background_image = QImage::fromData(picture.bytes(), int(picture.size));
}

void RenderView::nextBGImage() {
    p3tBGImagePosition &cursor = global_iterators.bgimage_iterator;
    if (!cursor)
        return;
    // The flag flips first, and its new value tells whether the step leaves the pair. With pairs A
    // and B the steps run SD A, HD A, SD B, HD B and back to SD A.
    use_hd_for_background = !use_hd_for_background;
    if (!use_hd_for_background) {
        auto next = std::next(*cursor);
        cursor = next == theme.bgimagetable.bgimages.end() ? theme.bgimagetable.bgimages.begin() : next;
    }
    selectBGImage();
    update();
}

void RenderView::previousBGImage() {
    p3tBGImagePosition &cursor = global_iterators.bgimage_iterator;
    if (!cursor)
        return;
    // Going back, the pair changes on arriving at an HD half: with pairs A and B, SD A leads to HD
    // B, and HD B to SD B with the cursor unmoved.
    use_hd_for_background = !use_hd_for_background;
    if (use_hd_for_background) {
        auto &pairs = theme.bgimagetable.bgimages;
        cursor = *cursor == pairs.begin() ? std::prev(pairs.end()) : std::prev(*cursor);
    }
    selectBGImage();
    update();
}

void RenderView::removeBGImage() {
    p3tBGImagePosition &cursor = global_iterators.bgimage_iterator;
    if (!cursor)
        return;
    auto &pairs = theme.bgimagetable.bgimages;
    {
        editStep edit(*this, tr("Remove Background"));
        // Both halves go, whichever is on view. The cursor still refers to the removed pair after
        // this, so it is replaced below before selectBGImage() reads through it.
        edit->erase(pairs, *cursor);
    }
    // Browsing restarts at the first pair's SD half: removing B from A, B, C shows SD A.
    use_hd_for_background = false;
    if (pairs.empty())
        cursor.reset();
    else
        cursor = pairs.begin();
    selectBGImage();
    update();
}

void RenderView::addBGImage() {
    const QStringList paths =
        platform().openFiles(this, QStringLiteral("jpg"), tr("Choose Background Pictures (HD and SD)"));
    // An empty choice ends here silently; passed on, it would bring up the message that asks for
    // two files.
    if (!paths.isEmpty())
        addBGImageFiles(paths);
}

void RenderView::addBGImageFiles(const QStringList &paths) {
    if (paths.size() != 2) {
        error_window->setText(QStringLiteral("Please select 2 JPG files to load"));
        return;
    }

    // Both files are checked before the theme changes, so a message leaves everything as it was.
    p3tBGImageElement pair;
    // With exactly two paths and each size accepted once, reaching the end of the loop means that
    // both halves are filled, in whichever order the files came.
    bool have_hd = false;
    bool have_sd = false;
    for (const QString &path : paths) {
        pictureFile picture = readPicture(path);
        if (!picture.readable) {
            error_window->setText(QStringLiteral("Could not read the picture file %1").arg(QFileInfo(path).fileName()));
            return;
        }
        if (picture.size == hd_size) {
            if (have_hd) {
                error_window->setText(QStringLiteral("You cannot select 2 HD pictures"));
                return;
            }
            pair.hd = std::move(picture.bytes);
            have_hd = true;
        } else if (picture.size == sd_size) {
            if (have_sd) {
                error_window->setText(QStringLiteral("You cannot select 2 SD pictures"));
                return;
            }
            pair.sd = std::move(picture.bytes);
            have_sd = true;
        } else {
            // A file that was read but does not decode ends here too.
            error_window->setText(QString::fromLatin1(dimensions_message));
            return;
        }
    }

    {
        editStep edit(*this, tr("Add Background"));
        // The cursor goes to the new pair while use_hd_for_background stays as it was, so a user
        // who was viewing an HD half sees the new HD picture.
        global_iterators.bgimage_iterator = edit->append(theme.bgimagetable.bgimages, std::move(pair));
    }
    selectBGImage();
    update();
}
