// The panels on which a player chooses: look, team, equipment, shots and saves.
#include "shootout/MatchView.hpp"
#include "shootout/Power.hpp"
#include "support/game/Fixtures.hpp"
#include "support/game/MatchSteps.hpp"
#include "support/runtime/LogCapture.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace support {
namespace {

using shootout::Side;
using testing::ElementsAre;
using testing::IsSupersetOf;

class MatchPanels : public testing::Test {
protected:
    MatchPanels() { game.enterAsGuest("Alice"); }

    [[nodiscard]] shootout::MatchView match() {
        return shootout::MatchView(game.controller().gameChallengeData().state());
    }

    /// The time that the bar's ball takes from one end to the other.
    double sweepSeconds() {
        const rt::DisplayObject& ball = *game.find("powerbar/ball");
        // Waiting for the left end first makes the time cover one whole sweep; starting from
        // wherever the ball happens to be would measure a part of one.
        game.waitUntil([&] { return ball.x() <= -shootout::POWER_BAR_REACH_UNITS; });
        const double start = rt::Clock::get().now();
        game.waitUntil([&] { return ball.x() >= shootout::POWER_BAR_REACH_UNITS; });
        return rt::Clock::get().now() - start;
    }

    GameDriver game;
};

TEST_F(MatchPanels, HintsHoldTheControlsUntilTheyAreClosed) {
    enterMatch(game, "quickGame");
    game.tap("action=endChallenge");
    game.tap("action=tutorial");
    const auto expectHintBefore = [&](const std::string& control) {
        EXPECT_FALSE(game.canTap(control)) << control;
        game.tap("action=closetutorial");
        EXPECT_TRUE(game.canTap(control)) << control;
    };
    expectHintBefore("action=skin");
    game.tap("action=character");
    expectHintBefore("action=country");
    game.tap("action=country");
    expectHintBefore("action=buy");
    game.tap("action=equipment");
    expectHintBefore("goalarea");
    pickShots(game, "LCRLR");
    game.tap("action=shots");
    expectHintBefore("action=pick:left");
}

TEST_F(MatchPanels, TheArrowsStepTheChosenFeatureAndWrap) {
    // The look is stored at the server under the game's own user id, so the refresh below has to
    // come before the match is entered.
    RemotePlayer(game.wire().serverUrl(), "Alice", game.userID())
        .send("updateplayerinfo", {{"player", shootout::Look{.skin = 4, .eyes = 2}.toJson().dump()}});
    pullToRefresh(game);
    enterMatch(game, "quickGame");
    // The first left comes before a feature is tapped and turns the hair back from 0 to 58. Then
    // right takes skin 4 round to 0 and eyes 2 to 3, left takes the mouth from 0 round to 3, and
    // the last left takes the team from 0 round to 11, Japan.
    for (const char* action : {"endChallenge", "tutorial", "closetutorial", "left", "skin", "right", "eyes", "right",
                               "mouth", "left", "character", "closetutorial", "left"})
        game.tap(std::string("action=") + action);
    EXPECT_THAT(game.texts(), IsSupersetOf({"Japan", "Free", "Ranked: 12", "Accuracy: 12"}));

    for (const char* action : {"country", "closetutorial", "equipment"})
        game.tap(std::string("action=") + action);
    playTurn(game);
    EXPECT_EQ(match().entrant(Side::Player2).look,
              (shootout::Look{.skin = 0, .hair = 58, .eyes = 3, .mouth = 3, .country = 11}));
}

TEST_F(MatchPanels, PurchasesAreLimitedByCoinsAndByNumber) {
    RemotePlayer alice(game.wire().serverUrl(), "Alice", game.userID());
    const std::string recording = alice.send("quickgame").quickGame().id();
    // Alice spends 150 coins through a quick game of her own at the server. MatchTrouble finds 190
    // left after Portugal alone, so here 190 - 150 = 40 remain once that team is taken.
    alice.send("updatechallengedata",
               {{"gameID", recording}, {"state", "{}"}, {"action", ""}, {"coins", "150"}, {"quickgame", "true"}});
    pullToRefresh(game);
    enterMatch(game, "quickGame");
    for (const char* action : {"endChallenge", "tutorial", "closetutorial", "character", "closetutorial"})
        game.tap(std::string("action=") + action);

    const auto expectRefusal = [&](const std::string& action, const std::string& error) {
        game.tap(action);
        EXPECT_TRUE(game.shows(error));
        EXPECT_FALSE(game.shows(action));
        game.tap("action=closeerror");
    };
    browseTo(game, "Spain");
    EXPECT_EQ(game.text("cost"), "120 Coins");
    expectRefusal("action=country", "coinerror");
    browseTo(game, "Portugal");
    game.tap("action=country");
    closeHint(game);

    expectRefusal("action=buy", "coinerror"); // the boots cost 50, and 40 are left
    browseTo(game, "Shin Pads");
    game.tap("action=buy");
    EXPECT_TRUE(game.shows("obj1"));
    EXPECT_FALSE(game.shows("obj2"));
    game.tap("action=buy");
    // Two pairs used up the 40 coins, 20 for each, so a third could not be paid for either. The
    // error is the one about the number, so that limit is tested before the coins.
    expectRefusal("action=buy", "numbererror");
    game.wait(0.6);
    EXPECT_EQ(game.text("cointext"), "0");
}

TEST_F(MatchPanels, MarkersStayInTheGoalAndCanBeMovedUntilTheFifth) {
    enterMatch(game, "quickGame");
    customise(game);
    pickShots(game, "lC");

    const rt::Point first = onScreen(game, pointOf('L', 0));
    // Dragging a marker takes it out of its place and puts it last, with a new run of the bar: the
    // picks become C, then the dragged one, which is held at the goal's edge at -228, -78.
    game.stage().drag(first, {5, 5});
    game.tapAt(onScreen(game, {100, 0})); // while the bar runs
    stopBar(game);
    EXPECT_EQ(game.findAll("targets/ball").size(), 2);

    for (const int x : {100, 160, 249}) {
        // The height 99 is cut to 78 and the width 249 to 228, while 100 and 160 lie within the
        // limits. The shot at 160 is the one whose bar is stopped badly, which gives the 0 among
        // the powers.
        game.tapAt(onScreen(game, {x, 99}));
        stopBar(game, x == 160);
    }
    game.tapAt(onScreen(game, {100, 78}));
    EXPECT_FALSE(game.shows("powerbar"));
    game.tap("action=shots");
    pickDives(game, "LCRRC");
    EXPECT_FALSE(game.shows("action=pick:left"));
    const auto pointsTo = [&](const std::string& marker) {
        // The unturned picture points left: a = 1, b = 0 gives (-1, 0), a quarter turn gives (0,
        // -1), which is up, and a half turn (1, 0). Rounding removes the small remainders of the
        // rotation.
        const rt::Matrix turned = game.find(marker)->transform();
        return rt::Point{-std::round(turned.a), -std::round(turned.b)};
    };
    EXPECT_THAT((std::array{pointsTo("pick1"), pointsTo("pick2"), pointsTo("pick3")}),
                ElementsAre(rt::Point{-1, 0}, rt::Point{0, -1}, rt::Point{1, 0}));
    game.tap("action=saves");

    using shootout::Shot;
    const shootout::RoundPicks picks = match().picks(Side::Player2, 0);
    EXPECT_THAT(picks.shots,
                ElementsAre(pointOf('C', 1), Shot{-228, -78}, Shot{100, 78}, Shot{160, 78}, Shot{228, 78}));
    EXPECT_THAT(picks.power, ElementsAre(100, 100, 100, 0, 100));
}

TEST_F(MatchPanels, ASecondTapOnTheFifthDiveSendsNothing) {
    enterMatch(game, "quickGame");
    customise(game);
    pickShots(game, "LCRLR");
    game.tap("action=shots");
    closeHint(game);
    std::vector<rt::Point> diveButtons;
    // The places are noted while the buttons are still there, because the fifth dive hides them
    // and they could not be found afterwards.
    for (const char* dive : {"left", "center", "right"})
        diveButtons.push_back(game.find(std::string("action=pick:") + dive)->localToGlobal({}));

    pickDives(game, "LCRLR");
    for (const rt::Point button : diveButtons)
        game.tapAt(button);
    // The button that ends the panel can be tapped after the fifth dive; a stray tap must not
    // press it and send the turn.
    EXPECT_TRUE(game.canTap("action=saves"));
    EXPECT_TRUE(game.wire().sent("updatechallengedata").empty());
}

TEST_F(MatchPanels, TheBarStopsOnThePressAndOnlyOnce) {
    enterMatch(game, "quickGame");
    customise(game);
    closeHint(game);
    game.tapAt(onScreen(game, {0, 0}));
    const rt::DisplayObject& ball = *game.find("powerbar/ball");
    game.waitUntil([&] { return ball.x() > 85; });

    const double pressedAt = ball.x();
    const rt::Point button = game.find("action=shoot")->localToGlobal({});
    game.stage().touch(rt::TouchPhase::Began, button);
    // The finger rests for 0.3 seconds; a bar that stopped on the release would have moved the
    // ball on by then.
    game.wait(0.3);
    game.stage().touch(rt::TouchPhase::Ended, button);
    game.wait(0.3);
    EXPECT_EQ(ball.x(), pressedAt);
    EXPECT_EQ(game.text("result"), "Average Shot");
    game.wait(0.45);
    EXPECT_EQ(game.text("instructions"), "Select where you want to Shoot!");
}

TEST_F(MatchPanels, TheBarRunsAtThePlayersOwnAccuracyInEveryRoundOfAQuickGame) {
    enterMatch(game, "quickGame");
    // If the opponent had the same team, the time below could not tell whose accuracy drives the
    // bar.
    ASSERT_NE(game.text("challenge/country"), "Argentina");
    customise(game, "Argentina", {"Match Ball"});
    for (int round = 0; round < 2; ++round) {
        closeHint(game);
        game.tapAt(onScreen(game, pointOf('L', 0)));
        // Accuracy slows the bar: 28 + 15 = 43 gives 0.9 * 1.86 = 1.674 seconds, against 0.9 at
        // accuracy 0.
        EXPECT_NEAR(sweepSeconds(), 0.9 * (1 + (28 + 15) / 50.0), 0.03);
        stopBar(game);
        playTurn(game); // the first tap moves that marker
        skipReplay(game);
        game.tap("action=endGame");
    }
}

TEST_F(MatchPanels, ALaterVisitRunsTheBarAtTheTeamOfThisMatch) {
    const std::string id = arrangeMatch(game, "Bob", Challenger::Rival, 1);
    pullToRefresh(game);
    enterMatch(game, "active");
    customise(game, "England");
    playTurn(game);
    skipReplay(game);
    game.tap("action=endGame");
    game.tap("action=back");

    RemotePlayer(game.wire().serverUrl(), "Bob").playTurn(id);
    // As when a newer match was entered with Brazil.
    RemotePlayer(game.wire().serverUrl(), "Alice", game.userID())
        .send("updateplayerinfo", {{"player", shootout::Look{.country = 1}.toJson().dump()}});
    pullToRefresh(game);
    enterMatch(game, "active");
    game.tapAt(onScreen(game, pointOf('L', 0)));
    // England's 10 gives 0.9 * 1.2 = 1.08 seconds. The team stored for the player is Brazil by
    // now, so the bar must take the team from the match.
    EXPECT_NEAR(sweepSeconds(), 0.9 * (1 + 10 / 50.0), 0.03);
}

TEST_F(MatchPanels, AnUnknownTeamIsTheFirstAndAnUnknownItemIsNone) {
    rt::Json reply = RemotePlayer(game.wire().serverUrl(), "Bob").send("quickgame").json();
    rt::Json& opponent = reply["games"][0]["state"]["data"]["player1"];
    opponent["country"] = 9000;
    opponent["items"] = {-7, 1};
    game.wire().answer("quickgame", reply.dump());

    const LogCapture log;
    enterMatch(game, "quickGame");
    EXPECT_THAT(textsIn(game, "challenge"), IsSupersetOf({"England", "Accuracy: 35"}));
    // The item -7 is dropped and 1 takes the first place; the unknown one leaves no gap.
    EXPECT_TRUE(game.shows("obj1"));
    EXPECT_FALSE(game.shows("obj2"));
    EXPECT_THAT(log.warnings, testing::IsEmpty());
}

} // namespace
} // namespace support
