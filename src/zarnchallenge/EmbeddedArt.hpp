// The pictures that are compiled into the program, decoded. Each call makes a new copy.
#pragma once

#include "runtime/display/Texture.hpp"

#include <string_view>

namespace zarn {

[[nodiscard]] rt::Bitmap embeddedBitmap(std::string_view name);
/// As large as the picture's design size.
[[nodiscard]] rt::TexturePtr embeddedTexture(std::string_view name);

} // namespace zarn
