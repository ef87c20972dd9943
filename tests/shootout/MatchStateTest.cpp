/*
 * Plays whole rounds on a JSON match record and compares the record, or what MatchView reads from
 * it, with results worked out by hand. MatchState wraps the caller's Json and changes it in place,
 * so a short-lived MatchState can make each turn while a view made earlier sees the outcome.
 * Player1's submit only stores picks; Player2's resolves the round and passes the turn back.
 * ANN_PICKS and BOB_PICKS are the shared input, and several expected scores depend on their exact
 * values.
 */
#include "shootout/MatchState.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace shootout {
namespace {

using enum Dive;
using rt::Json;

const Entrant ANN{{.skin = 1, .hair = 2, .eyes = 3, .mouth = 0, .country = 4}, {5}};
// The three rows are shots, powers and dives, matched by index. The fourth kick has power 0, so it
// misses whatever the keeper does.
const RoundPicks ANN_PICKS{{{{-200, 0}, {0, 10}, {200, -20}, {-200, 30}, {200, 40}}},
                           {100, 140, 20, 0, 55},
                           {Left, Left, Center, Right, Right}};
const RoundPicks BOB_PICKS{{{{-200, 0}, {200, 0}, {0, 0}, {200, 0}, {220, 0}}},
                           {100, 100, 100, 100, 100},
                           {Right, Center, Left, Right, Center}};

// The first submit is Player1's and the second Player2's, because submit acts for whoever has the
// turn. Against BOB_PICKS Ann scores with kicks 0, 2 and 4, and Bob scores only with kick 1, where
// Ann dives left and he shoots right: 3 to 1.
void playRound(Json& state) {
    MatchState(state).submit(ANN, {.power = 6, .save = 7, .accuracy = 8}, ANN_PICKS);
    MatchState(state).submit({}, {}, BOB_PICKS);
}

TEST(MatchState, Player1sTurnWritesTheRecordThatPeersReadAndResolvesNothing) {
    // The unknown "weather" and "lastaction" entries are there to show that a turn leaves them
    // alone.
    Json state = R"({"maxrounds": 3, "turn": 0, "round": 0, "score1": 0, "score2": 0, "lastaction": "kept",
                     "data": {"weather": "kept"}})"_json;
    MatchState(state).submit(ANN, {.power = 6, .save = 7, .accuracy = 8}, ANN_PICKS);

    EXPECT_EQ(state, R"({"maxrounds": 3, "turn": 1, "round": 0, "score1": 0, "score2": 0, "lastaction": "kept",
        "data": {"weather": "kept", "player1": {
            "country": 4, "hair": 2, "eyes": 3, "skin": 1, "mouth": 0, "power": 6, "save": 7, "accuracy": 8,
            "combo": 0, "items": [5], "sequence": [],
            "rounds": [{"shots": [[-200, 0], [0, 10], [200, -20], [-200, 30], [200, 40]],
                        "power": [100, 140, 20, 0, 55],
                        "saves": ["left", "left", "center", "right", "right"]}]}}})"_json);
}

TEST(MatchState, Player2sTurnResolvesTheRound) {
    Json state = MatchState::newMatch(2);
    // Made before any turn and used until the end, so it must read the live record.
    const MatchView match(state);
    playRound(state);

    EXPECT_EQ(state["data"]["roundinfo"], R"([{
        "score1": 0, "score2": 0, "goals1": 3, "goals2": 1, "score1end": "3", "score2end": "1", "actions": [
            {"turn": 0, "players": [{"score": true}, {"score": false}]},
            {"turn": 1, "players": [{"score": false}, {"score": true}]},
            {"turn": 2, "players": [{"score": true}, {"score": false}]},
            {"turn": 3, "players": [{"score": false}, {"score": false}]},
            {"turn": 4, "players": [{"score": true}, {"score": false}]}]}])"_json);
    EXPECT_EQ(match.turn(), Side::Player1);
    EXPECT_FALSE(match.isOver());

    // The entrant is left empty in the second round, and the one stored in the first must stay.
    MatchState(state).submit({}, {}, ANN_PICKS);
    MatchState(state).submit({}, {}, BOB_PICKS);
    EXPECT_EQ(match.entrant(Side::Player1), ANN) << "a player record is made only once";
    // Running totals are written as strings: round two starts from "3" and ends at "6", while
    // points gives the difference, 3.
    EXPECT_EQ(state["data"]["roundinfo"][1]["score1"], "3");
    EXPECT_EQ(state["score1"], "6");
    EXPECT_EQ(match.points(Side::Player1, 1), 3);
    EXPECT_TRUE(match.isOver());

    const Kick kick = match.kick(Side::Player2, 1, 1);
    EXPECT_EQ(kick.shot, (Shot{200, 0}));
    EXPECT_EQ(kick.dive, Left);
    EXPECT_TRUE(kick.goal);
}

TEST(MatchState, AQuickGameReplaysPlayer1sPicksFromTheStart) {
    Json state = MatchState::newMatch(2);
    playRound(state);
    playRound(state);

    MatchState match(state);
    match.startQuickGame();
    EXPECT_FALSE(match.hasPlayer(Side::Player2));
    for (int round = 1; round <= 2; ++round) {
        // Player2 now plays Ann's own picks against her. Only kicks 1 and 2 go in, for each side,
        // so both totals grow by 2 a round and end level at 4.
        match.submit({}, {}, ANN_PICKS);
        EXPECT_EQ(match.resolvedRounds(), round);
        EXPECT_EQ(match.score(Side::Player1), 2 * round);
        // Resolving a round gives the turn to Player1, whose picks are already stored, so it is
        // handed back by hand.
        match.setTurn(Side::Player2);
    }
    EXPECT_EQ(match.outcome(), Outcome::Drawn);
}

TEST(MatchView, TotalsAreComparedAsNumbers) {
    // Compared as text, "10" would sort before "9" and Bob would win. A missing score counts as 0,
    // and a number equals the same number in a string.
    const std::pair<Json, const char*> endings[]{
        {R"({"score1": "10", "score2": "9"})"_json, "Ann Won the game!"},
        {R"({"score2": 1})"_json, "Bob Won the game!"},
        {R"({"score1": 2, "score2": "2"})"_json, "The game was Drawn!"},
    };
    for (const auto& [state, text] : endings)
        EXPECT_EQ(outcomeText(MatchView(state).outcome(), "Ann", "Bob"), text);
}

TEST(MatchState, ADamagedRecordIsReadAndPlayedWithoutHarm) {
    for (const char* text : {"null", "[1]", R"({"data": 5, "turn": 1, "round": -3})",
                             R"({"turn": 1, "round": 1e99, "score1": 1e99, "data": {"roundinfo": "x",
                                 "player1": {"rounds": [{"shots": [[1]], "saves": [7]}]}, "player2": {"rounds": 1}}})",
                             R"({"data": {"roundinfo": [{"score1": 0, "score1end": 4}]}})"}) {
        Json state = Json::parse(text);
        MatchState match(state);
        // The last text claims an end score of 4 with no goals or picks behind it, and that earns
        // no points.
        EXPECT_EQ(match.points(Side::Player1, 0), 0) << text;
        EXPECT_EQ(match.kick(Side::Player1, -1, 7).power, 0) << text;

        // Read before submit, which passes the turn on. The picks must land in round 0 even where
        // the record says round -3 or 1e99.
        const Side side = match.turn();
        match.submit(ANN, {}, ANN_PICKS);
        EXPECT_EQ(match.picks(side, 0), ANN_PICKS) << text;
    }
}

} // namespace
} // namespace shootout
