// Steps for tests that are about the player's account: coins, experience, and the screens around them.
#pragma once

#include "support/game/GameDriver.hpp"
#include "zarnchallenge/Data/Reply.hpp"

namespace support {

constexpr int STARTING_COINS = 250;

/// Sends a command in the player's name, past the game and the wire.
zarn::Reply askServer(GameDriver& game, const std::string& command, const ServerWire::Query& keys = {});
[[nodiscard]] int coinsAtServer(GameDriver& game);
/// The server pays the player for that many wins. The game hears of it with the next list.
void winBehindTheScenes(GameDriver& game, int wins);

/// The list is fetched afresh on the way back from any overlay.
void refreshList(GameDriver& game);
/// From the challenge list, on a phone. Waits for the store's prices first.
void openShop(GameDriver& game);
/// The list is showing, and nothing is left over it or its two bars.
void expectUsableList(GameDriver& game);

} // namespace support
