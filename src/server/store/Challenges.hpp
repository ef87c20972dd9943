// The matches, running and finished.
#pragma once

#include "runtime/core/Json.hpp"
#include "shootout/Round.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace server {

class Database;
struct User;

struct Challenge {
    std::int64_t id = 0;
    std::int64_t player1 = 0; ///< user keys
    std::int64_t player2 = 0;
    bool watched = false; ///< player1 has seen the end and been paid
    bool paid2 = false;
    std::int64_t lastNudge = 0;
    rt::Json state;

    [[nodiscard]] std::optional<shootout::Side> sideOf(const User& user) const;
    /// The record as `side` is to see it.
    [[nodiscard]] rt::Json record(const User& first, const User& second, shootout::Side side) &&;
};

class Challenges {
public:
    explicit Challenges(Database& database) : mDatabase(database) {}

    [[nodiscard]] Challenge add(const User& first, const User& second, int maxRounds);
    [[nodiscard]] std::optional<Challenge> find(std::int64_t id);

    /// Stores the state and ends the nudge.
    void saveTurn(const Challenge& challenge);
    void savePayments(const Challenge& challenge);
    void saveNudge(const Challenge& challenge);

    // A match ends for player2 with its last round, and for player1 once that has been watched.
    // Both lists have the newest first.
    [[nodiscard]] std::vector<Challenge> active(const User& user);
    [[nodiscard]] std::vector<Challenge> completed(const User& user, int limit);

    /// Keys of the opponents in the user's active matches.
    [[nodiscard]] std::vector<std::int64_t> openOpponents(const User& user);

    /// Hands all of one user's matches to another; those between the two are dropped.
    void transfer(const User& from, const User& to);

private:
    Database& mDatabase;
};

} // namespace server
