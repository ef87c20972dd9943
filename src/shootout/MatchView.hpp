// Reads the `state` of a challenge record.
//
// The state comes from a server or a peer, so nothing in it is taken on trust: whatever is missing
// or of the wrong kind reads as zero, a missed shot or a dive to the centre, and no index can be
// out of range. The view does not own the JSON; make one where it is needed.
#pragma once

#include "runtime/core/Json.hpp"
#include "shootout/Look.hpp"
#include "shootout/Round.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace shootout {

inline constexpr std::size_t MAX_ITEMS = 2;
inline constexpr int MAX_ROUNDS = 10;

/// The values are the result codes of a quick game.
enum class Outcome { Player1Won = 0, Drawn = 1, Player2Won = 2 };

/// "NAME Won the game!" or "The game was Drawn!".
[[nodiscard]] std::string outcomeText(Outcome outcome, std::string_view name1, std::string_view name2);

/// What a player settles on before the first round and keeps for the match.
struct Entrant {
    Look look;
    std::vector<int> items; ///< at most MAX_ITEMS positions in the equipment list

    bool operator==(const Entrant&) const = default;
};

class MatchView {
public:
    explicit MatchView(const rt::Json& state) : mState(&state) {}
    explicit MatchView(rt::Json&&) = delete;

    /// The state is one that play could have led to, so a match can go on from it.
    [[nodiscard]] bool isWellFormed() const;
    /// As isWellFormed(), for a quick game whose player2 is to pick (MatchState::startQuickGame): player1's recorded
    /// picks cover every round, unless the recording holds no player1 at all.
    [[nodiscard]] bool isWellFormedQuickGame() const;

    [[nodiscard]] int maxRounds() const;
    /// The number of rounds resolved so far.
    [[nodiscard]] int round() const;
    /// Whose picks are due.
    [[nodiscard]] Side turn() const;
    [[nodiscard]] int score(Side side) const;

    [[nodiscard]] bool isOver() const { return round() >= maxRounds(); }
    /// By the totals as they stand.
    [[nodiscard]] Outcome outcome() const;

    /// Whether that side has submitted at least once.
    [[nodiscard]] bool hasPlayer(Side side) const;
    [[nodiscard]] Entrant entrant(Side side) const;

    // Round and kick indices count from 0.
    [[nodiscard]] int pickedRounds(Side side) const;
    [[nodiscard]] RoundPicks picks(Side side, int roundIndex) const;
    /// The length of `roundinfo`.
    [[nodiscard]] int resolvedRounds() const;
    [[nodiscard]] RoundResult result(Side side, int roundIndex) const;
    /// What the challenge screen shows for a round: 0 unless its entry has both starting totals.
    [[nodiscard]] int points(Side side, int roundIndex) const;
    [[nodiscard]] Kick kick(Side shooter, int roundIndex, int kickIndex) const;

private:
    /// The counters are in range, and the rounds resolved and player2's picks reach as far as `round`.
    [[nodiscard]] bool roundsAgree(int awaited) const;

    const rt::Json* mState;
};

} // namespace shootout
