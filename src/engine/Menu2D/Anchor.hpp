// The anchor codes of menu files.
#pragma once

#include "runtime/core/Geometry.hpp"

#include <optional>
#include <string_view>

namespace engine {

/// The point of a box that a code names, as shares of its width and height from its top left corner.
[[nodiscard]] constexpr std::optional<rt::Point> anchorPoint(std::string_view code) {
    struct Anchor {
        std::string_view shortCode;
        std::string_view longCode;
        rt::Point point;
    };
    constexpr Anchor ANCHORS[] = {
        {"c", "center", {0.5, 0.5}},   {"tl", "top left", {0, 0}}, {"t", "top", {0.5, 0}},
        {"tr", "top right", {1, 0}},   {"l", "left", {0, 0.5}},    {"r", "right", {1, 0.5}},
        {"bl", "bottom left", {0, 1}}, {"b", "bottom", {0.5, 1}},  {"br", "bottom right", {1, 1}},
    };
    for (const Anchor& anchor : ANCHORS)
        if (code == anchor.shortCode || code == anchor.longCode)
            return anchor.point;
    return std::nullopt;
}

} // namespace engine
