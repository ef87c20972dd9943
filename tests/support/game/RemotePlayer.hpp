// Somebody else on the same server, who speaks the protocol directly: the quick way to give the player under test an
// opponent, a turn to take or a finished match.
//
//     RemotePlayer bob(game.wire().serverUrl(), "Bob");
//     bob.playTurn(bob.challenge(game.userID()));
#pragma once

#include "shootout/Round.hpp"
#include "support/game/ServerWire.hpp"
#include "zarnchallenge/Data/Reply.hpp"

namespace support {

class RemotePlayer {
public:
    /// Logs in. Without an id it is "remote-" and the name; with the id of the player under test, it plays for them.
    RemotePlayer(std::string serverUrl, std::string name, std::string id = {});

    [[nodiscard]] const std::string& id() const { return mID; }

    /// Returns the new challenge's id. This player picks first.
    std::string challenge(const std::string& opponentID);
    /// Submits a round of legal picks, and completes the match when they end it. When only the last replay is left
    /// for this player, completes the match instead.
    void playTurn(const std::string& challengeID, const std::optional<shootout::RoundPicks>& picks = {});

    /// Any command. A refusal fails the test.
    zarn::Reply send(const std::string& command, const ServerWire::Query& keys = {});

private:
    std::string mServerUrl;
    std::string mName;
    std::string mID;
};

} // namespace support
