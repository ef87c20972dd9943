/*
 * Watches the replay that opens a player's second visit to a match. The fixture plays Alice's turn
 * through the screens and Bob's straight over the wire, then enters the match again, so each test
 * starts as the replay does. One test follows all ten kicks against a table, one skips in the
 * middle, and one ends the match during a kick and checks that its objects are released.
 */
#include "spriter/Spriter.hpp"
#include "support/game/Fixtures.hpp"
#include "support/game/MatchSteps.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

#include <gmock/gmock.h>

namespace support {
namespace {

/// Player1's second visit, which opens with the replay, so no picker has been built.
class Replay : public testing::Test {
protected:
    Replay() {
        game.enterAsGuest("Alice");
        const std::string id = arrangeMatch(game, "Bob", Challenger::User, 0);
        pullToRefresh(game);
        enterMatch(game, "active");
        customise(game);
        playTurn(game, {"LCRlr", "LRRCC"});
        using enum shootout::Dive;
        const shootout::RoundPicks bobs{.shots = {{{-200, 0}, {0, 0}, {200, 0}, {-200, 0}, {0, 0}}},
                                        .power = {100, 100, 100, 100, 100},
                                        .saves = {Center, Center, Right, Right, Left}};
        // Bob can only answer after Alice's turn has been sent. Going back and entering again then
        // brings up the match with his picks in it.
        RemotePlayer(game.wire().serverUrl(), "Bob").playTurn(id, bobs);
        game.tap("action=back");
        enterMatch(game, "active");
        game.tap("action=playgame");
    }

    // Gives an empty name when nothing is found or it is not a Spriter, so a comparison fails
    // instead of crashing.
    [[nodiscard]] std::string_view playing(const std::string& selector) {
        const auto* player = dynamic_cast<spriter::Spriter*>(game.find(selector));
        return player ? player->playing() : "";
    }

