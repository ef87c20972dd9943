// The keeper's animations for each dive.
#pragma once

#include "shootout/Goal.hpp"

#include <array>

namespace penvarro {

struct DiveMotion {
    const char* dive;
    const char* afterSave;
    const char* afterGoal;
    double delaySeconds; ///< after the kicker's run-up, so that the keeper is at full stretch when the ball arrives
};

[[nodiscard]] constexpr DiveMotion motionOf(shootout::Dive dive) {
    constexpr std::array<DiveMotion, 3> MOTIONS{{
        {"Dive_Left", "Left_Save_loop", "Left_lose_loop", 0},
        {"CatchJump", "ThumbsUp2", "Stand_lose_001", 0.1},
        {"Dive_Right", "Right_Save_loop", "Right_lose_loop", 0},
    }};
    return MOTIONS[static_cast<std::size_t>(dive)];
}

} // namespace penvarro
