// The pictures that are compiled into the program, decoded. Each call makes a new copy.
#pragma once

#include "runtime/display/Texture.hpp"

#include <string_view>

namespace zarn {

/// The largest there is.
[[nodiscard]] rt::Bitmap embeddedBitmap(std::string_view name);
/// As large as the picture's design size, from its pixels at that texture scale if it comes at more than one.
[[nodiscard]] rt::TexturePtr embeddedTexture(std::string_view name, int textureScale);

} // namespace zarn
