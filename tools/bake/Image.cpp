/*
 * Holds pixels row by row and offers the steps that baking needs: finding the drawn part, cutting
 * it out, pasting it on a sheet and encoding the result as PNG.
 */
#include "bake/Image.hpp"

#include "bake/Files.hpp"

#include <png.h>

#include <algorithm>

namespace bake {

Image::Image(int width, int height)
    : mWidth(width), mHeight(height), mPixels(static_cast<std::size_t>(width * height)) {}

// The right and bottom edges are exclusive: ink in columns 10 to 19 with a margin of 4 gives left
// 6 and width 18.
Box Image::inkBounds(int margin) const {
    int left = mWidth;
    int top = mHeight;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < mHeight; ++y) {
        for (int x = 0; x < mWidth; ++x) {
            if (at(x, y).alpha != 0) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = y + 1;
            }
        }
    }
    // No ink was met. One pixel is returned so that a crop is never empty.
    if (right == 0) {
        return {0, 0, 1, 1};
    }
    left = std::max(0, left - margin);
    top = std::max(0, top - margin);
    return {left, top, std::min(mWidth, right + margin) - left, std::min(mHeight, bottom + margin) - top};
}

// The box must lie within the picture, as rows are copied without clipping.
Image Image::cropped(const Box& box) const {
    Image part(box.width, box.height);
    for (int y = 0; y < box.height; ++y) {
        std::copy_n(&at(box.x, box.y + y), box.width, &part.at(0, y));
    }
    return part;
}

// Repeats the edge pixels outward by `extrusion`, so the target needs that much room on every
// side.
void Image::paste(const Image& source, int x, int y, int extrusion) {
    for (int row = -extrusion; row < source.mHeight + extrusion; ++row) {
        for (int column = -extrusion; column < source.mWidth + extrusion; ++column) {
            at(x + column, y + row) =
                source.at(std::clamp(column, 0, source.mWidth - 1), std::clamp(row, 0, source.mHeight - 1));
        }
    }
}

std::string Image::toPng() const {
    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    header.width = static_cast<png_uint_32>(mWidth);
    header.height = static_cast<png_uint_32>(mHeight);
    header.format = PNG_FORMAT_RGBA;
    // Unfiltered rows make a larger file, but one that both bakes and loads faster.
    header.flags = PNG_IMAGE_FLAG_FAST;

    // An upper bound; the write puts the true length in `size`, and the rest is cut off.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    std::string bytes(size, '\0');
    if (png_image_write_to_memory(&header, bytes.data(), &size, 0, mPixels.data(), 0, nullptr) == 0) {
        throw Error(std::string("cannot encode a picture: ") + header.message);
    }
    bytes.resize(size);
    return bytes;
}

} // namespace bake
