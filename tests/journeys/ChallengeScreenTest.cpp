/*
 * Follows the screen between the list and a match: what it shows before play, what it offers
 * afterwards, and how it gets back to the list when a reply is bad or late. Most tests arrange a
 * match on the test server, refresh so that the game knows of it, and open its card. Replies are
 * then swapped or held on the wire and restored, which makes the same game recover within one
 * test.
 */
#include "support/game/Fixtures.hpp"
#include "support/game/MatchSteps.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace support {
namespace {

using testing::ElementsAre;

constexpr const char* LOAD_ERROR = "text=Error Loading Game Data!";
constexpr const char* NONE = "- - -";

/// Back on the list, with nothing of the challenge screen left.
void expectList(GameDriver& game) {
    EXPECT_FALSE(game.shows("action=error"));
    EXPECT_FALSE(game.shows("scores"));
    EXPECT_TRUE(game.canTap("challenge"));
}

class ChallengeScreen : public testing::Test {
protected:
    ChallengeScreen() { game.enterAsGuest("Alice"); }

    /// Starts the match and hands it back, as the game does when the turn is over.
    void playAndLeave(bool completed) {
        // No round is played here: calling endGame on the controller takes the place of finishing
        // the turn. The flag picks the outcome, so false leads to "Game Updated!" or "Game Sent!"
        // and true to "Game Over".
        game.tap("playButton");
        EXPECT_FALSE(game.shows("scores"));
        game.controller().endGame(completed);
        game.settle();
    }

