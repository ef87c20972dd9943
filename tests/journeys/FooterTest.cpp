/*
 * Checks the strip at the bottom of the screen: the level, experience and coins it shows, the
 * reward for a new level, and where it sits during a match. The level tests replace the server's
 * answers through the wire, so that the experience is whatever the test says, and then refresh or
 * log in to make the game read it. The layout tests compare bounds on the stage before, during and
 * after a match, and repeat the check for a list of window sizes.
 */
#include "engine/Menu2D/MenuProgress2D.hpp"
#include "journeys/Windows.hpp"
#include "penvarro/Deployment.hpp"
#include "support/game/Fixtures.hpp"
#include "support/game/MatchSteps.hpp"
#include "support/game/Selector.hpp"
#include "zarnchallenge/Data/UserInfo.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace support {
namespace {

/// Levels at 100, 200 and 1,000 experience, out of order, each worth its number in tens of coins.
Launch withThreeLevels() {
    // The rows vary on purpose in form: level 2 gives its experience as text, the others as
    // numbers, and "data" is JSON inside a string. The game's own level is the place in order of
    // experience, so reaching the row numbered 10 makes the player level 3.
    return {.prepare = [](ServerWire& wire) {
        wire.answer("gameData", R"({"status":true,"items":[],"levels":[
            {"level":10,"xp":1000,"data":"{\"coins\":100}"},
            {"level":1,"xp":100,"data":"{\"coins\":10}"},
            {"level":2,"xp":"200","data":"{\"coins\":20}"}]})");
    }};
}

/// Whatever the game asks, the user has that much experience.
void pretendXp(ServerWire& wire, int xp) {
    // The coins stay at 12,345 whatever is gained, so a reward is to be checked by the gainCoins
    // message and not by the balance. The reply to gainCoins repeats the same experience, so that
    // claiming a reward doesn't change it.
    const rt::Json reply{{"status", true}, {"userdata", {{"coins", 12345}, {"xp", xp}}}};
    for (const char* command : {"login", "challengeData", "gainCoins"})
        wire.answer(command, reply.dump());
}

// The filled share of the bar, from 0 to 1, counted from the bar's minimum and not from zero. At
// 400 experience between 200 and 1,000 that is 200 / 800 = 0.25. The maximum has to lie above the
// minimum.
double xpFill(GameDriver& game) {
    const auto& bar = dynamic_cast<engine::MenuProgress2D&>(*game.find("xpbar"));
    return (bar.value() - bar.minimum()) / (bar.maximum() - bar.minimum());
}

TEST(Footer, ANewPlayerStartsAtLevelOne) {
    GameDriver game;
    game.enterAsGuest("Alice");
    game.wait(1);
    EXPECT_EQ(game.controller().mUser().level(), 1);
    EXPECT_EQ(game.text("xptext"), "0/" + std::to_string(game.controller().gameData().levels().at(1).xp));
}

TEST(Footer, ClimbsFromBelowTheFirstLevelToTheTop) {
    GameDriver game(withThreeLevels());
    pretendXp(game.wire(), 25);
    game.enterAsGuest("Alice");
    game.wait(1);
    EXPECT_EQ(game.text("cointext"), "12,345");
    EXPECT_EQ(game.text("xptext"), "25/100");
    EXPECT_DOUBLE_EQ(xpFill(game), 0.25);

    struct Step {
        int xp;
        int level;
        const char* reward;
        const char* text;
        double fill;
    };
    std::size_t rewards = 0;
    // From 25 to 400 the player passes two levels at once, but only the higher one's 20 coins are
    // paid. The same 400 again pays nothing. At 1,000 the top is reached and the bar is full;
    // beyond it the label's upper figure follows the experience, as in 2,500/2,500.
    for (const Step& step : std::vector<Step>{{400, 2, "20", "400/1,000", 0.25},
                                              {400, 2, nullptr, "400/1,000", 0.25},
                                              {1000, 3, "100", "1,000/1,000", 1},
                                              {2500, 3, nullptr, "2,500/2,500", 1}}) {
        SCOPED_TRACE(step.xp);
        pretendXp(game.wire(), step.xp);
        pullToRefresh(game);
        // The button that closes the reward is there just when a reward is due. It must be tapped
        // away before the next step can refresh the list.
        ASSERT_EQ(game.shows("action=exit"), step.reward != nullptr);
        if (step.reward) {
            // The messages pile up over the whole game, so rewards is both the index of the next
            // one and the number expected so far; the size check below catches a second payment.
            EXPECT_EQ(game.wire().sent("gainCoins").at(rewards++).at("coins"), step.reward);
            game.tap("action=exit");
        }
        game.wait(1);
        EXPECT_EQ(game.wire().sent("gainCoins").size(), rewards);
        EXPECT_EQ(game.controller().mUser().level(), step.level);
        EXPECT_EQ(game.text("xptext"), step.text);
        EXPECT_DOUBLE_EQ(xpFill(game), step.fill);
        EXPECT_TRUE(game.canTap("challenge"));
    }
}

