// A restless player on a bad line: random taps through the front end while replies come late. However that goes, one
// screen at a time is up, and there is always something to tap that leads on.
#include "runtime/core/Random.hpp"
#include "support/game/Fixtures.hpp"
#include "support/game/Selector.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

#include <gmock/gmock.h>

namespace support {
namespace {

using zarn::ZarnChallenge;

constexpr int STEPS = 250;
// Commands whose replies a step may hold back. letRepliesThrough goes through this same list, so a
// command added here is also released again.
constexpr std::array SLOW_COMMANDS{"challengeData", "challenge", "quickgame", "randomGame", "login", "gainCoins"};
constexpr std::array ACTIONS{"guest", "facebook", "exit",   "back",  "profile",  "settings", "help",     "store",
                             "buy",   "play",     "random", "error", "playnext", "rematch",  "freecoins"};
/// Something that only that screen shows.
constexpr std::array SCREENS{"challengeInfo",   "action=search", "scores", "wins",
                             "action=sounds:0", "shop/list",     "step1"};

// Each step makes sure that there is something to tap, taps one choice at random and then lets
// something happen to the line, the phone or the clock. The choices are drawn from gtest's seed,
// and the trail names them in order so that a failed walk can be followed.
class Wander : public testing::TestWithParam<const char*> {
protected:
    Wander() : game({.device = GetParam()}), random(static_cast<std::uint64_t>(testing::GTEST_FLAG(random_seed))) {}

    std::vector<std::pair<std::string, rt::Point>> choices() {
        std::vector<std::pair<std::string, rt::Point>> found;
        for (const std::string action : ACTIONS) {
            // Several buttons may share an action, and each is a choice of its own. One counts
            // only if nothing lies over its centre, because that is the point where the tap lands.
            for (const rt::DisplayObject* button : game.findAll("action=" + action)) {
                if (const rt::Point at = shownBounds(*button).centre();
                    obstacle(game.stage().stage(), *button, at).empty())
                    found.emplace_back(action, at);
            }
        }
        return found;
    }

    void letRepliesThrough() {
        for (const char* command : SLOW_COMMANDS)
            game.wire().restore(command);
        game.settle();
    }

    void step() {
        // A match would take the walk out of the front end, so it is ended at once, won or lost by
        // an even draw.
        if (game.controller().mMenuState == ZarnChallenge::STATE_GAME) {
            game.controller().endGame(random.below(2) == 0);
            game.settle();
        }
        // Having nothing to tap is allowed while replies are held back. It counts as being stuck
        // only if it lasts five seconds after they have been released.
        if (choices().empty()) {
            letRepliesThrough();
            game.waitUntil([this] { return !choices().empty(); }, "anything to tap", 5);
        }
        // Looked up again, since settling or waiting may have changed the screen. The list has to
        // outlive the references taken from it below.
        const auto possible = choices();
        const auto& [action, position] = possible.at(random.below(static_cast<int>(possible.size())));
        trail += " " + action;
        game.tapAt(position);

        // Of twelve equal chances, one holds a command, two release them all, one suspends the
        // game, one tries the level-up notice and seven wait for up to 0.6 seconds.
        switch (random.below(12)) {
        case 0:
            return game.wire().hold(SLOW_COMMANDS.at(random.below(SLOW_COMMANDS.size())));
        case 1:
        case 2:
            return letRepliesThrough();
        case 3:
            return game.suspendAndResume();
        case 4:
            trail += " (level)";
            // The notice is raised only over the list; on other screens this step does nothing
            // more.
            return game.controller().isListCurrent() ? game.controller().showLevelledUp() : void();
        default:
            return game.wait(random.fraction() * 0.6);
        }
    }

    GameDriver game;
    rt::Random random;
    std::string trail;
};

// Another walk: --gtest_random_seed=N.
TEST_P(Wander, NeverGetsStuckOrSeesTwoScreensAtOnce) {
    game.enterAsGuest("Alice");
    arrangeMatch(game, "Bob", Challenger::Rival, 1);

    // Stopping at the first failure keeps the trail short enough to end where things went wrong.
    // The trace is built before the step, so it names the taps that led up to it.
    for (int taken = 0; taken < STEPS && !HasFailure(); ++taken) {
        SCOPED_TRACE("after" + trail);
        step();
        std::vector<std::string> up;
        std::ranges::copy_if(SCREENS, std::back_inserter(up), [&](const char* mark) { return game.shows(mark); });
        // None is allowed as well, since the login screen, for one, has no mark in SCREENS.
        EXPECT_LE(up.size(), 1) << testing::PrintToString(up);
    }

    // From wherever that ended, the buttons that lead back reach a list that works.
    letRepliesThrough();
    for (int tries = 0; tries < 12 && !game.canTap("action=help"); ++tries) {
        game.wait(1);
        // Each way is tested just before its tap, because the tap before it may already have
        // changed the screen.
        for (const char* way : {"action=exit", "action=back", "action=error", "action=guest", "playButton"}) {
            if (game.canTap(way))
                game.tap(way);
        }
        if (game.controller().mMenuState == ZarnChallenge::STATE_GAME)
            game.controller().endGame();
    }
    EXPECT_TRUE(game.canTap("action=help")) << trail;
}

INSTANTIATE_TEST_SUITE_P(On, Wander, testing::Values("desktop", "ios"),
                         [](const auto& device) { return std::string(device.param); });

} // namespace
} // namespace support
