// The values of one bone or object at one moment, and the blending between two moments.
// Keys own no memory, so sampling can copy them every frame without allocating; their texts belong to the set.
#pragma once

#include "spriter/parsers/Node.hpp"

#include <string_view>

namespace spriter {

struct SpriterAnimation;

enum class CurveType { INSTANT, LINEAR, QUADRATIC, CUBIC };

[[nodiscard]] CurveType parseCurveType(const Node& node);

/// From a file's angle, which turns anticlockwise, to the screen's: 0 to 360 degrees, and the same in radians.
[[nodiscard]] double fixRotation(double degrees);
[[nodiscard]] double screenRadians(double degrees);

struct TimelineKey {
    int id = 0;
    int timelineID = 0;
    std::string_view name;
    int time = 0; ///< milliseconds
    CurveType curveType = CurveType::LINEAR;
    double c1 = 0;
    double c2 = 0;
    int spin = 1; ///< which way the angle turns towards the next key; 0 for not at all
    double x = 0;
    double y = 0;     ///< downwards, unlike the file's
    double angle = 0; ///< degrees, as in the file
    double scaleX = 1;
    double scaleY = 1;
    double a = 1;

    /// A hook for debug drawing.
    void paint() const {}

    /// How far the blend towards the next key has come, along this key's curve.
    [[nodiscard]] double getTWithNextKey(int nextKeyTime, int currentTime) const;
    void linearSpatialInfo(const TimelineKey& infoA, const TimelineKey& infoB, int turn, double t);
    /// Moves the key from its parent's space to the space that the parent is already in.
    void unmapFromParent(const TimelineKey& parentInfo);

    [[nodiscard]] static double linear(double a, double b, double t) { return (b - a) * t + a; }
    [[nodiscard]] static double quadratic(double a, double b, double c, double t);
    [[nodiscard]] static double cubic(double a, double b, double c, double d, double t);
    [[nodiscard]] static double angleLinear(double angleA, double angleB, int spin, double t);

    /// Every number is finite and of a size that an artist could have meant.
    [[nodiscard]] bool hasSaneValues() const;

protected:
    void parseTiming(SpriterAnimation& set, const Node& key);
    void parsePosition(const Node& values);
    void parseScale(const Node& values);
    void parseSpatialInfo(const Node& values);
};

} // namespace spriter
