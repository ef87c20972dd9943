// Points, rectangles and affine transforms. x grows to the right, y downwards, and angles clockwise.
#pragma once

#include <optional>

namespace rt {

struct Point {
    double x = 0;
    double y = 0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point point, double factor) { return {point.x * factor, point.y * factor}; }
    friend bool operator==(Point, Point) = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    [[nodiscard]] double right() const { return x + width; }
    [[nodiscard]] double bottom() const { return y + height; }
    [[nodiscard]] Point centre() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] bool isEmpty() const { return !(width > 0 && height > 0); }
    [[nodiscard]] bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    [[nodiscard]] bool intersects(const Rect& other) const { return !intersection(other).isEmpty(); }
    [[nodiscard]] Rect intersection(const Rect& other) const;
    /// The smallest rectangle around both.
    [[nodiscard]] Rect united(const Rect& other) const;

    friend bool operator==(const Rect&, const Rect&) = default;
};

/// Takes (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    /// Scales and turns about the pivot, and puts the pivot at the position.
    [[nodiscard]] static Matrix compose(Point position, Point pivot, Point scale, double radians);

    [[nodiscard]] Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The smallest upright rectangle around the transformed one.
    [[nodiscard]] Rect apply(const Rect& rect) const;
    /// Nothing for a transform that collapses the plane.
    [[nodiscard]] std::optional<Matrix> inverse() const;

    /// Applies `inner` first.
    friend Matrix operator*(const Matrix& outer, const Matrix& inner) {
        const Point origin = outer.apply(Point{inner.tx, inner.ty});
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                origin.x,
                origin.y};
    }
};

} // namespace rt
