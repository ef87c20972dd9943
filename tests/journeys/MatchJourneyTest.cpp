// Whole matches, from the list and back to it.
#include "engine/Menu2D/MenuImage2D.hpp"
#include "shootout/GameItems.hpp"
#include "shootout/MatchView.hpp"
#include "shootout/Power.hpp"
#include "support/game/Fixtures.hpp"
#include "support/game/Machine.hpp"
#include "support/game/MatchSteps.hpp"
#include "support/runtime/LogCapture.hpp"
#include "zarnchallenge/Data/GameData.hpp"
#include "zarnchallenge/Data/UserInfo.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

#include <gmock/gmock.h>

namespace support {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Gathers one field from every query of a command, in the order returned by the wire. Comparing
// the result with ElementsAre checks the number of queries as well as their values, so a turn
// reported twice would fail.
std::vector<std::string> sentValues(GameDriver& game, const std::string& command, const std::string& key) {
    std::vector<std::string> values;
    for (const ServerWire::Query& query : game.wire().sent(command))
        values.push_back(query.at(key));
    return values;
}

/// What the simulated phone was asked to do.
std::vector<std::string> linesWith(const LogCapture& log, std::string_view word) {
    std::vector<std::string> lines;
    // The prefix is required as well as the word, so that the game's own log lines that happen to
    // contain the word do not count.
    for (const std::string& line : log.lines)
        if (line.starts_with("[phone]") && line.find(word) != std::string::npos)
            lines.push_back(line);
    return lines;
}

void expectWallet(GameDriver& game, int coins, int xp) {
    // The pause comes before the reads because the last one compares what the screen shows, not
    // just the stored amount.
    game.wait(0.6);
    EXPECT_EQ(game.controller().userData().coins(), coins);
    EXPECT_EQ(game.controller().userData().xp(), xp);
    EXPECT_EQ(game.text("cointext"), std::to_string(coins));
}

/// The score board's flag in that player's slot is shown, and it is that team's.
void expectFlag(GameDriver& game, const std::string& slot, const std::string& team) {
    // A null pointer here stands for an element that is not an image, and it is caught together
    // with an image that has no picture yet.
    const auto* flag = dynamic_cast<const engine::MenuImage2D*>(game.find(slot + "/flag"));
    ASSERT_TRUE(flag && flag->mImage) << slot;
    const shootout::GameItems items(game.controller().gameData().json());
    const auto country = std::ranges::find(items.getCountries(), team, &shootout::GameItem::name);
    ASSERT_NE(country, items.getCountries().end()) << team;
    // The textures are compared by address, so this relies on the asset manager handing out one
    // shared texture for the same image path.
    EXPECT_EQ(flag->mImage->texture().get(), game.controller().mAssetManager->getTexture(country->image).get()) << slot;
}

// The state is checked before the tap because other screens, the daily one among them, have an
// exit button of the same name.
void closeLevelUp(GameDriver& game) {
    EXPECT_EQ(game.controller().mMenuState, zarn::ZarnChallenge::STATE_LEVELLED);
    game.tap("action=exit");
}

TEST(MatchJourney, TwoProfilesPlayTheSevenVisitsOfAChallenge) {
    // Alice scores 3, 5 and 2; Bob 2, 0 and 4.
    const std::array<Picks, 3> alice{{{"LCRLR", "LLCCR"}, {"RRRLL", "CCCCC"}, {"lcRRC", "RRRRR"}}};
    // Each pair is the five shots, then the five dives, and a shot can score only where the other
    // player's dive goes elsewhere. In round one LCRLR meets LLLLL and gives XOOXO, three goals. A
    // small letter is a shot that fails anyway: in round three lcRRC meets CCRLL, and the l stays
    // an X although the dive went to C, which leaves XXXOO, two goals.
    const std::array<Picks, 3> bob{{{"LRCLr", "LLLLL"}, {"CCCCC", "CCCCC"}, {"LLCCR", "CCRLL"}}};
    Machine machine;
    // Every visit is a new launch of that profile, so whatever a script sees of the match has come
    // through a restart.
    const auto visit = [&](const std::string& profile, const std::function<void(GameDriver&)>& script) {
        machine.run({.profile = profile}, [&](GameDriver& game) {
            game.enterAsGuest();
            enterMatch(game, "active");
            script(game);
        });
    };

    // Bob has to enter the game before Alice opens her picker, or she would have no such player to
    // choose.
    machine.run({.profile = "bob"}, [](GameDriver& game) { game.enterAsGuest("Bob"); });
    machine.run({.profile = "alice"}, [&](GameDriver& game) {
        game.enterAsGuest("Alice");
        openPicker(game);
        game.scrollTo("text=Bob");
        game.tap("text=Bob");
        game.waitFor("playButton");
        game.tap("playButton");
        // A flag appears once its side has picked a team, so slot one is empty until the
        // customising is done and slot two stays empty until Bob's visit.
        EXPECT_FALSE(game.shows("player1/flag"));
        customise(game, "Italy", {"Speed Boots"});
        expectFlag(game, "player1", "Italy");
        EXPECT_FALSE(game.shows("player2/flag"));
        playTurn(game, alice[0]);
        EXPECT_TRUE(game.shows("text=Game Sent!"));
        // The turn reports the 150 coins that Alice's choices cost her out of her first 250.
        EXPECT_THAT(sentValues(game, "updatechallengedata", "coins"), ElementsAre("150"));
        EXPECT_THAT(sentValues(game, "updatechallengedata", "action"),
                    ElementsAre("Alice has selected their Actions."));
        EXPECT_THAT(sentValues(game, "updateplayerinfo", "player"), ElementsAre(HasSubstr(R"("country":6)")));
    });
    visit("bob", [&](GameDriver& game) {
        // Bob is shown his rival's team and figures before he makes his own choices.
        EXPECT_THAT(textsIn(game, "challenge"), testing::IsSupersetOf({"Alice", "Italy", "Accuracy: 28"}));
        customise(game, "Portugal");
        expectFlag(game, "player1", "Italy");
        expectFlag(game, "player2", "Portugal");
        playTurn(game, bob[0]);
        // The start screen still says 0 : 0 although the round is decided; the score may appear
        // only once the replay has been seen.
        EXPECT_EQ(game.text("start/score"), "0 : 0");
        skipReplay(game);
        EXPECT_EQ(game.text("results/round"), "Round: 1");
        EXPECT_EQ(game.text("results/score"), "3 : 2");
        // Coins are part of the results only when the match is over.
        EXPECT_FALSE(game.shows("results/coins"));
        game.tap("action=endGame");
        EXPECT_TRUE(game.shows("text=Game Updated!"));
    });
    visit("alice", [&](GameDriver& game) {
        // Alice's board keeps the old score in the same way until she has watched Bob's answer.
        EXPECT_EQ(boardScore(game), "0:0");
        skipReplay(game);
        game.tap("action=endGame");
        EXPECT_EQ(boardScore(game), "3:2");
        EXPECT_EQ(marksIn(game, "player1"), "XOOXO");
        EXPECT_FALSE(game.shows("tutorialInfo"));
        playTurn(game, alice[1]);
        // The outfit was paid for in the first turn, so the second one costs nothing and sends no
        // player info again.
        EXPECT_THAT(sentValues(game, "updatechallengedata", "coins"), ElementsAre("0"));
        EXPECT_TRUE(game.wire().sent("updateplayerinfo").empty());
    });
    visit("bob", [&](GameDriver& game) {
        EXPECT_EQ(boardScore(game), "3:2");
        playTurn(game, bob[1]);
        skipReplay(game);
        // The totals add up by round: 3 and 5 for Alice, 2 and 0 for Bob.
        EXPECT_EQ(game.text("results/score"), "8 : 2");
        game.tap("action=endGame");
    });
    visit("alice", [&](GameDriver& game) {
        EXPECT_EQ(game.text("start/round"), "Round: 2");
        EXPECT_EQ(game.text("start/score"), "3 : 2");
        // The space at the end stands before the second round, whose marks are held back until its
        // replay has run.
        EXPECT_EQ(marksIn(game, "player2"), "XOXOX ");
        skipReplay(game);
        game.tap("action=endGame");
        playTurn(game, alice[2]);
    });
    // Both players must see the same ending, 3 + 5 + 2 against 2 + 0 + 4, but with different
    // rewards. The completed value differs as well: 1 from Bob, who gets there first, and 2 from
    // Alice.
    const auto expectFinal = [](GameDriver& game, const char* completed, const char* coins, const char* xp) {
        EXPECT_THAT(textsIn(game, "results"), testing::IsSupersetOf({"Game Over", "10 : 6", coins, xp}));
        EXPECT_EQ(marksIn(game, "results/info1"), "XOOXO OOOOO XXXOO");
        EXPECT_EQ(marksIn(game, "results/info2"), "XOXOX XXXXX OOOOX");
        EXPECT_THAT(sentValues(game, "completechallengedata", "completed"), ElementsAre(completed));
        EXPECT_THAT(sentValues(game, "completechallengedata", "action"), ElementsAre("Alice Won the game!"));
    };
    visit("bob", [&](GameDriver& game) {
        playTurn(game, bob[2]);
        skipReplay(game);
        expectFinal(game, "1", "Coins: +25", "XP: +25");
        // Bob paid 60 for his choices and gets 25 for losing, which leaves 215.
        expectWallet(game, 250 - 60 + 25, 25);
        game.tap("action=endGame");
        EXPECT_TRUE(game.shows("action=rematch"));
    });
    visit("alice", [&](GameDriver& game) {
        skipReplay(game);
        // Alice's reward lifts her a level, and that screen lies over the results, so it has to be
        // closed before they are read.
        closeLevelUp(game);
        expectFinal(game, "2", "Coins: +100", "XP: +60");
        game.tap("action=endGame");
        EXPECT_TRUE(game.shows("action=rematch"));
    });

    // Opens the profile in yet another run to show that wallet and record were kept, and that the
    // finished match has left the active list.
    const auto expectCareer = [&](const char* profile, int coins, int xp, const char* wins, const char* losses) {
        machine.run({.profile = profile}, [&](GameDriver& game) {
            game.enterAsGuest();
            expectWallet(game, coins, xp);
            EXPECT_FALSE(game.shows("active"));
            game.tap("action=profile");
            EXPECT_THAT(game.texts(), testing::IsSupersetOf({wins, losses, "Ties: 0"}));
        });
    };
    // Alice's first 100 is the win shown in the results; the second comes with the level-up and is
    // not listed there.
    expectCareer("alice", 250 - 150 + 100 + 100, 60, "Wins: 1", "Losses: 0");
    expectCareer("bob", 215, 25, "Wins: 0", "Losses: 1");
}

/// The dives that stop every shot of player1's picks for that round, and shots that beat all of their dives.
Picks unbeatable(GameDriver& game, int round) {
    // This reads the current match, so it must be open and player1 must already have played the
    // round, which counts from zero. Each shot goes to the right of a keeper who dives left and to
    // the left of any other, so no dive meets it. The three dives are tried in turn against the
    // rival's shot at power 100, and one that stops it is written down. The letters LCR must stay
    // in the order of the dive values 0, 1 and 2.
    const shootout::RoundPicks theirs =
        shootout::MatchView(game.controller().gameChallengeData().state()).picks(shootout::Side::Player1, round);
    Picks picks;
    for (std::size_t kick = 0; kick < shootout::KICKS_PER_ROUND; ++kick) {
        picks.shots[kick] = theirs.saves[kick] == shootout::Dive::Left ? 'R' : 'L';
        for (const int dive : {0, 1, 2})
            if (!shootout::checkGoal(static_cast<shootout::Dive>(dive), 100, theirs.shots[kick]))
                picks.dives[kick] = "LCR"[dive];
    }
    return picks;
}

TEST(MatchJourney, AQuickGameIsChargedOnceAndEndsInALevelUp) {
    GameDriver game({.device = "android"});
    game.enterAsGuest("Alice");
    const LogCapture log;
    enterMatch(game, "quickGame");
    // The same item is named twice, and the wallet below shows a total charge of 100 for the whole
    // outfit.
    customise(game, "Portugal", {"Shin Pads", "Shin Pads"});

    for (int round = 0; round < 3; ++round) {
        // In a quick game the player is player2, so the board reads 0:0, 0:5 and 0:10 before the
        // rounds and ends at 0 : 15.
        EXPECT_EQ(boardScore(game), "0:" + std::to_string(5 * round));
        playTurn(game, unbeatable(game, round));
        skipReplay(game);
        // After the third round the results stay open, because the checks below read them.
        if (round < 2)
            game.tap("action=endGame");
    }
    closeLevelUp(game);
    EXPECT_EQ(game.controller().mUser().level(), 2);
    EXPECT_THAT(textsIn(game, "results"), testing::IsSupersetOf({"Game Over", "0 : 15", "Coins: +100", "XP: +60"}));
    expectWallet(game, 250 - 100 + 100 + 100, 60);
    // Three turns were played but only one carries this command, which is how a repeated charge
    // would show.
    EXPECT_THAT(sentValues(game, "updatechallengedata", "quickgame"), ElementsAre("true"));
    EXPECT_THAT(sentValues(game, "completequickgame", "win"), ElementsAre("2"));
    EXPECT_THAT(linesWith(log, "quickgame"), ElementsAre(HasSubstr("quickgame1"), HasSubstr("quickgame2")));

    game.tap("action=endGame");
    EXPECT_TRUE(game.shows("complete"));
    EXPECT_THAT(log.warnings, testing::IsEmpty());
}

TEST(MatchJourney, AHousePlayerAnswersEveryTurn) {
    GameDriver game;
    game.enterAsGuest("Alice");
    openPicker(game);
    enterMatch(game, "random");
    EXPECT_THAT(game.text("player2/name"), HasSubstr("(House)"));
    customise(game);

    for (int round = 1; round <= 3; ++round) {
        // The small letters make all fifteen shots fail, so the loss is certain whatever the house
        // player does.
        playTurn(game, {"lcrlr", "LCRLR"});
        // Leaving and coming back through the list picks up the house player's answer, whose
        // replay then starts with the round just played.
        game.tap("action=back");
        enterMatch(game, "active");
        EXPECT_EQ(game.text("start/round"), "Round: " + std::to_string(round));
        skipReplay(game);
        if (round < 3)
            game.tap("action=endGame");
    }
    EXPECT_EQ(marksIn(game, "results/info1"), "XXXXX XXXXX XXXXX");
    EXPECT_THAT(textsIn(game, "results"), Contains("Coins: +25"));
    // Plain customising costs nothing here: 250 and the 25 for a loss make 275.
    expectWallet(game, 275, 25);
}

TEST(MatchJourney, ALevelUpBeforeTheLastReplayLetsTheMatchGoOn) {
    GameDriver game;
    game.enterAsGuest("Alice");
    // Five of the six turns are already played, so Alice, as player2, has just the last one left.
    // Her turn decides the match and brings the level-up before its replay is shown.
    arrangeMatch(game, "Bob", Challenger::Rival, 5);
    pullToRefresh(game);
    enterMatch(game, "active");
    playTurn(game, unbeatable(game, 2));

    // While the level-up is open the replay cannot be started; closing it must lead back into the
    // match and not to the list.
    EXPECT_FALSE(game.canTap("action=playgame"));
    closeLevelUp(game);
    EXPECT_EQ(game.controller().mMenuState, zarn::ZarnChallenge::STATE_GAME);
    EXPECT_FALSE(game.canTap("action=settings"));
    skipReplay(game);
    EXPECT_EQ(game.text("results/xp"), "XP: +60");
    // Nothing was bought, so the 250 grows by 100 for the win and 100 for the new level.
    expectWallet(game, 250 + 100 + 100, 60);
    game.tap("action=endGame");
    EXPECT_TRUE(game.shows("action=rematch"));
}

TEST(MatchJourney, TheProfileCountsAMatchAsSoonAsItEnds) {
    GameDriver game;
    game.enterAsGuest("Alice");
    // The profile is opened within the same run, so the counts cannot come from a fresh login.
    const auto expectProfile = [&](const char* wins, const char* losses) {
        game.tap("action=profile");
        EXPECT_THAT(game.texts(), testing::IsSupersetOf({wins, losses, "Ties: 0"}));
        game.tap("action=back");
    };
    // Whether a reward reaches the next level depends on the matches before it, so the screen is
    // closed only if it is there.
    const auto closeAnyLevelUp = [&] {
        if (game.shows("action=exit"))
            closeLevelUp(game);
    };

    // Lost as player1 to a house player, at the end of the last replay.
    openPicker(game);
    enterMatch(game, "random");
    customise(game);
    for (int round = 1; round <= 3; ++round) {
        playTurn(game, {"lcrlr", "LCRLR"});
        game.tap("action=back");
        enterMatch(game, "active");
        skipReplay(game);
        closeAnyLevelUp();
        game.tap("action=endGame");
    }
    EXPECT_TRUE(game.shows("action=rematch"));
    expectProfile("Wins: 0", "Losses: 1");

    // Won as player2, by the turn that ends the match.
    arrangeMatch(game, "Bob", Challenger::Rival, 5);
    pullToRefresh(game);
    enterMatch(game, "active");
    // The round counts from zero, so 2 is the third and last.
    playTurn(game, unbeatable(game, 2));
    closeAnyLevelUp();
    skipReplay(game);
    game.tap("action=endGame");
    expectProfile("Wins: 1", "Losses: 1");
}

TEST(MatchJourney, RoundsAndOutcomesArePostedToTheSocialNetwork) {
    GameDriver game({.device = "ios"});
    game.enterAsGuest("Alice");
    game.tap("action=settings");
    game.tap("action=facebook");
    game.wait(3);
    // The log starts after the connection is made, so that lines from connecting are not among
    // those compared.
    const LogCapture log;

    // With five turns played, Alice's turn ends the match; with three, it closes the second round
    // only. Winning picks are worked out for the last round, so the flag makes sense only together
    // with five.
    const auto takeTurn = [&](const std::string& rival, int turnsPlayed, bool wins) {
        arrangeMatch(game, rival, Challenger::Rival, turnsPlayed);
        if (game.shows("action=exit"))
            game.tap("action=exit");
        pullToRefresh(game);
        openChallenge(game, "text=" + rival);
        game.tap("playButton");
        playTurn(game, wins ? unbeatable(game, 2) : Picks{"lcrlr", "LLLLL"});
        if (game.shows("action=exit"))
            closeLevelUp(game);
        skipReplay(game);
        game.tap("action=endGame");
        game.tap("action=back");
    };
    takeTurn("Bob", 5, true);
    takeTurn("Cleo", 5, false);
    takeTurn("Dara", 3, false);

    const auto post = [](const std::string& action, const std::string& object) {
        return testing::AllOf(HasSubstr("POST me/penvarro:" + action),
                              HasSubstr("opengraph=" + object + "&player=Penvarro&type=" + action));
    };
    // One post per turn, in the order played: Bob's match was won, Cleo's was finished without a
    // win, and Dara's only completed a round.
    EXPECT_THAT(linesWith(log, "&player="),
                ElementsAre(post("win", "game"), post("play", "game"), post("play", "round")));
}

/// Picks that score that many of five against a keeper who dives to the centre, and that dive there themselves.
shootout::RoundPicks scoringAgainstCentre(int goals) {
    // The power of a perfectly graded shot is used throughout, and the two checks below confirm
    // what the picks rest on: at that power a centre dive misses the open shot and stops the
    // covered one.
    const int power = shootout::gradeShot(0).power;
    const shootout::Shot open{-200, 0};
    const shootout::Shot covered{0, 0};
    EXPECT_TRUE(shootout::checkGoal(shootout::Dive::Center, power, open));
    EXPECT_FALSE(shootout::checkGoal(shootout::Dive::Center, power, covered));
    shootout::RoundPicks picks;
    for (std::size_t kick = 0; kick < shootout::KICKS_PER_ROUND; ++kick) {
        // For two goals, kicks 0 and 1 are open and 2 to 4 are covered. The comparison goes
        // through cmp_less because the kick is unsigned and the goals are signed.
        picks.shots[kick] = std::cmp_less(kick, goals) ? open : covered;
        picks.power[kick] = power;
        picks.saves[kick] = shootout::Dive::Center;
    }
    return picks;
}

TEST(MatchJourney, Player1PostsTheOutcomeWhenTheLastReplayEnds) {
    GameDriver game({.device = "ios"});
    game.enterAsGuest("Alice");
    game.tap("action=settings");
    game.tap("action=facebook");
    game.wait(3);
    if (game.shows("action=exit"))
        game.tap("action=exit");

    struct Case {
        const char* rival;
        std::array<int, 3> aliceGoals; // by round
        std::array<int, 3> rivalGoals;
        const char* score;
        const char* action;
    };
    // The scores are the sums over the rounds, as in 2 + 2 + 1 against 1 + 1 + 1 for Bob. The last
    // case is a draw, for which the same action is expected as for a win.
    const Case cases[] = {{"Bob", {2, 2, 1}, {1, 1, 1}, "5 : 3", "win"},
                          {"Cleo", {1, 1, 1}, {2, 2, 1}, "3 : 5", "play"},
                          {"Dara", {2, 1, 1}, {1, 2, 1}, "4 : 4", "win"}};
    for (const Case& each : cases) {
        // This player carries the name and id of the one in the game and plays the turns directly
        // at the server. The match is therefore finished before the game opens it, with the last
        // replay still to be watched.
        RemotePlayer alice(game.wire().serverUrl(), game.controller().mUser().name(), game.userID());
        RemotePlayer rival(game.wire().serverUrl(), each.rival);
        const std::string id = alice.challenge(rival.id());
        for (std::size_t round = 0; round < 3; ++round) {
            alice.playTurn(id, scoringAgainstCentre(each.aliceGoals[round]));
            rival.playTurn(id, scoringAgainstCentre(each.rivalGoals[round]));
        }

        // A new log for each rival lets the check demand exactly one post per match.
        const LogCapture log;
        pullToRefresh(game);
        openChallenge(game, std::string("text=") + each.rival);
        game.tap("playButton");
        skipReplay(game);
        EXPECT_THAT(textsIn(game, "results"), testing::IsSupersetOf({"Game Over", each.score})) << each.rival;
        EXPECT_THAT(linesWith(log, "&player="),
                    ElementsAre(AllOf(HasSubstr(std::string("POST me/penvarro:") + each.action),
                                      HasSubstr(std::string("opengraph=game&player=Penvarro&type=") + each.action))))
            << each.rival;
        // The wire keeps the queries of the earlier rivals too, so this asks only that the value
        // is among them.
        EXPECT_THAT(sentValues(game, "completechallengedata", "completed"), Contains("2")) << each.rival;
        game.wait(0.6);
        if (game.shows("action=exit"))
            closeLevelUp(game);
        game.tap("action=endGame");
        game.tap("action=back");
    }
}

} // namespace
} // namespace support
