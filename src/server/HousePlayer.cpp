/*
 * Picks a house player's round at random, kick by kick: habits weight the sides, and the exact
 * spot and power are drawn from fixed ranges.
 */
#include "server/HousePlayer.hpp"

#include "runtime/core/Random.hpp"
#include "shootout/Power.hpp"

namespace server {

using shootout::Dive;

namespace {

struct Range {
    int from, to;

    // Both ends are included: -72 to 72 draws below 145, so 0 to 144 is added to -72.
    [[nodiscard]] int draw(rt::Random& random) const { return from + random.below(to - from + 1); }
};

// Half a ball inside the frame, like the shots that a person can place.
constexpr std::array<Range, 3> AIM_X_UNITS{{{-220, -85}, {-70, 70}, {85, 220}}};
constexpr Range AIM_Y_UNITS{-72, 72};
constexpr Range STOP_DISTANCE_UNITS{0, 130};

// Weights of 2, 1 and 1 make 0 and 1 left, 2 centre and 3 right.
Dive choose(const HousePlayer::Habit& habit, rt::Random& random) {
    const int draw = random.below(habit[0] + habit[1] + habit[2]);
    if (draw < habit[0])
        return Dive::Left;
    return draw < habit[0] + habit[1] ? Dive::Center : Dive::Right;
}

} // namespace

shootout::RoundPicks HousePlayer::pickRound(rt::Random& random) const {
    shootout::RoundPicks picks;
    for (std::size_t kick = 0; kick < shootout::KICKS_PER_ROUND; ++kick) {
        // The Dive serves as an index, so the ranges must stand in its order.
        const Range& across = AIM_X_UNITS[static_cast<std::size_t>(choose(aims, random))];
        picks.shots[kick] = {across.draw(random), AIM_Y_UNITS.draw(random)};
        picks.power[kick] = random.below(100) < missPercent
                                ? shootout::MISSED_POWER
                                : shootout::gradeShot(STOP_DISTANCE_UNITS.draw(random)).power;
        picks.saves[kick] = choose(dives, random);
    }
    return picks;
}

} // namespace server
