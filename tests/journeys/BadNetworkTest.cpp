// A whole challenge against a house player on a bad line: one request of it is lost, loses its reply, is overtaken by
// later ones, is cut short, is answered with rubbish or is answered after later ones. However that goes, a player who
// keeps tapping what is there finishes the match, and ends with the same marks, coins and experience as on a good line.
//
// CI plays a seeded handful of requests for each fault. For every request of the match and every fault, list the
// tests anew with the variable set, then run them:
//     export PENVARRO_EVERY_REQUEST=1
//     touch tests/journeys/BadNetworkTest.cpp && cmake --build build/release --target journeys_tests
//     ctest --test-dir build/release -R BadNetwork --parallel 8
#include "engine/Network/RequestQueue.hpp"
#include "runtime/core/Random.hpp"
#include "support/game/Fixtures.hpp"
#include "support/game/HouseMatch.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <set>

namespace support {
namespace {

using Fault = ServerWire::Fault;

/// The requests that a match against a house player makes on a good line, from the list to the results.
constexpr std::size_t REQUESTS_OF_A_MATCH = 21;
constexpr std::size_t SAMPLES_PER_FAULT = 3;

const Outcome ON_A_GOOD_LINE{"XXXXX XXXXX XXXXX", 275, 25};

TEST(BadNetwork, AGoodLineIsTheMeasure) {
    GameDriver game;
    game.enterAsGuest("Alice");
    const std::size_t before = game.wire().arrived();
    EXPECT_EQ(playAgainstTheHouse(game), ON_A_GOOD_LINE);
    // The faults below fall on requests up to REQUESTS_OF_A_MATCH; this keeps them all inside the match.
    EXPECT_GE(game.wire().arrived() - before, REQUESTS_OF_A_MATCH);
}

TEST(BadNetwork, APlayerWhoLogsInWhileTheServerIsDownGetsInOnceItIsBack) {
    GameDriver game({.prepare = [](ServerWire& wire) { wire.setDown(true); }, .waitForLogin = false});
    game.waitFor("action=guest");
    game.wait(5);
    game.tap("action=guest");
    game.wait(20);
    game.wire().setDown(false);
    game.waitFor("nameinput", 30);
    game.type("nameinput", "Alice");
    game.tap("action=exit");
    EXPECT_EQ(playAgainstTheHouse(game), ON_A_GOOD_LINE);
}

/// How many different calls of that command the server was sent, however often each was sent again.
std::size_t calls(GameDriver& game, const std::string& command) {
    std::set<std::string> ids;
    for (const ServerWire::Query& query : game.wire().sent(command))
        ids.insert(query.at("callid"));
    return ids.size();
}

TEST(BadNetwork, AServerThatCannotBeReachedIsAnnouncedAndTheGameRecoversWhenItIsBack) {
    constexpr double ANNOUNCED_WITHIN_SECONDS = 10;
    constexpr double RECOVERED_WITHIN_SECONDS = 6;
    GameDriver game({.prepare = [](ServerWire& wire) { wire.setDown(true); }, .waitForLogin = false});
    game.waitFor("action=guest");
    game.waitFor("text=You need to be connected to the Web to Play", ANNOUNCED_WITHIN_SECONDS);
    EXPECT_TRUE(game.canTap("action=guest"));

    game.tap("action=guest");
    game.type("nameinput", "Alice");
    game.tap("action=exit");
    game.waitFor("text=Error Connecting to Game Server!", ANNOUNCED_WITHIN_SECONDS);
    // While it asks again, the list keeps saying so.
    int unsaid = 0;
    for (int second = 0; second < 30; ++second) {
        game.wait(1);
        unsaid += game.shows("text=Error Connecting to Game Server!") ? 0 : 1;
    }
    EXPECT_EQ(unsaid, 0);
    EXPECT_FALSE(game.controller().gameData());

    game.wire().setDown(false);
    game.waitFor("challengeInfo/list", RECOVERED_WITHIN_SECONDS);
    game.waitUntil([&] { return bool(game.controller().gameData()); }, "the game data", RECOVERED_WITHIN_SECONDS);
    game.wait(1);
    EXPECT_EQ(game.text("cointext"), "250");
    // The login was sent again as the one call that it is, which the server carries out once.
    EXPECT_GT(game.wire().sent("login").size(), 1U);
    EXPECT_EQ(calls(game, "login"), 1U);
    EXPECT_EQ(playAgainstTheHouse(game), ON_A_GOOD_LINE);
}

constexpr const char* LIST_ERROR = "text=Error Connecting to Game Server!";
constexpr const char* LOAD_ERROR = "text=Error Loading Game Data!";

TEST(BadNetwork, AChallengeThatCannotLoadCanBeLeft) {
    GameDriver game;
    game.enterAsGuest("Alice");
    openPicker(game);
    game.wire().setDown(true);
    game.tap("random");
    game.wait(10);
    // The search went unanswered, and the screen says so.
    EXPECT_TRUE(game.shows(LOAD_ERROR));
    EXPECT_FALSE(game.shows("randomerror"));
    game.tap("action=back");
    EXPECT_EQ(game.controller().mMenuState, zarn::ZarnChallenge::STATE_MENU);
    EXPECT_TRUE(game.canTap("action=help"));

    game.wire().setDown(false);
    game.wait(10);
    EXPECT_EQ(game.controller().mMenuState, zarn::ZarnChallenge::STATE_MENU);
    EXPECT_TRUE(game.canTap("challenge"));
    EXPECT_EQ(playAgainstTheHouse(game), ON_A_GOOD_LINE);
}

/// The server's patience, past which a screen says that no answer has come.
constexpr double PATIENCE_SECONDS = 8;
/// Slower than that patience.
constexpr double SLOW_SECONDS = 9;

TEST(BadNetwork, ASlowListIsAskedForOnceAndShownWhenItsAnswerComes) {
    GameDriver game;
    game.enterAsGuest("Alice");
    arrangeMatch(game, "Bob", Challenger::Rival, 1);
    const std::size_t before = calls(game, "challengeData");
    game.wire().delay("challengeData", SLOW_SECONDS);
    pullToRefresh(game);

    game.wait(PATIENCE_SECONDS);
    EXPECT_TRUE(game.shows(LIST_ERROR));
    game.waitFor("challengeInfo/list", SLOW_SECONDS - PATIENCE_SECONDS);
    EXPECT_FALSE(game.shows(LIST_ERROR));
    EXPECT_THAT(listedCards(game), testing::Contains("updateInfo:Bob"));
    // A pull while it is on its way asks nothing more, and once it has come the list stays.
    pullToRefresh(game);
    game.wait(SLOW_SECONDS + 1);
    EXPECT_EQ(calls(game, "challengeData"), before + 2);
    EXPECT_TRUE(game.canTap("challenge"));
}

TEST(BadNetwork, SlowGameDataAreAskedForOnceAndAQuickGameOpenedBeforeThemGoesOnWhenTheyCome) {
    GameDriver game({.prepare = [](ServerWire& wire) { wire.delay("gameData", SLOW_SECONDS); }});
    game.enterAsGuest("Alice");
    ASSERT_FALSE(game.controller().gameData());
    game.tap("quickGame");
    game.waitFor(LOAD_ERROR);
    game.waitFor("playButton", SLOW_SECONDS);
    EXPECT_FALSE(game.shows(LOAD_ERROR));
    EXPECT_EQ(calls(game, "gameData"), 1U);

    game.tap("action=back");
    openChallenge(game, "quickGame");
    EXPECT_EQ(calls(game, "gameData"), 1U);
}

struct Waited {
    bool inPicker;
    const char* card;
    const char* command;
};

class ADeadLine : public testing::TestWithParam<Waited> {};

// A command that changes something is sent again under its own call id, so the server carries it out once; the
// screen that waits on it still says when the server does not answer, and goes on by itself once it does.
TEST_P(ADeadLine, TheChallengeScreenSaysThatTheServerDoesNotAnswerAndGoesOnWhenItDoes) {
    const Waited& waited = GetParam();
    GameDriver game;
    game.enterAsGuest("Alice");
    if (waited.inPicker)
        openPicker(game);
    game.wire().setDown(true);
    game.scrollTo(waited.card);
    game.tap(waited.card);
    game.wait(PATIENCE_SECONDS - 1);
    EXPECT_FALSE(game.shows(LOAD_ERROR));
    game.wait(2);
    EXPECT_TRUE(game.shows(LOAD_ERROR));
    EXPECT_TRUE(game.canTap("action=error"));

    game.wire().setDown(false);
    game.waitFor("playButton", engine::RequestQueue::LONGEST_PAUSE_SECONDS + 1);
    EXPECT_FALSE(game.shows(LOAD_ERROR));
    EXPECT_GT(game.wire().sent(waited.command).size(), 1U);
    EXPECT_EQ(calls(game, waited.command), 1U);
}

INSTANTIATE_TEST_SUITE_P(On, ADeadLine,
                         testing::Values(Waited{false, "quickGame", "quickgame"}, Waited{true, "playgame", "challenge"},
                                         Waited{true, "random", "randomGame"}),
                         [](const testing::TestParamInfo<Waited>& test) { return std::string(test.param.command); });

class BadNetwork : public testing::TestWithParam<std::tuple<Fault, std::size_t>> {};

TEST_P(BadNetwork, TheMatchCanStillBeFinishedAndCountsOnce) {
    const auto [fault, request] = GetParam();
    GameDriver game;
    game.enterAsGuest("Alice");
    game.wire().spoil(request, fault);
    EXPECT_EQ(playAgainstTheHouse(game), ON_A_GOOD_LINE);
}

std::vector<std::tuple<Fault, std::size_t>> sample() {
    rt::Random random(1);
    std::vector<std::tuple<Fault, std::size_t>> cases;
    // Spread over the match, from a seeded start.
    constexpr std::size_t STRIDE = REQUESTS_OF_A_MATCH / SAMPLES_PER_FAULT;
    for (const Fault fault : ServerWire::ALL_FAULTS) {
        const auto start = static_cast<std::size_t>(random.below(static_cast<int>(STRIDE)));
        for (std::size_t count = 0; count < SAMPLES_PER_FAULT; ++count)
            cases.emplace_back(fault, 1 + start + count * STRIDE);
    }
    return cases;
}

std::vector<std::tuple<Fault, std::size_t>> everyRequest() {
    std::vector<std::tuple<Fault, std::size_t>> cases;
    for (const Fault fault : ServerWire::ALL_FAULTS)
        for (std::size_t request = 1; request <= REQUESTS_OF_A_MATCH; ++request)
            cases.emplace_back(fault, request);
    return cases;
}

std::string nameOf(const testing::TestParamInfo<std::tuple<Fault, std::size_t>>& info) {
    constexpr std::array NAMES{"LostRequest", "LostReply", "Overtaken", "CutShort", "Rubbish", "LateReply"};
    return fmt::format("{}{}", NAMES.at(static_cast<std::size_t>(std::get<0>(info.param))), std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(On, BadNetwork,
                         testing::ValuesIn(std::getenv("PENVARRO_EVERY_REQUEST") ? everyRequest() : sample()), nameOf);

} // namespace
} // namespace support
