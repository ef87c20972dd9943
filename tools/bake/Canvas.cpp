/*
 * Wraps a cairo image surface and its context, and turns the finished drawing into an Image. Cairo
 * stores colours multiplied by alpha, so each pixel is divided back on the way out.
 */
#include "bake/Canvas.hpp"

#include <cstring>

namespace bake {
namespace {

// Adding half of alpha rounds to the nearest value: 64 at alpha 128 gives (16320 + 64) / 128 =
// 128.
Pixel unpremultiplied(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24U;
    if (alpha == 0) {
        return {};
    }
    const auto channel = [&](unsigned shift) {
        return static_cast<std::uint8_t>((((argb >> shift) & 0xFFU) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

} // namespace

Canvas::Canvas(int width, int height)
    : mSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), &cairo_surface_destroy),
      mContext(cairo_create(mSurface.get()), &cairo_destroy) {}

Image Canvas::toImage() const {
    cairo_surface_flush(mSurface.get());
    Image image(cairo_image_surface_get_width(mSurface.get()), cairo_image_surface_get_height(mSurface.get()));
    // Rows of 32-bit pixels are never padded.
    const unsigned char* next = cairo_image_surface_get_data(mSurface.get());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            std::uint32_t argb = 0;
            // Copies a whole word in native byte order, as the shifts expect.
            std::memcpy(&argb, next, sizeof argb);
            next += sizeof argb;
            image.at(x, y) = unpremultiplied(argb);
        }
    }
    return image;
}

} // namespace bake
