// A picture the size of the goal area that marks what one dive covers.
#pragma once

#include "shootout/Goal.hpp"

#include <cstdint>
#include <span>
#include <vector>

namespace shootout {

class DiveMask {
public:
    static constexpr std::uint32_t COVERED_ARGB = 0xFF0000FF;
    static constexpr std::uint32_t OPEN_ARGB = 0;

    /// Drawn on first use and kept for the life of the process. Safe from any thread.
    [[nodiscard]] static const DiveMask& of(Dive dive);

    /// ARGB, counted from the top left corner; 0 outside the picture.
    [[nodiscard]] std::uint32_t pixel(std::int64_t column, std::int64_t row) const;

    /// GOAL_HEIGHT_UNITS rows of GOAL_WIDTH_UNITS pixels.
    [[nodiscard]] std::span<const std::uint32_t> pixels() const { return mPixels; }

private:
    explicit DiveMask(Dive dive);

    std::vector<std::uint32_t> mPixels;
};

} // namespace shootout