    GameDriver game;
};

TEST_F(Replay, ActsOutEveryKickAsItWasDecided) {
    struct Kick {
        const char* caption;
        rt::Point arrives;
        rt::Point rests;
        const char* keeper;
        const char* score;
    };
    // For each kick: where the ball is 1.25 s after the run-up is seen, where it lies at 3.5 s,
    // the keeper's last animation and the score afterwards.
    const std::array<Kick, 10> kicks{{
        {"Alice's Shot: 1", {-214, -172}, {-214, -70}, "Stand_lose_001", "1:0"},
        {"Bob's Shot: 1", {-200, -100}, {-200, 30}, "Left_Save_loop", "1:0"},
        {"Alice's Shot: 2", {24, -100}, {24, 30}, "ThumbsUp2", "1:0"},
        {"Bob's Shot: 2", {0, -100}, {0, -70}, "Right_lose_loop", "1:1"},
        {"Alice's Shot: 3", {166, -100}, {166, 30}, "Right_Save_loop", "1:1"},
        {"Bob's Shot: 3", {200, -100}, {200, 30}, "Right_Save_loop", "1:1"},
        {"Alice's Shot: 4", {-298, -81}, {-300, -70}, "Right_Save_loop", "1:1"},
        {"Bob's Shot: 4", {-200, -100}, {-200, -70}, "Stand_lose_001", "1:2"},
        {"Alice's Shot: 5", {298, -81}, {300, -70}, "Left_Save_loop", "1:2"},
        {"Bob's Shot: 5", {0, -100}, {0, 30}, "ThumbsUp2", "1:2"},
    }};

    const double start = rt::Clock::get().now();
    std::string score = "0:0";
    for (const Kick& kick : kicks) {
        SCOPED_TRACE(kick.caption);
        // A kick was a goal if it changed the score: 0:0 to 1:0 is one, while 1:0 again is a save
        // or a miss.
        const bool goal = score != kick.score;
        // Only shots that went past the goal come to rest at x 300 or -300, here Alice's fourth
        // and fifth.
        const bool wide = std::abs(kick.rests.x) == 300;
        game.waitFor(std::string("text=") + kick.caption, 1);
        // Each kick is timed from its own run-up, so small delays do not add up over the ten.
        game.waitUntil([&] { return playing("player/player1") == "B.Running_Loop"; }, "the run-up", 2.1);
        EXPECT_FALSE(game.shows("shotinfo"));

        const rt::DisplayObject& ball = *game.find("goalie/ball");
        game.wait(0.85);
        EXPECT_EQ(playing("player/player1"), wide ? "B.Kick_Fail" : "B.Kick");
        EXPECT_NEAR(ball.y(), 170, 1e-3);
        game.wait(0.4);
        EXPECT_NEAR(ball.x(), kick.arrives.x, 1);
        EXPECT_NEAR(ball.y(), kick.arrives.y, 1);
        // The ball has arrived, but the board must still show the score from before this kick.
        EXPECT_EQ(boardScore(game), score);

        game.wait(2.25);
        EXPECT_EQ(ball.position(), kick.rests);
        // The child order differs by outcome: the keeper comes last after a goal, the ball after a
        // save or a miss.
        EXPECT_EQ(ball.parent()->children().back()->name(), goal ? "player2" : "ball");
        EXPECT_EQ(playing("goalie/player2"), kick.keeper);
        EXPECT_EQ(playing("effects/effects"), goal ? "Goal!" : "Missed!");
        EXPECT_THAT(std::string(playing("player/player1")), testing::StartsWith(goal ? "ThumbsUp" : "Stand_lose"));
        EXPECT_EQ(boardScore(game), kick.score);
        score = kick.score;
    }
    // Alice scored with her first kick only, Bob with his second and fourth, hence 1:2.
    EXPECT_EQ(marksIn(game, "player1"), "OXXXX");
    EXPECT_EQ(marksIn(game, "player2"), "XOXOX");

    game.waitFor("results", 1);
    // About 6.25 s for each of the ten kicks.
    EXPECT_NEAR(rt::Clock::get().now() - start, 62.5, 0.3);
    EXPECT_FALSE(game.shows("action=skip"));
    EXPECT_EQ(game.text("results/score"), "1 : 2");
}

TEST_F(Replay, NothingOfASkippedKickHappensLater) {
    game.wait(3);
    game.tap("action=skip");
    // Eight seconds outlast a whole kick, so a leftover step of the skipped one would show up in
    // these checks.
    for (int second = 0; second < 8; ++second) {
        EXPECT_EQ(boardScore(game), "1:2");
        EXPECT_EQ(marksIn(game, "results/info2"), "XOXOX");
        for (const char* figure : {"results/player1/player1", "results/player2/player2"}) {
            EXPECT_EQ(playing(figure), "Stand");
            // The figures must stand at their origin, with no movement from the kick carried over.
            EXPECT_EQ(game.find(figure)->position(), rt::Point());
        }
        EXPECT_FALSE(game.shows("effects/effects"));
        game.wait(1);
    }

    game.tap("action=endGame");
    // Playing the next turn shows that the match goes on normally after a skip.
    playTurn(game);
    EXPECT_TRUE(game.shows("text=Game Updated!"));
}

TEST_F(Replay, AMatchEndedInTheMiddleOfAKickLetsGoOfEverything) {
    game.wait(2.3);
    // Weak references do not keep the objects alive. Both must be set before the match ends, or
    // the last check would pass without proving anything.
    const rt::Weak<rt::DisplayObject> keeper = game.find("goalie/player2");
    const rt::Weak<rt::DisplayObject> ball = game.find("goalie/ball");
    ASSERT_TRUE(keeper && ball);
    game.controller().endGame();
    // Gives steps still pending from the kick time to run out before the check.
    game.wait(6);
    EXPECT_FALSE(keeper || ball);
}

} // namespace
} // namespace support
