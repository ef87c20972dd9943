/*
 * Reads how a picture is to be cut and builds the matching skin at a given size, leaving unsliced
 * pictures to the caller.
 */
#include "engine/Menu2D/SlicedPicture.hpp"

#include "engine/Menu2D/Attributes.hpp"
#include "runtime/ui/Scale3Image.hpp"
#include "runtime/ui/TiledImage.hpp"

namespace engine {

void SlicedPicture::read(const Attributes& attributes) {
    attributes.readTrueOrOne("slice9", mIs9Slice);
    attributes.readGrid("slice9", m9SliceRect);
    attributes.read("slice3", mIs3Slice);
    attributes.readRegions("slice3", m3Slice);
}

rt::ui::Skin SlicedPicture::make(rt::TexturePtr texture, rt::Point size, rt::Color color) const {
    rt::ui::Skin picture;
    // The order decides when several flags are set: a picture that is both tiled and three-slice
    // is tiled, and m3Slice goes unused.
    if (mIs9Slice)
        picture = std::make_shared<rt::ui::Scale9Image>(std::move(texture), m9SliceRect);
    else if (mIsTiled)
        picture = std::make_shared<rt::ui::TiledImage>(std::move(texture));
    else if (mIs3Slice)
        picture = std::make_shared<rt::ui::Scale3Image>(texture, m3Slice.x, m3Slice.y);
    if (picture) {
        picture->setWidth(size.x);
        picture->setHeight(size.y);
        picture->centrePivot();
        picture->setColor(color);
    }
    return picture;
}

} // namespace engine
