/*
 * Maps pictures in design units to pixel regions of shared pages, without copying pixels for a
 * part.
 */
#include "runtime/display/Texture.hpp"

#include "runtime/display/TexturePage.hpp"

namespace rt {

TexturePtr Texture::fromBitmap(Bitmap bitmap, double scale, bool mipmaps) {
    const Rect whole{0, 0, static_cast<double>(bitmap.width()), static_cast<double>(bitmap.height())};
    return std::make_shared<Texture>(std::make_shared<TexturePage>(std::move(bitmap), mipmaps), whole, whole, scale);
}

Texture::Texture(std::shared_ptr<TexturePage> page, const Rect& region, const Rect& frame, double scale)
    : mPage(std::move(page)), mRegion(region), mFrame(frame), mScale(scale > 0 ? scale : 1) {}

Texture Texture::part(const Rect& area) const {
    // With scale 2, a region at x 100 and frame x -10, a part from 0 to 10 units wants pixels 90
    // to 110. The region begins at 100, so the part keeps 100 to 110 with frame x -10: its trimmed
    // margin still counts.
    const Rect wanted{mRegion.x + mFrame.x + area.x * mScale, mRegion.y + mFrame.y + area.y * mScale,
                      area.width * mScale, area.height * mScale};
    const Rect region = wanted.intersection(mRegion);
    return {mPage, region, {wanted.x - region.x, wanted.y - region.y, wanted.width, wanted.height}, mScale};
}

void Texture::showPixelsOf(const Texture& other) {
    mPage = other.mPage;
    mRegion = other.mRegion;
    mFrame = other.mFrame;
    mScale = other.mScale;
    ++sPixelsVersion;
}

Rect Texture::content() const {
    // A frame x of -10 at scale 2 puts the pixels 5 units in from the left edge.
    return {-mFrame.x / mScale, -mFrame.y / mScale, mRegion.width / mScale, mRegion.height / mScale};
}

} // namespace rt
