#include "shootout/DiveMask.hpp"

#include <array>

namespace shootout {

namespace {

/// The ellipse that the keeper's body sweeps, in the goal area's coordinates. Whole numbers only:
/// every machine draws the very same pixels, so two players never see different scores.
struct Sweep {
    std::int64_t x, y, reachX, reachY;

    [[nodiscard]] bool covers(int column, int row) const {
        // Doubled, so that the middle of a pixel is a whole number.
        const std::int64_t dx = 2 * column + 1 - GOAL_WIDTH_UNITS - 2 * x;
        const std::int64_t dy = 2 * row + 1 - GOAL_HEIGHT_UNITS - 2 * y;
        return dx * dx * reachY * reachY + dy * dy * reachX * reachX <= 4 * reachX * reachX * reachY * reachY;
    }
};

// A dive to the side trails its legs towards the middle and leaves the space under the bar there;
// the jump on the spot is widest at the shoulders.
constexpr std::array<Sweep, 3> SWEEPS{{
    {-250, 50, 204, 330},
    {0, -15, 103, 165},
    {250, 50, 204, 330},
}};

} // namespace

DiveMask::DiveMask(Dive dive) {
    const Sweep& sweep = SWEEPS[static_cast<std::size_t>(dive)];
    mPixels.reserve(std::size_t{GOAL_WIDTH_UNITS} * GOAL_HEIGHT_UNITS);
    for (int row = 0; row < GOAL_HEIGHT_UNITS; ++row)
        for (int column = 0; column < GOAL_WIDTH_UNITS; ++column)
            mPixels.push_back(sweep.covers(column, row) ? COVERED_ARGB : OPEN_ARGB);
}

const DiveMask& DiveMask::of(Dive dive) {
    static const std::array<DiveMask, 3> masks{DiveMask(Dive::Left), DiveMask(Dive::Center), DiveMask(Dive::Right)};
    return masks[static_cast<std::size_t>(dive)];
}

std::uint32_t DiveMask::pixel(std::int64_t column, std::int64_t row) const {
    if (column < 0 || column >= GOAL_WIDTH_UNITS || row < 0 || row >= GOAL_HEIGHT_UNITS)
        return OPEN_ARGB;
    return mPixels[static_cast<std::size_t>(row * GOAL_WIDTH_UNITS + column)];
}

} // namespace shootout
