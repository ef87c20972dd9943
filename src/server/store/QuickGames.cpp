/*
 * Numbers the matches that can be replayed and tracks, per player, a ticket for each one handed
 * out. A ticket's charge and reward are claimed by updates that match only while the flag is
 * unset, so the count of changed rows tells whether the claim succeeded.
 */
#include "server/store/QuickGames.hpp"

#include "server/store/Database.hpp"
#include "server/store/Users.hpp"

namespace server {

namespace {

/// More than one, because a completion can be overtaken by the request for the next game.
constexpr int TICKETS_KEPT = 8;

} // namespace

void QuickGames::addRecording(std::int64_t challengeId) {
    mDatabase.run("INSERT INTO recordings (challenge) VALUES (?)", challengeId);
}

std::int64_t QuickGames::recordingCount() {
    // On an empty table max gives a single NULL row, which reads as 0.
    return mDatabase.integer("SELECT max(number) FROM recordings");
}

std::int64_t QuickGames::recording(std::int64_t number) {
    return mDatabase.integer("SELECT challenge FROM recordings WHERE number = ?", number);
}

void QuickGames::handOut(const User& user, std::int64_t challengeId) {
    mDatabase.run("INSERT INTO quick_games (player, challenge) VALUES (?, ?)", user.key, challengeId);
    // Skips the player's eight newest tickets and deletes the rest; LIMIT -1 means no limit. A
    // ninth ticket thus pushes out the oldest.
    mDatabase.run("DELETE FROM quick_games WHERE key IN (SELECT key FROM quick_games "
                  "WHERE player = ? ORDER BY key DESC LIMIT -1 OFFSET ?)",
                  user.key, TICKETS_KEPT);
}

std::int64_t QuickGames::lastHandedOut(const User& user) {
    return mDatabase.integer("SELECT challenge FROM quick_games WHERE player = ? ORDER BY key DESC LIMIT 1", user.key);
}

QuickGames::Charge QuickGames::claimCharge(const User& user, std::int64_t challengeId) {
    const std::int64_t ticket =
        mDatabase.integer("SELECT max(key) FROM quick_games WHERE player = ? AND challenge = ?", user.key, challengeId);
    if (ticket == 0)
        return Charge::NoTicket;
    // Test and mark are one statement, so a repeated claim changes no row and gets AlreadyMade.
    const int claimed = mDatabase.run("UPDATE quick_games SET charged = 1 WHERE key = ? AND NOT charged", ticket);
    return claimed > 0 ? Charge::Due : Charge::AlreadyMade;
}

bool QuickGames::claimReward(const User& user) {
    // A completion does not say which game it ends: take one that was started, the latest first.
    return mDatabase.run("UPDATE quick_games SET paid = 1 WHERE key = (SELECT key FROM quick_games "
                         "WHERE player = ? AND NOT paid ORDER BY charged DESC, key DESC LIMIT 1)",
                         user.key) > 0;
}

void QuickGames::transfer(const User& from, const User& to) {
    mDatabase.run("UPDATE quick_games SET player = ? WHERE player = ?", to.key, from.key);
}

} // namespace server
