// The pictures that an animation file names.
#pragma once

#include "runtime/core/Geometry.hpp"
#include "spriter/parsers/Node.hpp"

namespace spriter {

struct File {
    int id = 0;
    std::string name; ///< without ".png"
    double width = 0;
    double height = 0;
    double pivot_x = 0; ///< a fraction of the width
    double pivot_y = 1; ///< a fraction of the height, from the bottom edge

    void parse(const Node& node);

    /// From such fractions to pixels from the top left corner.
    [[nodiscard]] rt::Point pivotInPixels(double x, double y) const { return {x * width, (1 - y) * height}; }
};

struct Folder {
    int id = 0;
    std::string name;
    std::vector<File> files;

    void parse(const Node& node);
};

/// What follows the last "/"; empty when there is none.
[[nodiscard]] std::string_view afterLastSlash(std::string_view name);

/// Null when the position is outside the list.
template <class List>
[[nodiscard]] auto* entryAt(List& list, int position) {
    const auto index = static_cast<std::size_t>(position);
    return position >= 0 && index < list.size() ? &list[index] : nullptr;
}

} // namespace spriter
