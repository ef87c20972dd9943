/*
 * Converts dives to and from their names and decides kicks by looking a shot's point up in the
 * dive's mask.
 */
#include "shootout/Goal.hpp"

#include "shootout/DiveMask.hpp"

#include <array>

namespace shootout {

namespace {

constexpr std::array<std::string_view, 3> DIVE_NAMES{"left", "center", "right"};
constexpr std::uint32_t BLUE_BITS = 0xFF;

} // namespace

std::string_view diveName(Dive dive) {
    return DIVE_NAMES[static_cast<std::size_t>(dive)];
}

std::optional<Dive> parseDive(std::string_view name) {
    for (const Dive dive : {Dive::Left, Dive::Center, Dive::Right})
        if (diveName(dive) == name)
            return dive;
    return std::nullopt;
}

bool isInsideGoal(Shot shot) {
    // The upper edges are excluded: x runs from -250 to 249 and y from -100 to 99, one value for
    // each mask pixel.
    return shot.x >= -GOAL_WIDTH_UNITS / 2 && shot.x < GOAL_WIDTH_UNITS / 2 && shot.y >= -GOAL_HEIGHT_UNITS / 2 &&
           shot.y < GOAL_HEIGHT_UNITS / 2;
}

bool checkGoal(Dive dive, int power, Shot shot) {
    // Widened before adding, so that an extreme coordinate cannot overflow. Shot (0, 0) reads
    // pixel (250, 100), which the centre dive covers.
    const std::int64_t column = std::int64_t{shot.x} + GOAL_WIDTH_UNITS / 2;
    const std::int64_t row = std::int64_t{shot.y} + GOAL_HEIGHT_UNITS / 2;
    return power != 0 && (DiveMask::of(dive).pixel(column, row) & BLUE_BITS) == 0;
}

} // namespace shootout
