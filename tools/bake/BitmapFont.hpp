// Bakes an installed typeface into a bitmap font: white glyphs on a sheet, and their metrics.
#pragma once

#include "bake/Files.hpp"

#include <cstdint>

namespace bake {

/// Lengths are in pixels.
struct FontRecipe {
    std::string name;
    fs::path file;
    int size = 0;
    int lineHeight = 0;
    double tracking = 0;
    double outline = 0;
    double drop = 0; ///< how far the outline is drawn out downward
    std::uint32_t outlineColour = 0;

    /// Reads a <font> file of assets/fonts.
    [[nodiscard]] static FontRecipe read(const fs::path& path);
};

/// Gives NAME`suffix`.fnt and NAME`suffix`.png in `folder`, the glyphs drawn at `scale` times the recipe's size. The
/// metrics are the recipe's whatever the scale, so text is laid out alike with either; the page's scale says how
/// many of its pixels make one of the recipe's.
[[nodiscard]] Files bakeFont(const std::string& folder, const FontRecipe& recipe, const std::string& suffix = {},
                             double scale = 1);

} // namespace bake
