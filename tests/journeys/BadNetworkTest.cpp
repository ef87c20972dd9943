// A whole challenge against a house player on a bad line: one request of it is lost, loses its reply, is overtaken by
// later ones, is cut short or is answered with rubbish. However that goes, a player who keeps tapping what is there
// finishes the match, and ends with the same marks, coins and experience as on a good line.
//
// CI plays a seeded handful of requests for each fault. For every request of the match and every fault, list the
// tests anew with the variable set, then run them:
//     export PENVARRO_EVERY_REQUEST=1
//     touch tests/journeys/BadNetworkTest.cpp && cmake --build build/release --target journeys_tests
//     ctest --test-dir build/release -R BadNetwork --parallel 8
#include "runtime/core/Random.hpp"
#include "support/game/Fixtures.hpp"
#include "support/game/MatchSteps.hpp"
#include "zarnchallenge/Data/UserData.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

#include <gmock/gmock.h>

#include <cstdlib>

namespace support {
namespace {

using Fault = ServerWire::Fault;
using zarn::ZarnChallenge;

constexpr int ROUNDS = 3;
constexpr int PATIENCE = 40;
/// The requests that a match against a house player makes on a good line, from the list to the results.
constexpr std::size_t REQUESTS_OF_A_MATCH = 20;
constexpr std::size_t SAMPLES_PER_FAULT = 3;

/// What the player sees at the end, and what the server kept.
struct Outcome {
    std::string marks;
    int coins = 0;
    int xp = 0;

    bool operator==(const Outcome&) const = default;
};

bool inMatch(GameDriver& game) {
    return game.controller().mMenuState == ZarnChallenge::STATE_GAME;
}

/// Deals with whatever a failed request put in the way, and lets the game's own retries run.
void cope(GameDriver& game) {
    for (int attempt = 0; attempt < PATIENCE; ++attempt) {
        if (game.canTap("action=retry"))
            game.tap("action=retry");
        else if ((game.shows("error") && !game.canTap("action=error")) || game.shows("loading"))
            game.wait(1);
        else
            return;
    }
}

/// From wherever the front end is to the next visit of the match with the house player.
void intoTheMatch(GameDriver& game) {
    for (int attempt = 0; attempt < PATIENCE && !inMatch(game); ++attempt) {
        cope(game);
        if (game.canTap("playButton"))
            game.tap("playButton");
        else if (game.canTap("action=error"))
            game.tap("action=error");
        else if (game.canTap("random"))
            game.tap("random");
        else if (game.shows("active") && game.canTap("challenge")) {
            game.scrollTo("active");
            game.tap("active");
        } else if (game.canTap("challenge")) {
            // No match yet, or the list has not caught up with it.
            if (game.wire().sent("challenge").empty())
                game.tap("challenge");
            else
                pullToRefresh(game);
        } else if (game.canTap("action=back")) {
            game.tap("action=back");
        } else
            game.wait(1);
    }
    ASSERT_TRUE(inMatch(game)) << "never got back into the match";
}

/// Inside the match, on to the shot picker of the round to play, or to the results of the last.
void onToThePicks(GameDriver& game, bool last = false) {
    for (int attempt = 0; attempt < PATIENCE; ++attempt) {
        cope(game);
        if (!inMatch(game))
            intoTheMatch(game);
        if (last && game.shows("results/info1"))
            return;
        if (game.canTap("action=tutorial"))
            customise(game);
        else if (game.canTap("action=playgame"))
            skipReplay(game);
        else if (game.canTap("action=endGame"))
            game.tap("action=endGame");
        else if (game.shows("shots/targets"))
            return;
        else
            game.wait(1);
    }
    FAIL() << (last ? "never reached the results" : "never reached the picks");
}

Outcome playAgainstTheHouse(GameDriver& game) {
    for (int round = 1; round <= ROUNDS; ++round) {
        onToThePicks(game);
        playTurn(game, {"lcrlr", "LCRLR"});
        cope(game);
        // Back to the list once the turn has gone.
        for (int attempt = 0; attempt < PATIENCE && inMatch(game); ++attempt) {
            cope(game);
            if (game.canTap("action=back"))
                game.tap("action=back");
            else
                game.wait(1);
        }
    }
    onToThePicks(game, true);
    game.wait(2);
    return {marksIn(game, "results/info1"), game.controller().userData().coins(), game.controller().userData().xp()};
}

const Outcome ON_A_GOOD_LINE{"XXXXX XXXXX XXXXX", 275, 25};

TEST(BadNetwork, AGoodLineIsTheMeasure) {
    GameDriver game;
    game.enterAsGuest("Alice");
    const std::size_t before = game.wire().arrived();
    EXPECT_EQ(playAgainstTheHouse(game), ON_A_GOOD_LINE);
    // The samples below must stay within the match.
    EXPECT_GE(game.wire().arrived() - before, REQUESTS_OF_A_MATCH);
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
    constexpr std::array NAMES{"LostRequest", "LostReply", "Overtaken", "CutShort", "Rubbish"};
    return fmt::format("{}{}", NAMES.at(static_cast<std::size_t>(std::get<0>(info.param))), std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(On, BadNetwork,
                         testing::ValuesIn(std::getenv("PENVARRO_EVERY_REQUEST") ? everyRequest() : sample()), nameOf);

} // namespace
} // namespace support
