// One picture as self-contained SVG, ready to be rasterised.
#pragma once

#include "bake/Image.hpp"

#include <string>

namespace bake {

/// Pixels per design unit.
inline constexpr double ART_SCALE = 2;

struct Drawing {
    std::string name;
    std::string svg;
    double width = 0; ///< in design units
    double height = 0;
    double scale = ART_SCALE;
};

/// Safe to call from several threads at once.
[[nodiscard]] Image rasterise(const Drawing& drawing);

} // namespace bake
