// Everything that commands work on, and the steps that several of them share.
#pragma once

#include "runtime/core/Random.hpp"
#include "server/Catalogue.hpp"
#include "server/store/Challenges.hpp"
#include "server/store/Database.hpp"
#include "server/store/QuickGames.hpp"
#include "server/store/Replies.hpp"
#include "server/store/Served.hpp"
#include "server/store/Users.hpp"

namespace server {

/// Only matches of this length become quick games: it is what the game's score board holds.
inline constexpr int QUICK_GAME_ROUNDS = 3;
inline constexpr int RECORDINGS_PER_HOUSE_PLAYER = 4;

class World {
public:
    World(const std::filesystem::path& file, Catalogue loaded, std::uint64_t seed);

    /// Brings the schema up to date, seats the house players and moves `served` past this run's start, which fails
    /// when the file cannot be written. False for a file from a newer server.
    [[nodiscard]] bool prepare();

    /// Someone the server has not met, not stored yet.
    [[nodiscard]] User newcomer(const std::string& id) const;

    /// Stores a state in which a turn was played, after a house player's answer if one is due.
    void finishTurn(Challenge& challenge, const std::string& action);

    [[nodiscard]] Reward rewardFor(shootout::Outcome outcome, shootout::Side side) const;
    /// Gives the reward and counts the match in the user's record.
    void pay(User& user, shootout::Outcome outcome, shootout::Side side);

    const Catalogue catalogue;
    rt::Random random;
    Database database;
    Users users{database};
    Challenges challenges{database};
    QuickGames quickGames{database};
    Replies replies{database};
    Served served{database};

private:
    void playHouseTurn(Challenge& challenge, const User& house);
    void recordHouseMatches(const std::vector<User>& house);
};

} // namespace server
