// Playing a match by taps, panel by panel.
#pragma once

#include "shootout/Goal.hpp"
#include "support/game/GameDriver.hpp"

namespace support {

/// A round's picks, a letter for each kick: L, C or R. A shot in lower case is stopped in the red, and misses. A shot
/// is placed where the dive of the same letter, and no other, saves it.
struct Picks {
    std::string shots = "LCRLR";
    std::string dives = "LCRLR";
};

[[nodiscard]] shootout::Shot pointOf(char aim, std::size_t kick);
/// Where a point of the goal area is on the screen.
[[nodiscard]] rt::Point onScreen(GameDriver& game, shootout::Shot point);

/// From the challenge list, by the card of that name, to the match's first panel.
void enterMatch(GameDriver& game, const std::string& card);
void closeHint(GameDriver& game);
/// Steps the team or the equipment panel on to that entry.
void browseTo(GameDriver& game, const std::string& name);
/// From the first panel of a first visit to the shot picker.
void customise(GameDriver& game, const std::string& team = "England", const std::vector<std::string>& items = {});

/// Stops the running bar on the line or in the red, and waits for its verdict to go.
void stopBar(GameDriver& game, bool miss = false);
void pickShots(GameDriver& game, const std::string& shots);
void pickDives(GameDriver& game, const std::string& dives);
/// Both pickers, and the submission.
void playTurn(GameDriver& game, const Picks& picks = {});
/// From the replay's start panel to the results.
void skipReplay(GameDriver& game);

/// A player's marks on the score board or the results: O for a goal and X for none, with a blank between rounds.
[[nodiscard]] std::string marksIn(GameDriver& game, const std::string& player);
/// The score board's totals, as "3:2".
[[nodiscard]] std::string boardScore(GameDriver& game);

} // namespace support
