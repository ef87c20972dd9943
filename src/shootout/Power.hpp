// The power bar: how fast its ball runs and what a stop is worth.
#pragma once

#include <string_view>

namespace shootout {

/// The ball runs this far to either side of the target line.
inline constexpr double POWER_BAR_REACH_UNITS = 200;

inline constexpr int MISSED_POWER = 0;
inline constexpr int MIN_POWER = 20;
inline constexpr int MAX_POWER = 140;

struct ShotGrade {
    std::string_view text; ///< "Perfect Shot", "Missed Shot", ...
    int power = MISSED_POWER;
};

/// What stopping the ball at `ballX` gives.
[[nodiscard]] ShotGrade gradeShot(double ballX);

/// The time the ball needs from the line to one end; accuracy slows it down.
[[nodiscard]] double halfSweepSeconds(int accuracy);

/// Whether some stop of the ball gives this power.
[[nodiscard]] bool isLegalPower(int power);

} // namespace shootout
