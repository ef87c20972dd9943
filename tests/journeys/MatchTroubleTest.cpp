// A server that refuses, or keeps the match waiting.
#include "support/game/Fixtures.hpp"
#include "support/game/MatchSteps.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

#include <gmock/gmock.h>

namespace support {
namespace {

constexpr const char* SUBMIT = "updatechallengedata";
constexpr const char* COMPLETE = "completechallengedata";
constexpr const char* REFUSAL = R"({"status":false})";

class MatchTrouble : public testing::Test {
protected:
    void enter(Challenger challenger, int turns) {
        game.enterAsGuest("Alice");
        arrangeMatch(game, "Bob", challenger, turns);
        pullToRefresh(game);
        enterMatch(game, "active");
    }

    // Lets the server answer the command as usual again and releases the replies held back, then
    // waits until the game has dealt with them.
    void restore(const std::string& command) {
        game.wire().restore(command);
        game.settle();
    }

    GameDriver game;
};

TEST_F(MatchTrouble, ARefusedTurnIsSentAgainAsItWas) {
    enter(Challenger::Rival, 1);
    customise(game, "Portugal");
    game.wire().answer(SUBMIT, REFUSAL);
    playTurn(game);
    EXPECT_TRUE(game.shows("trouble/refused"));
    EXPECT_FALSE(game.shows("loading"));

    restore(SUBMIT);
    game.tap("action=retry");
    EXPECT_EQ(game.text("start/round"), "Round: 1");
    EXPECT_EQ(game.controller().userData().coins(), 190);
    const auto sent = game.wire().sent(SUBMIT);
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].at("state"), sent[1].at("state"));

    // Longer than the ten seconds after which silence counts as trouble, so a timer left running
    // from the refused turn would show here.
    game.wait(11);
    EXPECT_FALSE(game.shows("trouble"));
}

TEST_F(MatchTrouble, AFirstTurnThatArrivesTwiceIsChargedOnce) {
    enter(Challenger::Rival, 1);
    customise(game, "Portugal");
    game.wire().hold(SUBMIT);
    playTurn(game);
    // Just past the limit of ten seconds the retry becomes available, while the first turn is
    // still held; both are then answered on restore.
    game.wait(10.1);
    game.tap("action=retry");

    restore(SUBMIT);
    EXPECT_EQ(game.wire().sent(SUBMIT).size(), 2);
    EXPECT_EQ(game.text("start/round"), "Round: 1");
    skipReplay(game);
    EXPECT_EQ(game.text("results/round"), "Round: 1");
    game.tap("action=endGame");
    game.tap("action=back");
    // The refresh takes the coins from the server, so a second charge there would show too.
    pullToRefresh(game);
    EXPECT_EQ(game.controller().userData().coins(), 190);
}

TEST_F(MatchTrouble, TwoLateRepliesToTheLastTurnCountOnce) {
    enter(Challenger::Rival, 5);
    game.wire().hold(SUBMIT);
    playTurn(game, {"lcrlr", "LLLLL"});
    // After 9.5 seconds the game still waits; 0.6 more makes 10.1 and passes the limit.
    game.wait(9.5);
    EXPECT_TRUE(game.shows("loading/spinner"));
    game.wait(0.6);
    EXPECT_TRUE(game.shows("trouble/silent"));
    game.tap("action=retry");
    game.wait(10.1);

    restore(SUBMIT);
    EXPECT_FALSE(game.shows("trouble"));
    EXPECT_EQ(game.wire().sent(SUBMIT).size(), 2);
    // Two replies report the finished match, but its completion may be sent just once.
    EXPECT_EQ(game.wire().sent(COMPLETE).size(), 1);
    EXPECT_EQ(game.text("start/round"), "Round: 3");
}

TEST_F(MatchTrouble, GoingBackToTheListLeavesTheTurnToBePlayedAgain) {
    enter(Challenger::Rival, 3);
    // This reply is not JSON at all, unlike the refusal, and has to lead to the same way out.
    game.wire().answer(SUBMIT, "<html>");
    playTurn(game);
    game.tap("action=leave");
    restore(SUBMIT);
    EXPECT_TRUE(game.canTap("action=settings"));

    enterMatch(game, "active");
    playTurn(game);
    EXPECT_EQ(game.text("start/round"), "Round: 2");
}

TEST_F(MatchTrouble, ARefusedCompletionCoversTheReplayUntilItIsTriedAgain) {
    enter(Challenger::Rival, 5);
    game.wire().answer(COMPLETE, REFUSAL);
    playTurn(game, {"lcrlr", "LLLLL"});
    EXPECT_FALSE(game.canTap("action=playgame"));

    restore(COMPLETE);
    game.tap("action=retry");
    EXPECT_FALSE(game.shows("trouble") || game.shows("loading"));
    EXPECT_GT(game.controller().userData().xp(), 0);
}

TEST_F(MatchTrouble, ACompletionThatOutlivesTheMatchStillPays) {
    enter(Challenger::User, 6);
    game.wire().hold(COMPLETE);
    skipReplay(game);
    EXPECT_TRUE(game.shows("loading/spinner"));
    // The match is left while its completion is still held. The experience stays 0 past the time
    // limit and arrives with the late reply, without a trouble panel over the list.
    game.tap("action=endGame");
    game.wait(11);
    EXPECT_EQ(game.controller().userData().xp(), 0);

    restore(COMPLETE);
    EXPECT_GT(game.controller().userData().xp(), 0);
    EXPECT_FALSE(game.shows("trouble"));
}

} // namespace
} // namespace support
