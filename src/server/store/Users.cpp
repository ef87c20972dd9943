/*
 * Maps rows of the users table to User values and back through parameterised SQL. Both lookups
 * share one column list and one reader, so they fill a User alike. Callers change a User in memory
 * and then pass it to the write method that covers the changed columns, as no single statement
 * writes them all. A new user has to go through add() first, because the updates and the deletion
 * find their row by the key that it sets.
 */
#include "server/store/Users.hpp"

#include "server/store/Database.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace server {

namespace {

constexpr std::int64_t MAX_COUNTER = 2'000'000'000;

/// Activity is shown in minutes at best, so most turns need not write it.
constexpr std::int64_t LAST_SEEN_GRAIN_SECONDS = 60;

// readUser() takes these columns by position into the members of User, so a new column must be put
// at the same place in all three.
#define SELECT_USER                                                                                                    \
    "SELECT key, id, kind, name, name_call, coins, xp, wins, losses, ties, sound, music, "                             \
    "notification, look, last_seen FROM users "

std::optional<User> readUser(Rows&& row) {
    if (!row.next())
        return std::nullopt;
    return User{row.integer(0),  row.text(1),     row.text(2),     row.text(3),    row.integer(4),
                row.integer(5),  row.integer(6),  row.integer(7),  row.integer(8), row.integer(9),
                row.integer(10), row.integer(11), row.integer(12), row.text(13),   row.integer(14)};
}

} // namespace

void User::gain(std::int64_t moreCoins, std::int64_t moreXp) {
    // The sum is bounded, not refused: a purse of 50 that gains -80 ends at 0.
    coins = std::clamp<std::int64_t>(coins + moreCoins, 0, MAX_COUNTER);
    xp = std::clamp<std::int64_t>(xp + moreXp, 0, MAX_COUNTER);
}

rt::Json User::userData() const {
    rt::Json data;
    data["coins"] = coins;
    data["xp"] = xp;
    data["sound"] = sound;
    data["music"] = music;
    data["notification"] = notification;
    // An empty look is no JSON text, so the member is left out instead of being parsed.
    if (!look.empty())
        data["player"] = rt::json::parse(look);
    return data;
}

rt::Json User::winRecord() const {
    return {{"wins", wins}, {"losses", losses}, {"ties", ties}};
}

rt::Json User::reference() const {
    return {{"id", id}, {"deviceid", kind}, {"name", name}};
}

std::optional<User> Users::find(const std::string& id) {
    return readUser(mDatabase.query(SELECT_USER "WHERE id = ?", id));
}

User Users::get(std::int64_t key) {
    // An unknown key gives a default User, whose key is 0 and whose hasAccount() is false.
    return readUser(mDatabase.query(SELECT_USER "WHERE key = ?", key)).value_or(User{});
}

void Users::add(User& user) {
    // Other members, such as xp or look, are not stored here; a changed one needs a save()
    // afterwards.
    mDatabase.run("INSERT INTO users (id, kind, name, coins) VALUES (?, ?, ?, ?)", user.id, user.kind, user.name,
                  user.coins);
    user.key = mDatabase.lastInsertedKey();
}

void Users::save(const User& user) {
    mDatabase.run("UPDATE users SET name = ?, name_call = ?, coins = ?, xp = ?, wins = ?, "
                  "losses = ?, ties = ?, sound = ?, music = ?, notification = ?, look = ? "
                  "WHERE key = ?",
                  user.name, user.nameCall, user.coins, user.xp, user.wins, user.losses, user.ties, user.sound,
                  user.music, user.notification, user.look, user.key);
}

void Users::saveIdentity(const User& user) {
    mDatabase.run("UPDATE users SET id = ?, kind = ? WHERE key = ?", user.id, user.kind, user.key);
}

void Users::savePushToken(const User& user, const std::string& token) {
    mDatabase.run("UPDATE users SET push_token = ? WHERE key = ?", token, user.key);
}

void Users::markSeen(User& user, std::int64_t now) {
    // With a last time of 1000, a call at 1059 changes nothing and one at 1060 writes. A skipped
    // call leaves lastSeen alone too, so frequent calls cannot put the write off for ever.
    if (now - user.lastSeen >= LAST_SEEN_GRAIN_SECONDS) {
        user.lastSeen = now;
        mDatabase.run("UPDATE users SET last_seen = ? WHERE key = ?", now, user.key);
    }
}

void Users::remove(const User& user) {
    mDatabase.run("DELETE FROM users WHERE key = ?", user.key);
}

std::vector<std::int64_t> Users::activeSince(std::int64_t time, std::size_t limit) {
    // Sorting comes before the limit, so a short list keeps the people seen last.
    Rows rows = mDatabase.query("SELECT key FROM users "
                                "WHERE kind <> '' AND kind <> 'house' AND last_seen >= ? "
                                "ORDER BY last_seen DESC LIMIT ?",
                                time, static_cast<std::int64_t>(limit));
    std::vector<std::int64_t> keys;
    while (rows.next())
        keys.push_back(rows.integer(0));
    return keys;
}

} // namespace server
