// Bakes drawings into a texture atlas: a PNG and the XML that names its regions.
#pragma once

#include "bake/Drawing.hpp"
#include "bake/Files.hpp"

namespace bake {

/// `path` has no extension: "game/art/match" gives game/art/match.xml and game/art/match.png.
[[nodiscard]] Files bakeAtlas(const std::string& path, const std::vector<Drawing>& drawings);

} // namespace bake
