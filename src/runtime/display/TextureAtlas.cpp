/*
 * Cuts one page into named textures that share it, following an XML description.
 */
#include "runtime/display/TextureAtlas.hpp"

#include "runtime/assets/Xml.hpp"

namespace rt {

TextureAtlas::TextureAtlas(const Texture& page, const pugi::xml_node& description) {
    const double scale = numberAttribute(description, "scale", page.scale());
    for (const pugi::xml_node& entry : description.children("SubTexture")) {
        const auto number = [&](const char* name, double fallback = 0) {
            return numberAttribute(entry, name, fallback);
        };
        // Clipped to the page: on a page 512 wide, an entry at x 500 with width 20 keeps 12
        // pixels. Untrimmed entries then take this clipped size as their frame.
        const Rect region = page.region().intersection({number("x"), number("y"), number("width"), number("height")});
        const Rect frame{number("frameX"), number("frameY"), number("frameWidth", region.width),
                         number("frameHeight", region.height)};
        // A repeated name replaces the earlier entry.
        mTextures[entry.attribute("name").value()] = std::make_shared<Texture>(page.page(), region, frame, scale);
    }
}

TexturePtr TextureAtlas::getTexture(std::string_view name) const {
    const auto found = mTextures.find(name);
    return found != mTextures.end() ? found->second : nullptr;
}

} // namespace rt
