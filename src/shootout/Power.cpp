/*
 * Grades a stop of the ball by its distance from the target line and derives the ball's pace from
 * accuracy.
 */
#include "shootout/Power.hpp"

#include <algorithm>
#include <cmath>

namespace shootout {

namespace {

constexpr double PERFECT_BELOW_UNITS = 30;
constexpr double GOOD_BELOW_UNITS = 80;
constexpr double AVERAGE_BELOW_UNITS = 120;
constexpr double MISSED_ABOVE_UNITS = 150;

constexpr int PERFECT_POWER = 100;
constexpr double POWER_AT_THE_LINE = 170;

constexpr double FASTEST_HALF_SWEEP_SECONDS = 0.45;
constexpr int FULL_ACCURACY = 50;

} // namespace

ShotGrade gradeShot(double ballX) {
    const double distance = std::abs(ballX);
    // NaN fails every ordinary comparison and must not reach the cast to int, so it is sorted out
    // first.
    if (std::isnan(distance) || distance > MISSED_ABOVE_UNITS)
        return {"Missed Shot", MISSED_POWER};
    if (distance < PERFECT_BELOW_UNITS)
        return {"Perfect Shot", PERFECT_POWER};
    // Distances from 30 to 150 give 140 down to 20, the bounds that isLegalPower accepts, so these
    // numbers have to change together. The fraction is cut off: 45.5 gives 124.
    const int power = static_cast<int>(POWER_AT_THE_LINE - distance);
    if (distance < GOOD_BELOW_UNITS)
        return {"Good Shot", power};
    return {distance < AVERAGE_BELOW_UNITS ? "Average Shot" : "Bad Shot", power};
}

double halfSweepSeconds(int accuracy) {
    // The lower bound keeps bad game data from stopping the ball or running it backwards.
    const double share = static_cast<double>(std::clamp(accuracy, 0, FULL_ACCURACY)) / FULL_ACCURACY;
    // Accuracy 0 gives 0.45 seconds, 25 gives 0.675, and 50 or more gives 0.9.
    return FASTEST_HALF_SWEEP_SECONDS * (1 + share);
}

bool isLegalPower(int power) {
    return power == MISSED_POWER || (power >= MIN_POWER && power <= MAX_POWER);
}

} // namespace shootout
