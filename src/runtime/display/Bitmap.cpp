/*
 * Stores pixels and paints on them. Both drawing calls go through paintArea, which clips the area
 * to the bitmap and asks a callback for the paint at each pixel's centre. Mixing is done on
 * premultiplied doubles, and toPixel divides the alpha out again before a pixel is stored.
 */
#include "runtime/display/Bitmap.hpp"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace rt {
namespace {

/// Faulting an atlas's memory in by small pages takes longer than decoding it, so this asks for huge ones.
std::vector<std::uint32_t> makePixels(std::size_t count, std::uint32_t fill) {
    constexpr std::size_t HUGE_PAGE_BYTES = 2 << 20;
    std::vector<std::uint32_t> pixels;
    // Reserving leaves the elements unwritten, so the advice is given before assign first touches
    // them.
    pixels.reserve(count);
    void* start = pixels.data();
    std::size_t bytes = count * sizeof(std::uint32_t);
    // Moves the start up to the next huge page boundary and shrinks the byte count to match. It
    // gives null when no whole huge page fits, and the memory is then used as it is.
    if (std::align(HUGE_PAGE_BYTES, HUGE_PAGE_BYTES, start, bytes))
        ::madvise(start, bytes, MADV_HUGEPAGE);
    pixels.assign(count, fill);
    return pixels;
}

/// Alpha, red, green and blue from 0 to 1, the colours premultiplied: the form in which pixels can be mixed.
using Paint = std::array<double, 4>;

Paint toPaint(std::uint32_t argb) {
    const double alpha = (argb >> 24) / 255.0;
    const auto channel = [&](int shift) { return (argb >> shift & 0xFF) / 255.0 * alpha; };
    return {alpha, channel(16), channel(8), channel(0)};
}

std::uint32_t toPixel(const Paint& paint) {
    const auto byte = [](double value) { return static_cast<std::uint32_t>(std::lround(std::min(value, 1.0) * 255)); };
    const double alpha = paint[0];
    // An alpha that rounds to 0 is stored as plain 0, which also avoids dividing by zero below.
    if (byte(alpha) == 0)
        return 0;
    return byte(alpha) << 24 | byte(paint[1] / alpha) << 16 | byte(paint[2] / alpha) << 8 | byte(paint[3] / alpha);
}

void addScaled(Paint& sum, const Paint& paint, double weight) {
    for (std::size_t i = 0; i < sum.size(); ++i)
        sum[i] += paint[i] * weight;
}

std::uint32_t blended(std::uint32_t below, const Paint& above, Blend blend) {
    // Normal adds the paint to what remains of the pixel below. Erase starts from nothing, so only
    // that remainder is left: a source alpha of 0.25 keeps three quarters of the alpha below.
    Paint result = blend == Blend::Normal ? above : Paint{};
    // Summed weights can push alpha slightly past 1, and the remainder must not turn negative.
    addScaled(result, toPaint(below), std::max(0.0, 1 - above[0]));
    return toPixel(result);
}

/// The mean of the source over a window. One of a pixel's size interpolates; a larger one averages.
Paint average(const Bitmap& source, Point centre, Point size) {
    const Rect whole{0, 0, static_cast<double>(source.width()), static_cast<double>(source.height())};
    // Clipping first means that the weights add up to 1 at the borders too, so edges do not fade.
    const Rect window = whole.intersection({centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y});
    Paint sum{};
    if (window.isEmpty())
        return sum;
    // The clipped window has no negative coordinates, so the cast rounds down to the first pixel
    // touched.
    for (int y = static_cast<int>(window.y); y < window.bottom(); ++y) {
        for (int x = static_cast<int>(window.x); x < window.right(); ++x) {
            const Rect part = window.intersection({static_cast<double>(x), static_cast<double>(y), 1, 1});
            // A pixel weighs as much as its share of the window: one from x = 0.75 to 1.75 takes a
            // quarter from pixel 0 and three quarters from pixel 1.
            addScaled(sum, toPaint(source.pixel(x, y)), part.width * part.height / (window.width * window.height));
        }
    }
    return sum;
}

/// Blends `paintAt(centre of the pixel)` into each pixel that the area touches.
template <class PaintAt>
void paintArea(Bitmap& bitmap, const Rect& area, Blend blend, PaintAt paintAt) {
    const Rect inside =
        area.intersection({0, 0, static_cast<double>(bitmap.width()), static_cast<double>(bitmap.height())});
    if (inside.isEmpty())
        return;
    // Partly covered pixels are visited as well: from 1.5 to 3.2 means rows 1, 2 and 3.
    for (int y = static_cast<int>(inside.y); y < inside.bottom(); ++y)
        for (int x = static_cast<int>(inside.x); x < inside.right(); ++x)
            bitmap.setPixel(x, y, blended(bitmap.pixel(x, y), paintAt(Point{x + 0.5, y + 0.5}), blend));
}

} // namespace

// The sides are initialised before the pixels, in the order of their declaration, so the count
// uses the clamped values.
Bitmap::Bitmap(int width, int height, std::uint32_t fill)
    : mWidth(std::clamp(width, 0, MAX_SIDE)), mHeight(std::clamp(height, 0, MAX_SIDE)),
      mPixels(makePixels(static_cast<std::size_t>(mWidth) * mHeight, fill)) {}

std::uint32_t Bitmap::pixel(int x, int y) const {
    return x >= 0 && x < mWidth && y >= 0 && y < mHeight ? mPixels[y * mWidth + x] : 0;
}

void Bitmap::setPixel(int x, int y, std::uint32_t argb) {
    if (x >= 0 && x < mWidth && y >= 0 && y < mHeight)
        mPixels[y * mWidth + x] = argb;
}

void Bitmap::draw(const Bitmap& source, const Rect& area, Blend blend) {
    if (area.isEmpty())
        return;
    // Source pixels per destination pixel.
    const Point step{source.width() / area.width, source.height() / area.height};
    // Shrinking 400 pixels to 100 averages windows 4 wide, so no source pixel is skipped.
    // Enlarging keeps the window at 1, which blends neighbours.
    const Point window{std::max(step.x, 1.0), std::max(step.y, 1.0)};
    // The source is read while this bitmap is written, so it must be a different one.
    paintArea(*this, area, blend, [&](Point at) {
        return average(source, {(at.x - area.x) * step.x, (at.y - area.y) * step.y}, window);
    });
}

void Bitmap::fillRoundRect(const Rect& area, double radius, std::uint32_t argb) {
    // A 20 by 10 area limits the radius to 5, where the short sides become half circles.
    radius = std::min({radius, area.width / 2, area.height / 2});
    paintArea(*this, area, Blend::Normal, [&](Point at) {
        // How far the point lies beyond the area shrunk by the radius on every side; negative
        // within it.
        const double dx = std::abs(at.x - area.centre().x) - area.width / 2 + radius;
        const double dy = std::abs(at.y - area.centre().y) - area.height / 2 + radius;
        // Signed distance to the outline, negative inside. Only in a corner, where both parts are
        // positive, is it measured round.
        const double outside = (dx > 0 && dy > 0 ? std::hypot(dx, dy) : std::max(dx, dy)) - radius;
        Paint paint{};
        // Turns distance into coverage for a smooth edge: a centre on the outline gets half, one
        // half a pixel inside gets all.
        addScaled(paint, toPaint(argb), std::clamp(0.5 - outside, 0.0, 1.0));
        return paint;
    });
}

} // namespace rt
