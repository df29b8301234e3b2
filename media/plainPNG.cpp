// SPDX-License-Identifier: MIT
#include "media/plainPNG.h"

#include "media/tools.h"
#include "theme/gim.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace {

struct memoryStream {
    const std::uint8_t *at;
    std::size_t left;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t count) {
    auto *stream = static_cast<memoryStream *>(png_get_io_ptr(png));
    if (count > stream->left)
        png_error(png, "the file is cut short");
    std::memcpy(out, stream->at, count);
    stream->at += count;
    stream->left -= count;
}

// The general reading words the file's faults; here they only send the file there.
void quiet(png_structp, png_const_charp) {}

// libpng reports an error by a long jump back into the function that set it up: the two
// functions below hold nothing that such a jump would skip the destruction of.

// Reads the header and says whether the rows can go into a GIM as they are decoded.
bool readPlainHeader(png_structp png, png_infop info, memoryStream *stream) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_read_fn(png, stream, readFromMemory);
    png_read_info(png, info);
    const int type = png_get_color_type(png, info);
    if (png_get_bit_depth(png, info) != 8 || (type != PNG_COLOR_TYPE_RGB && type != PNG_COLOR_TYPE_RGB_ALPHA))
        return false;
    // Each of these makes Qt's reader convert the colours, or adds alpha to some pixels. An
    // sRGB chunk stands for its own gamma and chromaticities, which libpng then reports.
    if (png_get_valid(png, info, PNG_INFO_tRNS | PNG_INFO_iCCP) ||
        (!png_get_valid(png, info, PNG_INFO_sRGB) && png_get_valid(png, info, PNG_INFO_gAMA | PNG_INFO_cHRM)))
        return false;
    if (type == PNG_COLOR_TYPE_RGB)
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return png_get_rowbytes(png, info) == std::size_t(png_get_image_width(png, info)) * 4;
}

// Decodes the rows, then reads what follows them to the end, as Qt's reader does.
bool readPlainRows(png_structp png, png_infop info, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_image(png, rows);
    png_read_end(png, info);
    return true;
}

}  // namespace

std::optional<plainPNG> decodePlainPNG(const std::uint8_t *bytes, std::size_t count, QSize largest) {
    constexpr std::size_t signature = 8;
    if (count < signature || png_sig_cmp(bytes, 0, signature) != 0)
        return std::nullopt;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, quiet, quiet);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return std::nullopt;
    }
    // Nothing larger than a GIM can be is decoded, whatever the header says.
    png_set_user_limits(png, gim_largest_side, gim_largest_side);
    memoryStream stream{bytes, count};
    std::optional<plainPNG> made;
    if (readPlainHeader(png, info, &stream)) {
        const int width = int(png_get_image_width(png, info));
        const int height = int(png_get_image_height(png, info));
        plainPNG picture;
        picture.size = QSize(width, height);
        picture.opaque = png_get_color_type(png, info) == PNG_COLOR_TYPE_RGB;
        if (width <= largest.width() && height <= largest.height())
            picture.gim = blankGIM(width, height);
        if (!picture.gim.empty()) {
            std::vector<png_bytep> rows(static_cast<std::size_t>(height));
            for (int r = 0; r < height; ++r)
                rows[std::size_t(r)] =
                    picture.gim.bytes() + gimHeaderSize + gimStride(std::uint64_t(width)) * std::uint64_t(r);
            if (readPlainRows(png, info, rows.data()))
                made = std::move(picture);
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return made;
}
