#include "zarnchallenge/EmbeddedArt.hpp"

#include "embedded/Pictures.hpp"

namespace zarn {

rt::Bitmap embeddedBitmap(std::string_view name) {
    return rt::Bitmap::decode(embedded::picture(name).png).value_or(rt::Bitmap());
}

rt::TexturePtr embeddedTexture(std::string_view name) {
    return rt::Texture::fromBitmap(embeddedBitmap(name), embedded::picture(name).scale);
}

} // namespace zarn
