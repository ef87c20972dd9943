// Many named textures on one page, so that they are drawn together.
#pragma once

#include "runtime/display/Texture.hpp"

#include <map>
#include <string>
#include <string_view>

namespace pugi {
class xml_node;
}

namespace rt {

using TextureMap = std::map<std::string, TexturePtr, std::less<>>;

class TextureAtlas {
public:
    /// The description is a <TextureAtlas scale> element of <SubTexture name x y width height> entries, in pixels,
    /// with frameX, frameY, frameWidth and frameHeight on trimmed ones.
    TextureAtlas(const Texture& page, const pugi::xml_node& description);

    /// Null when there is none.
    [[nodiscard]] TexturePtr getTexture(std::string_view name) const;
    [[nodiscard]] const TextureMap& textures() const { return mTextures; }

private:
    TextureMap mTextures;
};

} // namespace rt
