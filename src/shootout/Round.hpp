// One round of a match: what each player picks, and what comes of it.
#pragma once

#include "shootout/Goal.hpp"

#include <array>
#include <cstddef>

namespace shootout {

inline constexpr std::size_t KICKS_PER_ROUND = 5;

/// The values are those of a state's `turn`.
enum class Side { Player1 = 0, Player2 = 1 };

inline constexpr std::array<Side, 2> BOTH_SIDES{Side::Player1, Side::Player2};

[[nodiscard]] constexpr Side opponentOf(Side side) {
    return side == Side::Player1 ? Side::Player2 : Side::Player1;
}

struct RoundPicks {
    std::array<Shot, KICKS_PER_ROUND> shots{};
    std::array<int, KICKS_PER_ROUND> power{};
    std::array<Dive, KICKS_PER_ROUND> saves{};

    bool operator==(const RoundPicks&) const = default;
};

/// One player's half of a resolved round.
struct RoundResult {
    int scoreBefore = 0;
    int scoreAfter = 0;
    std::array<bool, KICKS_PER_ROUND> scored{};

    [[nodiscard]] int goals() const;

    bool operator==(const RoundResult&) const = default;
};

/// Everything the replay shows of one kick.
struct Kick {
    Shot shot;
    int power = 0;
    Dive dive = Dive::Center; ///< the other player's
    bool goal = false;
};

/// Plays `shooter`'s five shots against `keeper`'s five dives.
[[nodiscard]] RoundResult resolveRound(const RoundPicks& shooter, const RoundPicks& keeper, int scoreBefore);

} // namespace shootout
