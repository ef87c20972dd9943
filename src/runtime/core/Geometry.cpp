/*
 * Computes overlaps and bounds of rectangles, and builds, applies and inverts affine matrices.
 * Results are new values, and the inputs stay untouched.
 */
#include "runtime/core/Geometry.hpp"

#include <algorithm>
#include <cmath>

namespace rt {

Rect Rect::intersection(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    // Clamping at 0 makes rectangles that are apart give an empty one: x spans 0 to 10 and 20 to
    // 25 give left 20 and width max(0, 10 - 20) = 0.
    return {left, top, std::max(0.0, std::min(right(), other.right()) - left),
            std::max(0.0, std::min(bottom(), other.bottom()) - top)};
}

// An empty rectangle still counts by its position: one of no size at (0, 0) stretches the result
// to the origin.
Rect Rect::united(const Rect& other) const {
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Matrix Matrix::compose(Point position, Point pivot, Point scale, double radians) {
    const double cosine = radians == 0 ? 1 : std::cos(radians);
    const double sine = radians == 0 ? 0 : std::sin(radians);
    Matrix matrix{scale.x * cosine, scale.x * sine, -scale.y * sine, scale.y * cosine};
    // The matrix has no shift yet, so this finds where scaling and turning alone take the pivot.
    // With scale 2, no turn, pivot (10, 0) and position (100, 50), the pivot goes to (20, 0) and
    // the shift becomes (80, 50).
    const Point shift = position - matrix.apply(pivot);
    matrix.tx = shift.x;
    matrix.ty = shift.y;
    return matrix;
}

Rect Matrix::apply(const Rect& rect) const {
    const Point corner = apply(Point{rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    // Negative parts of the two edges move the corner, and their lengths add up to the size. A
    // quarter turn of a 4 by 2 rectangle at the origin has edges (0, 4) and (-2, 0), giving x -2,
    // y 0, width 2, height 4.
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

std::optional<Matrix> Matrix::inverse() const {
    const double determinant = a * d - b * c;
    // Refuses zero, but also subnormal, infinite and NaN determinants, whose quotients would be
    // useless.
    if (!std::isnormal(determinant))
        return {};
    return Matrix{d / determinant,
                  -b / determinant,
                  -c / determinant,
                  a / determinant,
                  (c * ty - d * tx) / determinant,
                  (b * tx - a * ty) / determinant};
}

} // namespace rt