TEST(Footer, ExperienceThatCameWithALoginIsNotCelebrated) {
    Launch launch = withThreeLevels();
    // The old prepare is copied into the lambda before the new one replaces it. Calling
    // launch.prepare from inside instead would make it call itself.
    launch.prepare = [levels = launch.prepare](ServerWire& wire) {
        levels(wire);
        // For a second login.
        penvarro::Deployment::current().socialTestLogin = true;
    };
    GameDriver game(launch);
    pretendXp(game.wire(), 150);
    game.enterAsGuest("Alice");
    EXPECT_EQ(game.controller().mUser().level(), 1);

    // 300 lies beyond level 2's 200, but it arrives with the second login and not during play: the
    // level rises without the reward screen and without level 2's 20 coins.
    pretendXp(game.wire(), 300);
    game.scrollTo("facebook");
    game.tap("facebook");
    game.wait(1);
    EXPECT_EQ(game.controller().mUser().level(), 2);
    EXPECT_FALSE(game.shows("action=exit"));
    // Other gains may be among the messages, so only the amount for level 2 is ruled out.
    for (const auto& gain : game.wire().sent("gainCoins"))
        EXPECT_NE(gain.at("coins"), "20");
}

TEST(Footer, OnlyTheStripStaysDuringAMatchAtAnyScale) {
    GameDriver game({.device = "ios", .width = 2048, .height = 1536});
    game.enterAsGuest("Alice");
    EXPECT_TRUE(game.canTap("freecoins"));
    EXPECT_FALSE(game.shows("moregames"));
    // Copies of the places before the match, to compare with once it is over.
    const rt::Rect coins = game.find("cointext")->globalBounds();
    const rt::Rect profile = game.find("profile_btn")->globalBounds();

    openChallenge(game, "quickGame");
    game.tap("playButton");
    EXPECT_FALSE(game.canTap("action=settings"));
    // A larger y is further down: the strip drops to the bottom edge when the rest of the footer
    // leaves.
    EXPECT_GT(game.find("cointext")->globalBounds().y, coins.y);
    EXPECT_NEAR(shownBounds(*game.find("xp")).bottom(), game.stage().stage().stageHeight(), 1);

    // Ends the match through the controller, without playing it; the footer must then return to
    // exactly where it was.
    game.controller().endGame(true);
    game.settle();
    game.tap("action=back");
    EXPECT_TRUE(game.canTap("action=settings"));
    EXPECT_DOUBLE_EQ(game.find("cointext")->globalBounds().y, coins.y);
    EXPECT_EQ(game.find("profile_btn")->globalBounds(), profile);
}

/// By the window's size.
class FooterInAMatch : public testing::TestWithParam<Window> {
protected:
    // The player is at the list before each test body starts.
    FooterInAMatch() : game(GetParam().launch()) { game.enterAsGuest("Alice"); }

    /// Names what of the strip, and of the buttons that stay beside it, the window's edges cut, and what of the
    /// bottom row is still on the screen.
    std::vector<std::string> misplaced(const std::vector<std::string>& beside) {
        const rt::Stage& stage = game.stage().stage();
        const auto width = static_cast<double>(stage.stageWidth());
        const auto height = static_cast<double>(stage.stageHeight());
        // Half a unit past an edge still counts as whole: in a window 1,024 wide a right side at
        // 1,024.4 passes and one at 1,024.6 is cut.
        constexpr double ROUNDING = 0.5;
        const auto isWhole = [&](const rt::Rect& part) {
            return part.x >= -ROUNDING && part.y >= -ROUNDING && part.right() <= width + ROUNDING &&
                   part.bottom() <= height + ROUNDING;
        };

        std::vector<std::string> found;
        const rt::Rect strip = shownBounds(*game.find("xp"));
        if (!isWhole(strip))
            found.push_back("the strip is cut");
        // isWhole limits the strip from below only, so a gap under it needs a check of its own,
        // with one unit allowed.
        if (strip.bottom() < height - 1) // it sits on the bottom edge
            found.push_back("the strip floats above the bottom edge");
        // A missing button is reported first, since the bounds in the else branch need the object.
        // All findings are collected, so one failure names everything that is wrong.
        for (const std::string& button : beside)
            if (const rt::DisplayObject* shown = game.find(button); !shown)
                found.push_back(button + " is missing");
            else if (!isWhole(shownBounds(*shown)))
                found.push_back(button + " is cut");
        // A button of the bottom row may be gone altogether or stand with its top at or below the
        // stage's height; both count as off the screen.
        for (const char* row : {"action=settings", "action=help"})
            if (const rt::DisplayObject* button = game.find(row); button && shownBounds(*button).y < height)
                found.push_back(std::string(row) + " is still on the screen");
        return found;
    }

    GameDriver game;
};

// GoogleTest puts this into the test's name, so the windows' names have to be unique and made of
// letters and digits.
std::string caseName(const testing::TestParamInfo<Window>& window) {
    return window.param.name();
}

INSTANTIATE_TEST_SUITE_P(Windows, FooterInAMatch, testing::ValuesIn(WINDOWS), caseName);

// Looks at two moments with different neighbours: the opponent's page has two buttons beside the
// strip, the replay has only the one to skip it.
TEST_P(FooterInAMatch, KeepsTheStripAndTheButtonsBesideItWholeOnTheBottomEdge) {
    enterMatch(game, "quickGame");
    EXPECT_THAT(misplaced({"moregames", "freecoins"}), testing::IsEmpty()) << "the opponent";
    customise(game);
    playTurn(game);
    game.tap("action=playgame");
    EXPECT_THAT(misplaced({"skip"}), testing::IsEmpty()) << "the replay";
}

} // namespace
} // namespace support
