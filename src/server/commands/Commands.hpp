// The protocol's commands: for each, who may send it, the keys it needs and the function that
// carries it out. docs/protocol.md describes them.
#pragma once

#include "server/Request.hpp"
#include "server/World.hpp"

#include <span>
#include <vector>

namespace server {

inline constexpr int MAX_NAME_CHARACTERS = 30;
inline constexpr int MAX_ID_CHARACTERS = 254; // an e-mail address is the longest kind

/// One command being carried out, inside its transaction and with its keys checked.
struct Call {
    World& world;
    const Request& request;
    User user; ///< the sender
    std::int64_t now = 0;
    std::string_view origin;                 ///< "http://HOST:PORT" as the sender knows it
    std::span<const std::string> dailyPaths; ///< from the origin
};

struct Command {
    enum class Access {
        Anyone,  ///< only reads, and may be sent before a login
        Reads,   ///< only reads, for the user it names
        Changes, ///< takes effect once however often its URL is sent
    };

    std::string_view name;
    Access access;
    /// Returns the reply's members, or refuse(), which undoes whatever the command had changed.
    rt::Json (*run)(Call&);
    std::vector<KeyRule> keys;
};

[[nodiscard]] const Command* findCommand(std::string_view name);

[[nodiscard]] rt::Json refuse(std::string reason);

/// A reply that brings the user's data up to date.
[[nodiscard]] rt::Json withUserData(const User& user);

namespace commands {

// Accounts.cpp
rt::Json login(Call& call);
rt::Json updateName(Call& call);
rt::Json updateSettings(Call& call);
rt::Json updateToken(Call& call);
rt::Json updateLook(Call& call);
rt::Json gainCoins(Call& call);
rt::Json notePurchase(Call& call);
rt::Json noteVideo(Call& call);
rt::Json gameData(Call& call);

// Matches.cpp
rt::Json listChallenges(Call& call);
rt::Json createChallenge(Call& call);
rt::Json readChallenge(Call& call);
rt::Json submitTurn(Call& call);
rt::Json completeChallenge(Call& call);
rt::Json completeQuickGame(Call& call);
rt::Json nudge(Call& call);

// Opponents.cpp
rt::Json quickGame(Call& call);
rt::Json randomOpponent(Call& call);
rt::Json randomFriends(Call& call);
rt::Json friendActivity(Call& call);

} // namespace commands

} // namespace server
