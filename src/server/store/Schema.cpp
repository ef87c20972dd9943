/*
 * Holds the schema as an ordered list of SQL scripts and runs those that a database has not had
 * yet. The file's `user_version` is the count of steps done, so a new file at 0 runs both and one
 * at 1 runs just the second. The caller's write transaction makes the whole upgrade succeed or
 * vanish together, version included.
 */
#include "server/store/Schema.hpp"

#include "server/store/Database.hpp"

#include <array>

namespace server {

namespace {

// A released step is never edited; a change is a new step at the end.
constexpr std::array STEPS{R"sql(
CREATE TABLE users (
    key          INTEGER PRIMARY KEY,
    id           TEXT NOT NULL UNIQUE,
    kind         TEXT NOT NULL,              -- the id's type, 'house', or '' before a first login
    name         TEXT NOT NULL,
    name_call    INTEGER NOT NULL DEFAULT 0, -- call id of the last rename
    coins        INTEGER NOT NULL CHECK (coins >= 0),
    xp           INTEGER NOT NULL DEFAULT 0,
    wins         INTEGER NOT NULL DEFAULT 0,
    losses       INTEGER NOT NULL DEFAULT 0,
    ties         INTEGER NOT NULL DEFAULT 0,
    sound        INTEGER NOT NULL DEFAULT 100,
    music        INTEGER NOT NULL DEFAULT 100,
    notification INTEGER NOT NULL DEFAULT 1,
    look         TEXT NOT NULL DEFAULT '',
    push_token   TEXT NOT NULL DEFAULT '',
    last_seen    INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX users_by_activity ON users (last_seen) WHERE kind <> '' AND kind <> 'house';

CREATE TABLE challenges (
    id         INTEGER PRIMARY KEY AUTOINCREMENT,
    player1    INTEGER NOT NULL REFERENCES users,
    player2    INTEGER NOT NULL REFERENCES users CHECK (player2 <> player1),
    resolved   INTEGER NOT NULL DEFAULT 0, -- the last round has been played
    watched    INTEGER NOT NULL DEFAULT 0, -- player1 has seen it and been paid
    paid2      INTEGER NOT NULL DEFAULT 0, -- player2 has been paid
    last_nudge INTEGER NOT NULL DEFAULT 0,
    state      TEXT NOT NULL
);
-- With the opponent in them, so that finding out who is busy reads no match.
CREATE INDEX challenges_of_player1 ON challenges (player1, watched, id, player2);
CREATE INDEX challenges_of_player2 ON challenges (player2, resolved, id, player1);
-- Clients order ids as text, so all of them have ten digits.
INSERT INTO sqlite_sequence (name, seq) VALUES ('challenges', 1000000000);

-- Numbered without gaps, so that one can be drawn at random without a scan.
CREATE TABLE recordings (
    number    INTEGER PRIMARY KEY,
    challenge INTEGER NOT NULL
);

CREATE TABLE quick_games (
    key       INTEGER PRIMARY KEY,
    player    INTEGER NOT NULL REFERENCES users,
    challenge INTEGER NOT NULL,
    charged   INTEGER NOT NULL DEFAULT 0,
    paid      INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX quick_games_of_player ON quick_games (player);

CREATE TABLE replies (
    user_id TEXT NOT NULL,
    call    INTEGER NOT NULL,
    digest  INTEGER NOT NULL,
    reply   TEXT NOT NULL,
    PRIMARY KEY (user_id, call, digest)
) WITHOUT ROWID;
)sql",
                           R"sql(
-- One row: the `served` of the last change, from whichever process made it.
CREATE TABLE served (number INTEGER NOT NULL);
INSERT INTO served VALUES (0);
)sql"};

} // namespace

SchemaState migrate(Database& database) {
    // A negative version turns into a huge unsigned number here, and so ends as TooNew.
    const auto version = static_cast<std::size_t>(database.integer("PRAGMA user_version"));
    // Leaves before anything is changed. With two steps, version 2 is up to date and 3 is too new.
    if (version > STEPS.size())
        return SchemaState::TooNew;
    // The version doubles as the index of the first step still to run.
    for (std::size_t step = version; step < STEPS.size(); ++step) {
        // A step holds many statements, so it runs as a script; a prepared statement would take
        // only the first. A failure throws before the version is raised.
        database.runScript(STEPS[step]);
        database.runScript("PRAGMA user_version = " + std::to_string(step + 1));
    }
    // Judged by the version before the loop, so a file just upgraded from 1 is Current, not
    // Created.
    return version == 0 ? SchemaState::Created : SchemaState::Current;
}

} // namespace server
