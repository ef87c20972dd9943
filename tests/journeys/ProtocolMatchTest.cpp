// Two players finish a match with no screen in between: the client's Server, the request queue, HTTP, the game server.

#include "runtime/core/Clock.hpp"
#include "runtime/net/HttpClient.hpp"
#include "server/GameServer.hpp"
#include "shootout/GameItems.hpp"
#include "shootout/MatchState.hpp"
#include "support/game/ServerWire.hpp"
#include "support/runtime/TempFolder.hpp"
#include "zarnchallenge/Data/Reply.hpp"
#include "zarnchallenge/Server.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>

namespace {

using zarn::Reply;
using zarn::Server;
using enum shootout::Dive;

// Plays a three-round match through the static Server commands against a game server on a
// temporary database, once directly and once through a relay that drops the first reply to each
// request. ask() sends one command as a given player and drives HTTP and the clock until the reply
// is in; takeTurn() fetches the match, adds the player's picks and sends the state back.
// playThrough() runs these in order, from login to completion, and checks coins, experience and
// score. Host and player id are shared static state, so commands run one at a time.
struct Player {
    std::string id;
    std::string name;
    shootout::Entrant entrant;
    shootout::RoundPicks picks;
};

// Each round goes 3 to 1 to Ann.
const Player ANN{"ann-1",
                 "Ann & Zoë=1+1",
                 {{.skin = 1, .hair = 20, .country = 1}, {0}},
                 {{{{-200, 0}, {0, 10}, {200, -20}, {-200, 30}, {200, 40}}},
                  {100, 140, 20, 0, 55},
                  {Left, Left, Center, Right, Right}}};
// Bob dives to the wrong side for Ann's kicks 1, 3, 4 and 5, but her fourth has no power, which
// leaves 3 goals. Ann dives the right way for all his kicks but the second, which leaves 1.
const Player BOB{"bob@example.org",
                 "Bob",
                 {{.eyes = 2}, {}},
                 {{{{-200, 0}, {200, 0}, {0, 0}, {200, 0}, {220, 0}}},
                  {100, 100, 100, 100, 100},
                  {Right, Center, Left, Right, Center}}};

/// Sends a command as that player, waits for the reply and expects it to succeed.
template <class Send>
Reply ask(const Player& player, Send send) {
    // The id is static, so it must be set before each command or the command would go out as the
    // previous player.
    Server::mID = player.id;
    // The callback shares ownership of the buffer, so a reply that comes after the loop gave up
    // still has somewhere to go. The optional tells an empty reply from none.
    const auto bytes = std::make_shared<std::optional<std::string>>();
    send([bytes](const std::string& reply, int /*id*/) { *bytes = reply; });
    // Gives up after 6000 passes, which is 600 on the game's clock.
    for (int frame = 0; frame < 6000 && !*bytes; ++frame) {
        rt::HttpClient::get().poll(10);
        rt::Clock::get().advance(0.1);
    }
    Reply reply(bytes->value_or(""));
    EXPECT_TRUE(reply.ok()) << bytes->value_or("no reply");
    return reply;
}

Reply login(const Player& player) {
    return ask(player,
               [&](auto done) { Server::loginUser(player.id, "", player.name, "", "desktop", "deviceID", "", done); });
}

void takeTurn(const Player& player, const shootout::GameItems& items) {
    // A failed ASSERT here leaves only takeTurn(); playThrough() would carry on.
    const auto waiting = ask(player, [](auto done) { Server::challengeData(done); }).challenges().active;
    ASSERT_EQ(waiting.size(), 1U);
    ASSERT_TRUE(waiting[0].myTurn());
    zarn::ChallengeRecord record =
        ask(player, [&](auto done) { Server::challengeInfo(waiting[0].id(), done); }).challenge();

    // The match writes into the record's own state, so submit() has to run before record.state()
    // is sent.
    shootout::MatchState match(record.editState());
    const int country = player.entrant.look.country;
    // The look and items are paid for in the first round only. The round is read before submit(),
    // which may move the match on.
    const int cost = match.round() == 0 ? items.getCost(country, player.entrant.items) : 0;
    match.submit(player.entrant, items.getStats(country, player.entrant.items), player.picks);
    ask(player, [&](auto done) { Server::updateChallangeData(record.id(), record.state(), cost, "", false, done); });
}

class ProtocolMatch : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        mServer = server::GameServer::start({.database = mFolder / "server.db"}, error);
        ASSERT_TRUE(mServer) << error;
    }

    static void playThrough(const std::string& host) {
        Server::setHost(host);
        const shootout::GameItems items(ask({}, [](auto done) { Server::gameData(done); }).json());
        // Both players are new to the fresh database, so Bob's coins also serve as Ann's starting
        // amount below.
        const int startingCoins = login(BOB).userData().coins();
        login(ANN);

        const rt::Json initial{{"maxrounds", 3}, {"data", rt::Json::object()}};
        const std::string id =
            ask(ANN, [&](auto done) { Server::challengeUser(BOB.id, BOB.name, initial, done); }).challenge().id();
        for (int round = 0; round < 3; ++round) {
            takeTurn(ANN, items);
            takeTurn(BOB, items);
        }
        const Reply loss = ask(BOB, [&](auto done) { Server::completeChallange(id, 1, "", done); });
        const Reply win = ask(ANN, [&](auto done) { Server::completeChallange(id, 2, "", done); });

        EXPECT_GT(win.coinGain(), loss.coinGain());
        // Ann paid once for country 1 and item 0. Bob chose neither, so his sum has no cost.
        EXPECT_EQ(win.userData().coins(), startingCoins - items.country(1).cost - items.item(0).cost + win.coinGain());
        EXPECT_EQ(loss.userData().coins(), startingCoins + loss.coinGain());
        EXPECT_EQ(win.userData().xp(), win.xpGain());
        for (const Player& player : {ANN, BOB}) {
            const zarn::ChallengeList list = ask(player, [](auto done) { Server::challengeData(done); }).challenges();
            EXPECT_TRUE(list.active.empty());
            ASSERT_EQ(list.completed.size(), 1U);
            // Three rounds of 3 to 1 add up to 9 and 3, seen alike by both players.
            EXPECT_EQ(list.completed[0].score1(), 9);
            EXPECT_EQ(list.completed[0].score2(), 3);
            // The name holds a space, an ampersand, a plus, an equals sign and a non-ASCII letter,
            // so this also proves that it survives the trip through the request and back.
            EXPECT_EQ(list.completed[0].lastAction(), ANN.name + " Won the game!");
        }
    }

    // Declared before the server, so the folder is destroyed after it.
    support::TempFolder mFolder;
    std::unique_ptr<server::GameServer> mServer;
};

TEST_F(ProtocolMatch, TwoPlayersFinishThreeRounds) {
    playThrough(mServer->url());
}

TEST_F(ProtocolMatch, EndsTheSameWhenEveryFirstReplyIsLost) {
    std::mutex mutex;
    std::set<std::string> seen;
    const support::WebServer lossy([&](const std::string& target) {
        // The request reaches the real server before its reply is dropped, so the repeat asks for
        // something already carried out.
        const support::WebServer::Reply reply = support::fetch(mServer->url() + target);
        const std::lock_guard lock(mutex);
        return seen.insert(target).second ? support::WebServer::Reply{.status = 0} : reply;
    });
    playThrough(lossy.url());
    // Each target must come exactly twice: a repeat that differed from its first sending would
    // count as new.
    EXPECT_EQ(lossy.requests().size(), 2 * seen.size());
}

} // namespace
