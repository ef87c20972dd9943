// One match as the server keeps it: who plays, whose turn it is, and the game's own state.
#pragma once

#include "zarnchallenge/Data/PlayerRef.hpp"
#include "zarnchallenge/Data/Record.hpp"

#include <vector>

namespace zarn {

class ChallengeRecord : public Record {
public:
    using Record::Record;

    [[nodiscard]] std::string id() const { return text("id"); }
    [[nodiscard]] PlayerRef player1() const { return PlayerRef::read(member("player1")); }
    [[nodiscard]] PlayerRef player2() const { return PlayerRef::read(member("player2")); }
    [[nodiscard]] PlayerRef opponentOf(std::string_view userID) const;
    /// Only in the entries of a challenge list.
    [[nodiscard]] bool myTurn() const { return rt::json::toBool(member("my_turn")); }

    /// A time in seconds; 0 while the opponent has not been nudged.
    [[nodiscard]] double lastNudge() const { return rt::json::toNumber(member("last_nudge")); }
    void setLastNudge(double seconds);

    [[nodiscard]] const rt::Json& state() const { return member("state"); }
    /// For the game to change in place. Valid for as long as any copy of this record lives.
    [[nodiscard]] rt::Json& editState() { return edit("state"); }

    /// Rounds resolved so far.
    [[nodiscard]] int round() const { return rt::json::toInt(ofState("round")); }
    /// 0 while player1's picks are awaited, 1 while player2's are.
    [[nodiscard]] int turn() const { return rt::json::toInt(ofState("turn")); }
    [[nodiscard]] int score1() const { return rt::json::toInt(ofState("score1")); }
    [[nodiscard]] int score2() const { return rt::json::toInt(ofState("score2")); }
    [[nodiscard]] std::string lastAction() const { return rt::json::toText(ofState("lastaction")); }

private:
    [[nodiscard]] const rt::Json& ofState(std::string_view name) const { return rt::json::member(state(), name); }
};

/// The user's challenges, each list in the server's order.
struct ChallengeList {
    std::vector<ChallengeRecord> active;
    std::vector<ChallengeRecord> completed;
};

} // namespace zarn
