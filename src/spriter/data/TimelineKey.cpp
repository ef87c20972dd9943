/*
 * Reads keys, blends two of them and moves the result into its parent's space. getTWithNextKey
 * yields the t that linearSpatialInfo takes, and unmapFromParent places the key, for which the
 * parent must have been placed before. Angles stay in the file's anticlockwise degrees and are
 * converted just for the sine and cosine, whereas y is flipped once, on reading.
 */
#include "spriter/data/TimelineKey.hpp"

#include "spriter/data/SpriterAnimation.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace spriter {

namespace {

constexpr double FULL_TURN_DEGREES = 360;
constexpr double HALF_TURN_DEGREES = 180;
constexpr double LARGEST_SANE_VALUE = 1e6;

} // namespace

CurveType parseCurveType(const Node& node) {
    const std::string name = node.text("curve_type");
    if (name == "instant")
        return CurveType::INSTANT;
    if (name == "quadratic")
        return CurveType::QUADRATIC;
    return name == "cubic" ? CurveType::CUBIC : CurveType::LINEAR;
}

// The result lies between 0 and 360, both included: 450 is reduced to 90 and gives 270, -90 is
// raised to 270 and gives 90, and 0 gives 360.
double fixRotation(double degrees) {
    if (degrees > FULL_TURN_DEGREES)
        degrees -= (std::ceil(degrees / FULL_TURN_DEGREES) - 1) * FULL_TURN_DEGREES;
    else if (degrees < 0)
        degrees -= std::floor(degrees / FULL_TURN_DEGREES) * FULL_TURN_DEGREES;
    return FULL_TURN_DEGREES - degrees;
}

double screenRadians(double degrees) {
    return fixRotation(degrees) * std::numbers::pi / HALF_TURN_DEGREES;
}

double TimelineKey::getTWithNextKey(int nextKeyTime, int currentTime) const {
    // Two keys at the same time would divide by zero below.
    if (time == nextKeyTime)
        return 0;
    const double start = time;
    // Not clamped: u lies between 0 and 1 only while currentTime lies between the two keys.
    const double u = (currentTime - start) / (nextKeyTime - start);
    switch (curveType) {
    case CurveType::LINEAR:
        return u;
    case CurveType::QUADRATIC:
        // With c1 = 0.2, halfway gives 0.35: the blends 0.1 and 0.6 are blended once more.
        return quadratic(0, c1, 1, u);
    case CurveType::CUBIC:
        return cubic(0, c1, c2, 1, u);
    case CurveType::INSTANT:
        break;
    }
    return 0;
}

void TimelineKey::linearSpatialInfo(const TimelineKey& infoA, const TimelineKey& infoB, int turn, double t) {
    x = linear(infoA.x, infoB.x, t);
    y = linear(infoA.y, infoB.y, t);
    angle = angleLinear(infoA.angle, infoB.angle, turn, t);
    scaleX = linear(infoA.scaleX, infoB.scaleX, t);
    scaleY = linear(infoA.scaleY, infoB.scaleY, t);
    a = linear(infoA.a, infoB.a, t);
}

void TimelineKey::unmapFromParent(const TimelineKey& parentInfo) {
    angle += parentInfo.angle;
    scaleX *= parentInfo.scaleX;
    scaleY *= parentInfo.scaleY;
    a *= parentInfo.a;

    if (x != 0 || y != 0) {
        // A parent at 90 degrees with scale 1 gives 270 on the screen, so a child at (10, 0) lands
        // at (0, -10), above the parent because y points down.
        const double radians = screenRadians(parentInfo.angle);
        const double cosine = std::cos(radians);
        const double sine = std::sin(radians);
        const double px = x * parentInfo.scaleX;
        const double py = y * parentInfo.scaleY;
        x = px * cosine - py * sine;
        y = px * sine + py * cosine;
    }
    x += parentInfo.x;
    y += parentInfo.y;
}

double TimelineKey::quadratic(double a, double b, double c, double t) {
    return linear(linear(a, b, t), linear(b, c, t), t);
}

double TimelineKey::cubic(double a, double b, double c, double d, double t) {
    return linear(quadratic(a, b, c, t), quadratic(b, c, d, t), t);
}

// From 350 to 10 with spin 1 the blend heads for 370, so halfway is 360; from 10 to 350 with spin
// -1 it heads for -10. Results may leave the range 0 to 360, which fixRotation can take.
double TimelineKey::angleLinear(double angleA, double angleB, int spin, double t) {
    if (spin == 0)
        return angleA;
    if (spin > 0 && angleB < angleA)
        angleB += FULL_TURN_DEGREES;
    else if (spin < 0 && angleB - angleA >= HALF_TURN_DEGREES) // a smaller rise goes the short way, against the spin
        angleB -= FULL_TURN_DEGREES;
    return linear(angleA, angleB, t);
}

bool TimelineKey::hasSaneValues() const {
    // NaN fails the comparison, so it is rejected along with infinity.
    return std::ranges::all_of(std::initializer_list<double>{c1, c2, x, y, angle, scaleX, scaleY, a},
                               [](double value) { return std::abs(value) <= LARGEST_SANE_VALUE; });
}

void TimelineKey::parseTiming(SpriterAnimation& set, const Node& key) {
    id = key.integer("id");
    // The key holds a mere view, so the set has to keep the text, which is a temporary here.
    name = set.keep(key.text("name"));
    time = key.integer("time");
    curveType = parseCurveType(key);
    c1 = key.real("c1");
    c2 = key.real("c2");
    // The field's own value is the fallback, so a missing spin leaves 1 in a new key.
    spin = key.integer("spin", spin);
}

void TimelineKey::parsePosition(const Node& values) {
    x = values.real("x");
    y = -values.real("y");
}

void TimelineKey::parseScale(const Node& values) {
    scaleX = values.real("scale_x", scaleX);
    scaleY = values.real("scale_y", scaleY);
}

void TimelineKey::parseSpatialInfo(const Node& values) {
    parsePosition(values);
    parseScale(values);
    angle = values.real("angle");
    a = values.real("a", a);
}

} // namespace spriter
