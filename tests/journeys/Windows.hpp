// The window sizes at which journeys check a screen's layout.
#pragma once

#include "support/game/Launch.hpp"

#include <array>
#include <string>

namespace support {

struct Window {
    int width;
    int height;

    [[nodiscard]] Launch launch() const { return {.width = width, .height = height}; }
    [[nodiscard]] std::string name() const { return std::to_string(width) + "x" + std::to_string(height); }
};

/// The smallest screen, the common laptop, the widest canvas, a tablet at twice the art, and two phones held
/// sideways.
inline constexpr std::array<Window, 6> WINDOWS{
    {{960, 640}, {1366, 768}, {1792, 768}, {2048, 1536}, {2532, 1170}, {2400, 1080}}};

} // namespace support
