/*
 * Prepares pixels for the GPU: it premultiplies a bitmap by its alpha, derives smaller levels from
 * it, and keeps a queue of pages to upload. Premultiplying comes first, so that averaging does not
 * bleed the colour of transparent pixels into their neighbours.
 */
#include "runtime/display/TexturePage.hpp"

#include <algorithm>
#include <deque>

namespace rt {
namespace {

constexpr int MIPMAP_LEVELS = 2;
// Two channels fit one word with room to spare, so they are worked on in pairs.
constexpr std::uint32_t RED_BLUE = 0x00FF00FF;

// Weak, so that waiting here does not keep an unused page alive.
std::deque<std::weak_ptr<TexturePage>> uploads;

/// Returns whether every pixel is opaque.
bool premultiply(Bitmap& bitmap) {
    bool opaque = true;
    for (std::uint32_t& pixel : bitmap.pixels()) {
        const std::uint32_t alpha = pixel >> 24;
        if (alpha == 0xFF)
            continue;
        opaque = false;
        const auto scaled = [alpha](std::uint32_t pair) {
            // Divides by 255 with rounding, for two channels at once: 255 at alpha 128 gives 32640
            // + 128 = 32768, then (32768 + 128) >> 8 = 128. Neither channel overflows its 16 bits.
            pair = pair * alpha + 0x00800080;
            return (pair + (pair >> 8 & RED_BLUE)) >> 8 & RED_BLUE;
        };
        pixel = alpha << 24 | scaled(pixel & RED_BLUE) | scaled(pixel >> 8 & 0xFF) << 8;
    }
    return opaque;
}

Bitmap halved(const Bitmap& full) {
    Bitmap half(full.width() / 2, full.height() / 2);
    std::uint32_t* out = half.pixels().data();
    for (int y = 0; y < half.height(); ++y) {
        // Counted from the full width, so an odd last column is skipped, like an odd last row: 5
        // by 3 becomes 2 by 1.
        const std::uint32_t* upper = full.pixels().data() + 2 * y * full.width();
        const std::uint32_t* lower = upper + full.width();
        for (const std::uint32_t* end = out + half.width(); out != end; upper += 2, lower += 2) {
            const auto mean = [=](int shift) {
                const std::uint32_t sum = (upper[0] >> shift & RED_BLUE) + (upper[1] >> shift & RED_BLUE) +
                                          (lower[0] >> shift & RED_BLUE) + (lower[1] >> shift & RED_BLUE);
                // Adding 2 rounds the mean: 10, 11, 12 and 14 give 49 >> 2 = 12.
                return ((sum + 0x00020002) >> 2 & RED_BLUE) << shift;
            };
            *out++ = mean(0) | mean(8);
        }
    }
    return half;
}

} // namespace

TexturePage::TexturePage(Bitmap bitmap, bool mipmaps)
    : mWidth(bitmap.width()), mHeight(bitmap.height()), mOpaque(premultiply(bitmap)) {
    mLevels.push_back(std::move(bitmap));
    // Stops before a side would reach zero: a page 300 by 3 gets one smaller level, not two.
    for (int level = 1; mipmaps && level <= MIPMAP_LEVELS && std::min(mWidth, mHeight) >> level > 0; ++level)
        mLevels.push_back(halved(mLevels.back()));
    mHasMipmaps = mLevels.size() > 1;
}

void TexturePage::uploadSoon(const std::shared_ptr<TexturePage>& page) {
    uploads.push_back(page);
}

std::shared_ptr<TexturePage> TexturePage::takeNextUpload() {
    std::shared_ptr<TexturePage> page;
    // The pop also follows a successful lock, so the page returned leaves the queue. Pages already
    // destroyed are skipped, and null means that none is left.
    for (; !page && !uploads.empty(); uploads.pop_front())
        page = uploads.front().lock();
    return page;
}

} // namespace rt
