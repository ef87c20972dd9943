// The players: their purse, record, settings and look.
#pragma once

#include "runtime/core/Json.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace server {

class Database;

inline constexpr const char* KIND_GUEST = "deviceID";
inline constexpr const char* KIND_EMAIL = "email";
inline constexpr const char* KIND_SOCIAL = "facebook";
inline constexpr const char* KIND_HOUSE = "house";

struct User {
    std::int64_t key = 0; ///< stays the same when the id changes; 0 while not stored
    std::string id{};
    /// Empty for someone who has been challenged, or whose request overtook their first login.
    std::string kind{};
    std::string name{};
    std::int64_t nameCall = 0;
    std::int64_t coins = 0;
    std::int64_t xp = 0;
    std::int64_t wins = 0;
    std::int64_t losses = 0;
    std::int64_t ties = 0;
    std::int64_t sound = 100;
    std::int64_t music = 100;
    std::int64_t notification = 1;
    std::string look{}; ///< JSON text; empty until the player has chosen one
    std::int64_t lastSeen = 0;

    [[nodiscard]] bool hasAccount() const { return !kind.empty(); }
    [[nodiscard]] bool isHouse() const { return kind == KIND_HOUSE; }

    /// Both stay between 0 and the most that a client can show.
    void gain(std::int64_t moreCoins, std::int64_t moreXp);

    [[nodiscard]] rt::Json userData() const;
    [[nodiscard]] rt::Json winRecord() const;
    [[nodiscard]] rt::Json reference() const;
};

class Users {
public:
    explicit Users(Database& database) : mDatabase(database) {}

    [[nodiscard]] std::optional<User> find(const std::string& id);
    /// For a key that a challenge or a query gave.
    [[nodiscard]] User get(std::int64_t key);

    /// Stores the id, kind, name and coins of a new user and gives it its key.
    void add(User& user);
    /// Everything but the id, the kind and the time last seen, which are indexed.
    void save(const User& user);
    void saveIdentity(const User& user);
    void savePushToken(const User& user, const std::string& token);
    void markSeen(User& user, std::int64_t now);
    void remove(const User& user);

    /// Keys of people with an account who were seen since then, the latest first.
    [[nodiscard]] std::vector<std::int64_t> activeSince(std::int64_t time, std::size_t limit);

private:
    Database& mDatabase;
};

} // namespace server