    GameDriver game;
};

TEST_F(ChallengeScreen, HidesTheUnwatchedRoundUntilAfterTheMatch) {
    arrangeMatch(game, "Bob", Challenger::User, 4);
    pullToRefresh(game);
    openChallenge(game, "active");

    const zarn::ChallengeRecord challenge = game.controller().gameChallengeData();
    const rt::Json& first = challenge.state().at("data").at("roundinfo").at(0);
    const int mine = rt::json::toInt(first.at("score1end"));
    const int theirs = rt::json::toInt(first.at("score2end"));
    ASSERT_NE(challenge.score1(), challenge.score2()) << "a draw would hide sides that are swapped";
    const auto text = [](int points) { return std::to_string(points); };
    EXPECT_THAT(textsIn(game, "scores"), ElementsAre(text(mine), "Rd 1", text(theirs), "????", "Rd 2", "????", NONE,
                                                     "Rd 3", NONE, text(mine), "Total", text(theirs)));

    playAndLeave(false);
    EXPECT_THAT(textsIn(game, "results"), ElementsAre("Game Updated!", "Next Player"));
    EXPECT_THAT(textsIn(game, "scores"), ElementsAre(text(mine), "Rd 1", text(theirs), text(challenge.score1() - mine),
                                                     "Rd 2", text(challenge.score2() - theirs), NONE, "Rd 3", NONE,
                                                     text(challenge.score1()), "Total", text(challenge.score2())));
}

TEST_F(ChallengeScreen, AQuickGameGivesNothingAway) {
    openChallenge(game, "quickGame");
    EXPECT_THAT(textsIn(game, "scores"),
                ElementsAre(NONE, "Rd 1", NONE, NONE, "Rd 2", NONE, NONE, "Rd 3", NONE, "0", "Total", "0"));
    EXPECT_NE(game.text("panel1/name"), "");
    EXPECT_EQ(game.text("panel2/name"), "Alice");
}

TEST_F(ChallengeScreen, OffersTheNextPlayerOnlyFromAFreshList) {
    openPicker(game);
    openChallenge(game, "random");
    // Bob's match is made after the game last fetched its list, so only a new list can offer him.
    // While that is held back the results have no next player. He challenged, so he then appears
    // in the first panel.
    arrangeMatch(game, "Bob", Challenger::Rival, 1);

    game.wire().hold("challengeData");
    playAndLeave(false);
    EXPECT_THAT(textsIn(game, "results"), ElementsAre("Game Sent!"));
    game.wire().restore("challengeData");
    game.waitFor("action=playnext");
    game.tap("action=playnext");
    game.waitFor("playButton");
    EXPECT_EQ(game.text("panel1/name"), "Bob");
    EXPECT_FALSE(game.shows("results"));
}

TEST_F(ChallengeScreen, OffersARematchAfterTheLastTurn) {
    // Three rounds take six turns and Bob moves first, so after five only Alice's last one is
    // left.
    arrangeMatch(game, "Bob", Challenger::Rival, 5);
    pullToRefresh(game);
    openChallenge(game, "active");
    playAndLeave(true);
    EXPECT_THAT(textsIn(game, "results"), ElementsAre("Game Over", "Rematch", "Next Player"));

    game.tap("action=rematch");
    game.waitFor("playButton");
    EXPECT_EQ(game.wire().sent("challenge").at(0).at("friendName"), "Bob");
    EXPECT_EQ(game.text("panel2/name"), "Bob");
}

TEST_F(ChallengeScreen, AFailedListAfterTheMatchLeavesAWayBack) {
    openChallenge(game, "quickGame");
    // The status is true, yet the reply carries an error and no lists, and must still count as a
    // failure.
    game.wire().answer("challengeData", R"({"status":true,"error":"gone"})");
    playAndLeave(true);
    EXPECT_TRUE(game.shows(LOAD_ERROR));
    EXPECT_FALSE(game.shows("results"));

    game.wire().restore("challengeData");
    game.tap("action=profile");
    EXPECT_FALSE(game.shows("scores"));
    game.tap("action=back");
    expectList(game);
}

TEST_F(ChallengeScreen, ABadReplyShowsTheErrorPanelAndSpoilsNothing) {
    arrangeMatch(game, "Bob", Challenger::Rival, 3);
    pullToRefresh(game);
    struct Case {
        const char* card;
        const char* command;
        const char* reply;
    };
    // Besides plain refusals, the replies include a state of the wrong type, an absurd number of
    // rounds, two rounds claimed without any data, an empty list of games and a game that is no
    // object. Each command is restored at the end of its pass, so no case affects the next.
    for (const Case& c : std::vector<Case>{
             {"active", "challengeinfo", R"({"status":false})"},
             {"active", "challengeinfo", "not JSON"},
             {"active", "challengeinfo", R"({"status":true,"id":1,"state":"nonsense"})"},
             {"active", "challengeinfo", R"({"status":true,"id":1,"state":{"maxrounds":2000000000,"data":{}}})"},
             {"active", "challengeinfo", R"({"status":true,"id":1,"state":{"maxrounds":3,"round":2,"data":{}}})"},
             {"quickGame", "quickgame", R"({"status":true,"games":[]})"},
             {"quickGame", "quickgame", R"({"status":true,"games":[7]})"},
             {"quickGame", "quickgame", R"({"status":false})"},
         }) {
        SCOPED_TRACE(c.reply);
        game.wire().answer(c.command, c.reply);
        game.tap(c.card);
        EXPECT_TRUE(game.shows(LOAD_ERROR));
        EXPECT_FALSE(game.shows("playButton"));
        game.tap("action=error");
        expectList(game);
        game.wire().restore(c.command);
    }

    // After the failed quick game, a real challenge still has its played round.
    openChallenge(game, "active");
    // Bob's challenge has three turns, which settle round one, so its first cell holds points.
    // Dashes there would be left over from the quick game.
    EXPECT_NE(textsIn(game, "scores").at(0), NONE);
}

TEST_F(ChallengeScreen, AQuickGameIsCheckedAsItWillBePlayed) {
    const rt::Json handedOut = RemotePlayer(game.wire().serverUrl(), "Alice", game.userID()).send("quickgame").json();
    const auto recordingWhose = [&](const std::function<void(rt::Json & state)>& change) {
        // Each change works on a fresh copy, so the round erased for the first reply is back in
        // the second.
        rt::Json reply = handedOut;
        change(reply["games"][0]["state"]);
        return reply.dump();
    };

    // The last round would have nothing to be played against.
    game.wire().answer("quickgame",
                       recordingWhose([](rt::Json& state) { state["data"]["player1"]["rounds"].erase(2); }));
    game.tap("quickGame");
    EXPECT_TRUE(game.shows(LOAD_ERROR));
    game.tap("action=error");
    expectList(game);

    // The visit starts the recording from its first round, whatever its own match had reached.
    game.wire().answer("quickgame", recordingWhose([](rt::Json& state) {
                           // This recording claims one finished round and lacks player2, but still
                           // has all three rounds of player1, which is what the visitor plays
                           // against. It must open and run through "Round: 1" and "Round: 2" to
                           // "Game Over", and be reported once, not after each round.
                           state["round"] = 1;
                           state["turn"] = 1;
                           state["data"].erase("player2");
                       }));
    enterMatch(game, "quickGame");
    customise(game);
    for (int round = 1; round <= 3; ++round) {
        playTurn(game);
        skipReplay(game);
        EXPECT_EQ(game.text("results/round"), round < 3 ? "Round: " + std::to_string(round) : "Game Over");
        if (round < 3)
            game.tap("action=endGame");
    }
    EXPECT_EQ(game.wire().sent("completequickgame").size(), 1U);
}

TEST_F(ChallengeScreen, SaysWhenThereIsNoRandomOpponent) {
    // A successful reply without a game is no loading error, so it gets a message of its own.
    game.wire().answer("randomGame", R"({"status":true})");
    openPicker(game);
    game.tap("random");
    EXPECT_TRUE(game.shows("text=Cannot Find a random Player for you."));
    game.tap("action=error");
    expectList(game);
}

// The parameter is the first gameData reply, set before the game starts. Empty items and levels
// count as no data, just like a refusal. Opening a quick game then makes the second request, and
// the next quick game must not make a third.
class ChallengeScreenWithout : public testing::TestWithParam<const char*> {};

TEST_P(ChallengeScreenWithout, GameDataAsksForThemAgainAndGoesOnWhenTheyCome) {
    GameDriver game({.prepare = [](ServerWire& wire) { wire.answer("gameData", GetParam()); }});
    game.enterAsGuest("Alice");
    game.wire().restore("gameData");

    game.tap("quickGame");
    game.waitFor("playButton");
    EXPECT_FALSE(game.shows(LOAD_ERROR));
    EXPECT_EQ(game.wire().sent("gameData").size(), 2U);
    game.tap("action=back");
    if (game.shows("action=exit")) // the daily screen comes with the game data
        game.tap("action=exit");
    openChallenge(game, "quickGame");
    EXPECT_EQ(game.wire().sent("gameData").size(), 2U);
}

INSTANTIATE_TEST_SUITE_P(, ChallengeScreenWithout,
                         testing::Values(R"({"status":false})", R"({"status":true,"items":[],"levels":[]})"));

} // namespace
} // namespace support
