// One picture as self-contained SVG, ready to be rasterised.
#pragma once

#include "bake/Image.hpp"

#include <string>
#include <vector>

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

/// Every picture of the data folders is baked twice from the same source: for windows of one pixel a design unit, at
/// half the scale that its source asks for, and for denser ones at that scale. The suffix ends the file's name; the
/// game loads one of the two.
struct Density {
    const char* suffix;
    double factor;
};
inline constexpr Density DENSITIES[] = {{"@1x", 0.5}, {"@2x", 1}};

/// The drawings at `factor` times their scale.
[[nodiscard]] std::vector<Drawing> scaled(std::vector<Drawing> drawings, double factor);

/// Safe to call from several threads at once.
[[nodiscard]] Image rasterise(const Drawing& drawing);

} // namespace bake
