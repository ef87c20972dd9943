// A player who keeps at a match against a house player, whatever comes in the way: panels of refused or unanswered
// requests, error panels, a list that has not caught up, a program started again in the middle of a match.
#pragma once

#include "support/game/MatchSteps.hpp"

namespace support {

/// What the player sees at the end of a match, and what the server kept.
struct Outcome {
    std::string marks;
    int coins = 0;
    int xp = 0;

    bool operator==(const Outcome&) const = default;
};

/// Loses all of every round, whatever the house picks.
inline const Picks HOPELESS{"lcrlr", "LCRLR"};

[[nodiscard]] bool inMatch(GameDriver& game);
/// Deals with whatever a failed request, a level-up or the daily screen put in the way, and lets the game's own
/// retries run.
void cope(GameDriver& game);
/// From wherever the front end is to the next visit of a match with a house player. A list without a match of the
/// user's starts one, unless `once` and one has been started in this run already.
void intoTheMatch(GameDriver& game, bool once = true);
/// Inside the match, on to the shot picker of the round to play, or to the results of the last. Out of the match,
/// into it as intoTheMatch() does.
void onToThePicks(GameDriver& game, bool last = false, bool once = true);
/// Plays the round that is due and goes back to the list once the turn has been stored.
void playRoundAndLeave(GameDriver& game, const Picks& picks = HOPELESS);
/// From a finished turn or match, by what leads on, to the challenge list.
void backToTheList(GameDriver& game);
/// A whole match, from the list to its results.
[[nodiscard]] Outcome playAgainstTheHouse(GameDriver& game);

} // namespace support
