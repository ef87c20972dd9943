/*
 * Draws the plain skins into bitmaps and wraps them as textures; outlinedSquare() is the base of
 * both kinds.
 */
#include "runtime/ui/Skin.hpp"

#include "runtime/display/Image.hpp"
#include "runtime/ui/Scale9Image.hpp"

namespace rt::ui {

namespace {

constexpr double PIXELS_PER_UNIT = 2;
constexpr double OUTLINE = 3;
constexpr std::uint32_t OPAQUE = 0xFF000000;

void paint(Bitmap& bitmap, double inset, double radius, Color color) {
    const double margin = inset * PIXELS_PER_UNIT;
    const double side = bitmap.width() - 2 * margin;
    bitmap.fillRoundRect({margin, margin, side, side}, std::max(0.0, radius) * PIXELS_PER_UNIT, OPAQUE | color);
}

Bitmap outlinedSquare(double side, Color color, double radius) {
    const int pixels = static_cast<int>(side * PIXELS_PER_UNIT);
    Bitmap bitmap(pixels, pixels);
    paint(bitmap, 0, radius, PLAIN_DARK);
    // What still shows of the dark square is the outline. The radius shrinks by the same amount,
    // so the outline keeps its thickness round the corners.
    paint(bitmap, OUTLINE, radius - OUTLINE, color);
    return bitmap;
}

} // namespace

Point sizeOf(const Skin& skin) {
    const Rect bounds = skin ? skin->localBounds() : Rect{};
    return {bounds.width, bounds.height};
}

Skin plainSkin(Point size, Color color, double radius) {
    constexpr double CENTRE = 2;
    // Just the corners and a small centre to stretch, so the bitmap does not grow with the size: a
    // radius of 12 takes 26 units, or 52 pixels.
    const auto texture = Texture::fromBitmap(outlinedSquare(2 * radius + CENTRE, color, radius), PIXELS_PER_UNIT);
    auto skin = std::make_shared<Scale9Image>(texture, Rect{radius, radius, CENTRE, CENTRE});
    skin->resize(size.x, size.y);
    return skin;
}

Skin plainMark(double side, Color color, Color mark, double radius) {
    Bitmap bitmap = outlinedSquare(side, color, radius);
    // An inset of a fifth on each side leaves a mark three fifths as wide, so its radius is scaled
    // alike.
    paint(bitmap, side / 5, radius * 3 / 5, mark);
    return std::make_shared<Image>(Texture::fromBitmap(std::move(bitmap), PIXELS_PER_UNIT));
}

} // namespace rt::ui
