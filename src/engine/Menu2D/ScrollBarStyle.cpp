/*
 * Reads an element's scroll bar attributes and fits a scroller with matching bars, one direction
 * per call. read() comes first, since addBar() works from the values it leaves. The thumb is cut
 * from the element's own texture when that can be found, and otherwise from a one-colour texture
 * that elements share by name through the asset manager.
 */
#include "engine/Menu2D/ScrollBarStyle.hpp"

#include "engine/Menu2D/Attributes.hpp"
#include "engine/Menu2D/MenuArt.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/ui/Scale3Image.hpp"

namespace engine {

namespace {

// Used for a generated thumb whatever lengths the element gave, since those belong to its named
// texture.
constexpr ScrollBarStyle::Regions GENERATED_REGIONS{5, 5};

// The name alone identifies a stored thumb, so a later call with that name but another size or
// colour still gets the first one.
rt::TexturePtr generate(const GeneratedThumb& thumb, rt::AssetManager* assets) {
    rt::TexturePtr texture = assets ? assets->getTexture(thumb.name) : nullptr;
    if (!texture) {
        texture = rt::Texture::fromBitmap(rt::Bitmap(thumb.width, thumb.height, 0xFF000000 | thumb.color));
        if (assets)
            assets->addTexture(thumb.name, texture);
    }
    return texture;
}

} // namespace

void ScrollBarStyle::read(const Attributes& attributes) {
    attributes.read("scrollbardisplay", mScrollBar);
    attributes.read("scrollbarfixed", mScrollBarFixed);
    attributes.read("scrollbartexture", mScrollBarTexture);
    attributes.read("scrollbarheight1", mScrollBarHeight.first);
    attributes.read("scrollbarheight2", mScrollBarHeight.second);
    attributes.read("scrollbarwidth1", mScrollBarWidth.first);
    attributes.read("scrollbarwidth2", mScrollBarWidth.second);
}

void ScrollBarStyle::addBar(const MenuAsset2D& element, rt::ui::Scroller& scroller, rt::ui::Direction direction,
                            Regions& regions, const GeneratedThumb& fallback, const rt::ui::Padding& padding) const {
    if (!mScrollBar)
        return;
    const MenuArt art(element);
    const rt::TexturePtr named = art.texture(mScrollBarTexture);
    // Settled lengths go back through the reference, for later bars made with the same regions. A
    // first of 0 replaces both lengths, even a second that was given.
    if (named && regions.first == 0) {
        regions.first = rt::truncateToInt(along(direction, {named->width(), named->height()}) / 3);
        regions.second = 2 * regions.first;
    }
    const Regions cut = named ? regions : GENERATED_REGIONS;
    auto thumb = std::make_shared<rt::ui::Scale3Image>(named ? named : generate(fallback, art.assets()), cut.first,
                                                       cut.second, direction);

    scroller.setScrollBar(direction, std::make_shared<rt::ui::ScrollBar>(direction, std::move(thumb), padding));
    scroller.setScrollBarDisplayMode(mScrollBarFixed ? rt::ui::ScrollBarDisplayMode::Fixed
                                                     : rt::ui::ScrollBarDisplayMode::Float);
}

} // namespace engine
