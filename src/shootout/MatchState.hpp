// Changes the `state` of a challenge record in place, leaving alone the members it does not know.
// The match and the server both play a turn through here, so they cannot disagree about a goal.
#pragma once

#include "shootout/MatchView.hpp"
#include "shootout/StatsInfo.hpp"

namespace shootout {

class MatchState : public MatchView {
public:
    explicit MatchState(rt::Json& state) : MatchView(state), mState(&state) {}

    /// A match that nobody has picked for yet, as the server hands it out.
    [[nodiscard]] static rt::Json newMatch(int maxRounds);

    /// Plays the turn of the side whose picks are due: makes its player record from `entrant` and
    /// `stats` if it has none, appends the picks and passes the turn. Player2's picks also
    /// resolve the round.
    void submit(const Entrant& entrant, const StatsInfo& stats, const RoundPicks& picks);

    /// Cuts a recorded match back to player1's picks, with player2 to play the first round.
    void startQuickGame();

    void setTurn(Side side);

private:
    void resolve(int roundIndex);

    rt::Json* mState;
};

} // namespace shootout
