/*
 * Scores one player's shots of a round against the other's dives; a second call with the roles
 * swapped covers the other half.
 */
#include "shootout/Round.hpp"

#include "shootout/Saturate.hpp"

namespace shootout {

int RoundResult::goals() const {
    return static_cast<int>(std::count(scored.begin(), scored.end(), true));
}

RoundResult resolveRound(const RoundPicks& shooter, const RoundPicks& keeper, int scoreBefore) {
    RoundResult result{.scoreBefore = scoreBefore};
    for (std::size_t kick = 0; kick < KICKS_PER_ROUND; ++kick)
        result.scored[kick] = checkGoal(keeper.saves[kick], shooter.power[kick], shooter.shots[kick]);
    // Has to follow the loop, because goals() counts `scored`: 3 before and two goals give 5.
    result.scoreAfter = saturatingAdd(scoreBefore, result.goals());
    return result;
}

} // namespace shootout
