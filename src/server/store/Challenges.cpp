/*
 * Keeps matches as rows of the challenges table, with the game state as JSON text. Reads share one
 * column list and one row reader, while each save writes just the columns of its own step, so
 * storing a turn cannot overwrite a payment flag. Saves find their row by the challenge's id. The
 * columns `resolved` and `watched` decide whether a match is running or finished, for player2 and
 * player1 respectively.
 */
#include "server/store/Challenges.hpp"

#include "server/store/Database.hpp"
#include "server/store/Users.hpp"
#include "shootout/MatchState.hpp"

namespace server {

using shootout::MatchView;
using shootout::Side;

namespace {

// A macro, so that it joins the text after it into one literal: Database finds prepared statements
// by address. The column order must match the indexes in readChallenge.
#define SELECT_CHALLENGE "SELECT id, player1, player2, watched, paid2, last_nudge, state FROM challenges "

Challenge readChallenge(const Rows& row) {
    return {row.integer(0),
            row.integer(1),
            row.integer(2),
            row.integer(3) != 0,
            row.integer(4) != 0,
            row.integer(5),
            rt::json::parse(row.text(6))};
}

std::vector<Challenge> readAll(Rows&& rows) {
    std::vector<Challenge> challenges;
    while (rows.next())
        challenges.push_back(readChallenge(rows));
    return challenges;
}

} // namespace

std::optional<Side> Challenge::sideOf(const User& user) const {
    if (user.key != player1 && user.key != player2)
        return std::nullopt;
    return user.key == player1 ? Side::Player1 : Side::Player2;
}

// Callable on an rvalue alone, because it moves the state out and leaves the challenge spent.
rt::Json Challenge::record(const User& first, const User& second, Side side) && {
    rt::Json record;
    record["id"] = std::to_string(id);
    record["player1"] = first.reference();
    record["player2"] = second.reference();
    // Has to come before the move below, as MatchView reads the state.
    record["my_turn"] = !watched && MatchView(state).turn() == side;
    record["last_nudge"] = lastNudge;
    record["state"] = std::move(state);
    return record;
}

Challenge Challenges::add(const User& first, const User& second, int maxRounds) {
    Challenge challenge{
        .player1 = first.key, .player2 = second.key, .state = shootout::MatchState::newMatch(maxRounds)};
    // Set before the dump, so that the stored state and the returned one agree.
    challenge.state["lastaction"] = "";
    mDatabase.run("INSERT INTO challenges (player1, player2, state) VALUES (?, ?, ?)", first.key, second.key,
                  challenge.state.dump());
    // Read straight after the insert, since another insert on this connection would replace it.
    challenge.id = mDatabase.lastInsertedKey();
    return challenge;
}

std::optional<Challenge> Challenges::find(std::int64_t id) {
    Rows row = mDatabase.query(SELECT_CHALLENGE "WHERE id = ?", id);
    if (!row.next())
        return std::nullopt;
    return readChallenge(row);
}

void Challenges::saveTurn(const Challenge& challenge) {
    mDatabase.run("UPDATE challenges SET state = ?, last_nudge = 0 WHERE id = ?", challenge.state.dump(), challenge.id);
    // This moves the match to player2's completed list; player1 keeps it as active until `watched`
    // is saved.
    if (MatchView(challenge.state).isOver())
        mDatabase.run("UPDATE challenges SET resolved = 1 WHERE id = ?", challenge.id);
}

void Challenges::savePayments(const Challenge& challenge) {
    mDatabase.run("UPDATE challenges SET watched = ?, paid2 = ? WHERE id = ?", int{challenge.watched},
                  int{challenge.paid2}, challenge.id);
}

void Challenges::saveNudge(const Challenge& challenge) {
    mDatabase.run("UPDATE challenges SET last_nudge = ? WHERE id = ?", challenge.lastNudge, challenge.id);
}

// Each half of these unions walks one index in id order, so SQLite merges them without sorting.

std::vector<Challenge> Challenges::active(const User& user) {
    // The table forbids player1 = player2, so UNION ALL cannot list a match twice.
    return readAll(mDatabase.query(SELECT_CHALLENGE "WHERE player1 = ?1 AND watched = 0 UNION ALL " SELECT_CHALLENGE
                                                    "WHERE player2 = ?1 AND resolved = 0 ORDER BY id DESC",
                                   user.key));
}

std::vector<Challenge> Challenges::completed(const User& user, int limit) {
    // The limit counts the merged rows: with 10, the ten newest of both halves together, not ten
    // from each.
    return readAll(mDatabase.query(SELECT_CHALLENGE "WHERE player1 = ?1 AND watched = 1 UNION ALL " SELECT_CHALLENGE
                                                    "WHERE player2 = ?1 AND resolved = 1 ORDER BY id DESC LIMIT ?2",
                                   user.key, limit));
}

std::vector<std::int64_t> Challenges::openOpponents(const User& user) {
    // An opponent met in two active matches appears twice.
    Rows rows = mDatabase.query("SELECT player2 FROM challenges WHERE player1 = ?1 AND watched = 0 UNION ALL "
                                "SELECT player1 FROM challenges WHERE player2 = ?1 AND resolved = 0",
                                user.key);
    std::vector<std::int64_t> keys;
    while (rows.next())
        keys.push_back(rows.integer(0));
    return keys;
}

void Challenges::transfer(const User& from, const User& to) {
    // Must run before the updates: with keys 5 and 7, a match (5, 7) would become (7, 7), which
    // the table's CHECK refuses.
    mDatabase.run("DELETE FROM challenges "
                  "WHERE (player1 = ?1 AND player2 = ?2) OR (player1 = ?2 AND player2 = ?1)",
                  from.key, to.key);
    mDatabase.run("UPDATE challenges SET player1 = ?2 WHERE player1 = ?1", from.key, to.key);
    mDatabase.run("UPDATE challenges SET player2 = ?2 WHERE player2 = ?1", from.key, to.key);
}

} // namespace server
