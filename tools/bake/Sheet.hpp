// Packs pictures into one texture, for atlases and fonts alike.
#pragma once

#include "bake/Image.hpp"

namespace bake {

struct Sheet {
    Image image;
    std::vector<Box> regions; ///< in the order of the pictures; identical pictures share one
};

/// Each region is ringed by its own extruded edge, wide enough for two mipmap levels.
[[nodiscard]] Sheet pack(const std::vector<Image>& pictures);

} // namespace bake
