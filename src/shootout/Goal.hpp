// The goal area, the keeper's dives and the test that decides a kick.
#pragma once

#include <optional>
#include <string_view>

namespace shootout {

inline constexpr int GOAL_WIDTH_UNITS = 500;
inline constexpr int GOAL_HEIGHT_UNITS = 200;

/// A point of the goal area: the origin is its middle and y grows downwards.
struct Shot {
    int x = 0;
    int y = 0;

    bool operator==(const Shot&) const = default;
};

/// Left and right are the viewer's.
enum class Dive { Left, Center, Right };

/// "left", "center" or "right".
[[nodiscard]] std::string_view diveName(Dive dive);
[[nodiscard]] std::optional<Dive> parseDive(std::string_view name);

[[nodiscard]] bool isInsideGoal(Shot shot);

/// A kick scores when it has power and the dive's mask leaves its point open.
[[nodiscard]] bool checkGoal(Dive dive, int power, Shot shot);

} // namespace shootout
