// Matches for the player under test, played on the server behind the game's back, and ways to look at the cards.
#pragma once

#include "support/game/GameDriver.hpp"
#include "support/game/RemotePlayer.hpp"

namespace support {

/// The turns of a match of three rounds, with the first player's watching of the last.
constexpr int WHOLE_MATCH = 7;

enum class Challenger { User, Rival };

/// Makes a player of that name, starts a match with the user and plays that many turns of it, the challenger's
/// first. Returns the challenge's id. The list shows it once it has been fetched again.
std::string arrangeMatch(GameDriver& game, const std::string& rival, Challenger challenger, int turns);

void pullToRefresh(GameDriver& game);
/// From the challenge list to the opponent picker with its cards.
void openPicker(GameDriver& game);
/// Taps the card and waits for "PLAY!".
void openChallenge(GameDriver& game, const std::string& card);

/// Every card of the list that is showing, in view or not: its type and, where it has one, ":" and its player's name.
[[nodiscard]] std::vector<std::string> listedCards(GameDriver& game);
/// Every text at or below the element, from back to front, without drop shadows.
[[nodiscard]] std::vector<std::string> textsIn(GameDriver& game, const std::string& selector);

} // namespace support
