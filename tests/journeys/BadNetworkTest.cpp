// A whole challenge against a house player on a bad line: one request of it is lost, loses its reply, is overtaken by
// later ones, is cut short, is answered with rubbish or is answered after later ones. However that goes, a player who
// keeps tapping what is there finishes the match, and ends with the same marks, coins and experience as on a good line.
//
// CI plays a seeded handful of requests for each fault. For every request of the match and every fault, list the
// tests anew with the variable set, then run them:
//     export PENVARRO_EVERY_REQUEST=1
//     touch tests/journeys/BadNetworkTest.cpp && cmake --build build/release --target journeys_tests
//     ctest --test-dir build/release -R BadNetwork --parallel 8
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

TEST(BadNetwork, AChallengeThatCannotLoadCanBeLeft) {
    GameDriver game;
    game.enterAsGuest("Alice");
    openPicker(game);
    game.wire().setDown(true);
    game.tap("random");
    game.wait(10);
    // The search went unanswered, and the screen says that it found nobody.
    EXPECT_TRUE(game.shows("randomerror"));
    game.tap("action=back");
    EXPECT_EQ(game.controller().mMenuState, zarn::ZarnChallenge::STATE_MENU);
    EXPECT_TRUE(game.canTap("action=help"));

    game.wire().setDown(false);
    game.wait(10);
    EXPECT_EQ(game.controller().mMenuState, zarn::ZarnChallenge::STATE_MENU);
    EXPECT_TRUE(game.canTap("challenge"));
    EXPECT_EQ(playAgainstTheHouse(game), ON_A_GOOD_LINE);
}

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
