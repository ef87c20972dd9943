/*
 * Decodes compiled-in pictures; one that cannot be decoded gives an empty bitmap instead of an
 * error.
 */
#include "zarnchallenge/EmbeddedArt.hpp"

#include "embedded/Pictures.hpp"

namespace zarn {

rt::Bitmap embeddedBitmap(std::string_view name) {
    return rt::Bitmap::decode(embedded::picture(name).png).value_or(rt::Bitmap());
}

rt::TexturePtr embeddedTexture(std::string_view name, int textureScale) {
    const embedded::Picture picture = embedded::picture(name, textureScale);
    // Takes the scale of the picture found, not textureScale.
    return rt::Texture::fromBitmap(rt::Bitmap::decode(picture.png).value_or(rt::Bitmap()), picture.scale);
}

} // namespace zarn
