/*
 * Works out a user's opponent and writes the nudge time into the record.
 */
#include "zarnchallenge/Data/ChallengeRecord.hpp"

#include <nlohmann/json.hpp>

namespace zarn {

// Only player1 is compared, so an ID that belongs to neither player yields player1.
PlayerRef ChallengeRecord::opponentOf(std::string_view userID) const {
    return player1().id == userID ? player2() : player1();
}

void ChallengeRecord::setLastNudge(double seconds) {
    edit("last_nudge") = seconds;
}

} // namespace zarn
