// The words in which controls describe their arrangement.
#pragma once

#include "runtime/core/Geometry.hpp"

namespace rt::ui {

enum class Direction { Horizontal, Vertical };
enum class Side { Left, Right, Top, Bottom };
enum class Placement { Start, Middle, End };

struct Padding {
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;

    [[nodiscard]] static constexpr Padding all(double units) { return {units, units, units, units}; }
    [[nodiscard]] Point corner() const { return {left, top}; }
    [[nodiscard]] Point total() const { return {left + right, top + bottom}; }
};

/// A row or a column.
struct LinearLayout {
    Direction direction = Direction::Vertical;
    double gap = 0;
    /// In a list: each row has the size that its renderer asks for, and not that of the first row.
    bool hasVariableItemDimensions = false;
};

[[nodiscard]] constexpr Direction crossing(Direction direction) {
    return direction == Direction::Horizontal ? Direction::Vertical : Direction::Horizontal;
}

[[nodiscard]] constexpr double along(Direction direction, Point point) {
    return direction == Direction::Horizontal ? point.x : point.y;
}

/// The point that lies `main` along the direction and `cross` across it.
[[nodiscard]] constexpr Point oriented(Direction direction, double main, double cross) {
    return direction == Direction::Horizontal ? Point{main, cross} : Point{cross, main};
}

/// Where something starts that is placed with that much room to spare.
[[nodiscard]] constexpr double offsetFor(Placement placement, double spare) {
    return placement == Placement::Start ? 0 : placement == Placement::Middle ? spare / 2 : spare;
}

[[nodiscard]] constexpr Point larger(Point a, Point b) {
    return {a.x < b.x ? b.x : a.x, a.y < b.y ? b.y : a.y};
}

} // namespace rt::ui
