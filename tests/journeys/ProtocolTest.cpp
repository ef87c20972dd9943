// The client's commands, the request queue, HTTP and the server together, without the match's screens.
#include "engine/Utils.hpp"
#include "shootout/MatchState.hpp"
#include "support/game/Machine.hpp"
#include "zarnchallenge/Data/Reply.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace support {
namespace {

using zarn::Server;

// Sends commands from one running game to the server and puts the resulting match states through
// the game's own checks. ask() settles the game until the reply has been written to its local
// string, so the reply must come within that call. The first test plays both sides of a match by
// logging in as each player in turn; the other two feed hand-made states to checkPlayable(), the
// last of them by way of prepareQuickGame().
zarn::Reply ask(GameDriver& game, const std::function<void(zarn::ReplyCallback)>& command) {
    std::string answer;
    command([&](const std::string& bytes, int) { answer = bytes; });
    game.settle();
    zarn::Reply reply(answer);
    EXPECT_TRUE(reply.ok()) << answer;
    return reply;
}

void logIn(GameDriver& game, const std::string& id) {
    // As a real run does, start from a call id that this user has not used.
    engine::Utils::setTime(static_cast<int>(Server::mCallCount) + 1);
    ask(game, [&](auto reply) { Server::loginUser(id, "", id, "", "desktop", "deviceID", "", reply); });
}

TEST(Protocol, TwoPlayersFinishAThreeRoundMatch) {
    GameDriver game;
    zarn::ZarnChallengeGame& penvarro = *game.controller().gameClass();
    // Ann logs in last, so the challenge below is hers and the first turn too.
    logIn(game, "bob-id");
    logIn(game, "ann-id");
    const rt::Json initial = penvarro.getInitialChallengeState("ann-id", "bob-id");
    const std::string id =
        ask(game, [&](auto reply) { Server::challengeUser("bob-id", "Bob", initial, reply); }).challenge().id();

    // Both shoot into the left corner and dive to the right; Bob's shots have no power.
    shootout::RoundPicks picks;
    picks.shots.fill({-220, 0});
    picks.saves.fill(shootout::Dive::Right);
    for (int turn = 0; turn < 6; ++turn) {
        const bool isAnn = turn % 2 == 0;
        logIn(game, isAnn ? "ann-id" : "bob-id");
        // at() throws when no match is active, which fails the test at once.
        zarn::ChallengeRecord record =
            ask(game, [](auto reply) { Server::challengeData(reply); }).challenges().active.at(0);
        ASSERT_TRUE(record.myTurn());
        ASSERT_TRUE(penvarro.canPlay(record));
        picks.power.fill(isAnn ? 140 : 0);
        // The temporary match edits the record in place, so record.state() below already holds
        // this turn.
        shootout::MatchState(record.editState()).submit({}, {}, picks);
        ask(game, [&](auto reply) { Server::updateChallangeData(id, record.state(), 0, "turn", false, reply); });
    }

    // The last turn, number 5, was Bob's, so he is still logged in here.
    const int bobsCoins = ask(game, [&](auto reply) { Server::completeChallange(id, 1, "over", reply); }).coinGain();
    logIn(game, "ann-id");
    const int annsCoins = ask(game, [&](auto reply) { Server::completeChallange(id, 2, "over", reply); }).coinGain();
    EXPECT_GT(annsCoins, bobsCoins);

    const zarn::ChallengeList list = ask(game, [](auto reply) { Server::challengeData(reply); }).challenges();
    EXPECT_TRUE(list.active.empty());
    // getRoundData() takes no record, so the finished match has to be handed to the controller
    // first.
    game.controller().setGameChallengeData(list.completed.at(0));
    // No dive meets a shot, so Ann scores all 5 kicks of a round and Bob none, which makes 15 to 0
    // after three rounds.
    const zarn::RoundData::Points round{5, 0};
    EXPECT_THAT(penvarro.getRoundData(false), testing::Optional(testing::FieldsAre(3, std::vector(3, round), 15, 0)));
}

TEST(Protocol, OnlyAStateThatPlayCouldHaveLedToIsPlayed) {
    GameDriver game;
    const auto canPlay = [&](const std::string& state) {
        // The state is spliced in as raw text, so even null or a bare string goes through the same
        // parsing as a server reply.
        return game.controller().checkPlayable(zarn::Reply(R"({"state":)" + state + "}").challenge());
    };

    // A count of rounds written as a string is accepted, and turn 1 is fine once player1 has a
    // round on record.
    for (const char* sound : {R"({"maxrounds":3,"data":{}})", R"({"maxrounds":"3"})",
                              R"({"maxrounds":3,"turn":1,"data":{"player1":{"rounds":[{}]}}})"})
        EXPECT_TRUE(canPlay(sound)) << sound;
    // Among these are a turn past the second player, a negative round, a turn 1 with nothing
    // recorded for player1, and round 2147483647, the largest 32-bit int, to which one cannot be
    // added.
    for (const char* malformed :
         {"null", R"("text")", "{}", R"({"maxrounds":2000000000})", R"({"maxrounds":3,"data":[]})",
          R"({"maxrounds":3,"turn":2})", R"({"maxrounds":3,"round":-1})",
          R"({"maxrounds":3,"round":2147483647,"turn":1})", R"({"maxrounds":3,"turn":1,"data":{}})",
          R"({"maxrounds":3,"round":1,"data":{"roundinfo":[{}]}})"})
        EXPECT_FALSE(canPlay(malformed)) << malformed;
}

TEST(Protocol, AQuickGameIsPlayedFromARecordingThatCoversEveryRound) {
    GameDriver game;
    game.controller().mIsQuickGame = true;
    const auto canPlay = [&](const rt::Json& state) {
        const zarn::ChallengeRecord recording = zarn::Reply(rt::Json{{"state", state}}.dump()).challenge();
        return game.controller().checkPlayable(game.controller().gameClass()->prepareQuickGame(recording));
    };
    rt::Json finished = shootout::MatchState::newMatch(3);
    // Six turns with default picks fill all three rounds for both players.
    for (int turn = 0; turn < 6; ++turn)
        shootout::MatchState(finished).submit({}, {}, {});
    rt::Json cutShort = finished;
    // Leaves player1 with two recorded rounds in a match of three.
    cutShort["data"]["player1"]["rounds"].erase(2);
    rt::Json tooLong = finished;
    // Now three rounds are recorded for a match of two.
    tooLong["maxrounds"] = 2;

    EXPECT_TRUE(canPlay(finished));
    EXPECT_TRUE(canPlay(shootout::MatchState::newMatch(3))) << "nobody recorded: the visit starts at the welcome";
    EXPECT_FALSE(canPlay(cutShort));
    EXPECT_FALSE(canPlay(tooLong));
    EXPECT_FALSE(canPlay(R"({"maxrounds":2000000000})"_json));
}

} // namespace
} // namespace support
