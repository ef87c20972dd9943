// A restless player: seeded random taps on whatever is there, double taps, drags, typing, trips to the background and
// pauses, through the front end and the match, while the server's replies come late. It passes when nothing crashed or
// leaked, and when from wherever that ends, tapping what is visible leads back to a challenge list that works.
//
// CI makes a short walk on each device. A long one, or the walk of a failure again:
//     export PENVARRO_RESTLESS_INPUTS=200000
//     build/release/bin/journeys_tests --gtest_filter='On/Restless.*/desktop' --gtest_random_seed=N
#include "runtime/core/Random.hpp"
#include "support/game/Fixtures.hpp"
#include "support/game/MatchSteps.hpp"
#include "support/game/Selector.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

#include <gmock/gmock.h>

#include <cstdlib>
#include <map>

namespace support {
namespace {

using zarn::ZarnChallenge;

constexpr int CI_INPUTS = 600;
constexpr int WAYS_BACK = 300;
constexpr rt::Point SCREEN{1366, 768};
constexpr std::array SLOW_COMMANDS{"challengeData", "challenge",           "quickgame", "randomGame",
                                   "login",         "updatechallengedata", "gainCoins"};
/// Every action and name that a screen of the game can be tapped by.
constexpr std::array TAPPABLE{"action=play",
                              "action=closetutorial",
                              "action=search",
                              "action=yourmore",
                              "action=facebook",
                              "action=exit",
                              "action=closeerror",
                              "action=waitingmore",
                              "action=settings",
                              "action=right",
                              "action=rematch",
                              "action=playnext",
                              "action=left",
                              "action=help",
                              "action=done",
                              "action=buy",
                              "action=sounds:0",
                              "action=sounds:100",
                              "action=music:0",
                              "action=tutorial",
                              "action=store",
                              "action=skip",
                              "action=skin",
                              "action=shots",
                              "action=shoot",
                              "action=saves",
                              "action=retry",
                              "action=random",
                              "action=profile",
                              "action=playgame",
                              "action=pick:right",
                              "action=pick:left",
                              "action=pick:center",
                              "action=mouth",
                              "action=moregames",
                              "action=leave",
                              "action=hair",
                              "action=guest",
                              "action=freecoins",
                              "action=facebookfriends",
                              "action=eyes",
                              "action=error",
                              "action=equipment",
                              "action=endGame",
                              "action=endChallenge",
                              "action=emailenter",
                              "action=country",
                              "action=character",
                              "action=back",
                              "playButton",
                              "random",
                              "challenge",
                              "active",
                              "shots/targets",
                              "input"};
/// What leads on, towards the list, in the order a player would try it.
constexpr std::array WAYS_ON{"action=exit",      "action=back",          "action=error",        "action=closeerror",
                             "action=leave",     "action=closetutorial", "action=endChallenge", "action=tutorial",
                             "action=character", "action=country",       "action=equipment",    "action=shoot",
                             "action=shots",     "action=pick:left",     "action=saves",        "action=playgame",
                             "action=skip",      "action=endGame",       "action=done",         "action=guest",
                             "playButton"};
/// Something that only that screen shows.
constexpr std::array SCREENS{"challengeInfo",   "action=search", "scores", "wins",
                             "action=sounds:0", "shop/list",     "step1"};

int inputsToMake() {
    const char* asked = std::getenv("PENVARRO_RESTLESS_INPUTS");
    return asked ? std::max(1, std::atoi(asked)) : CI_INPUTS;
}

class Restless : public testing::TestWithParam<const char*> {
protected:
    Restless() : game({.device = GetParam()}), random(static_cast<std::uint64_t>(testing::GTEST_FLAG(random_seed))) {}

    /// Where each tappable thing that a touch would reach is.
    std::vector<rt::Point> reachable() {
        std::vector<rt::Point> found;
        for (const std::string selector : TAPPABLE)
            for (const rt::DisplayObject* object : game.findAll(selector))
                if (const rt::Point at = shownBounds(*object).centre();
                    obstacle(game.stage().stage(), *object, at).empty())
                    found.push_back(at);
        return found;
    }

    [[nodiscard]] rt::Point anywhere() { return {random.fraction() * SCREEN.x, random.fraction() * SCREEN.y}; }

    /// Taps the first thing that leads on towards the list; in the shot picker, a shot. Now and then it browses on
    /// instead, for a team or an item that the player can afford. False when there is nothing.
    bool leadOn(std::size_t kick) {
        if (kick % 3 == 2 && game.canTap("action=right")) {
            game.tap("action=right");
            return true;
        }
        for (const char* way : WAYS_ON) {
            if (game.canTap(way)) {
                game.tap(way);
                return true;
            }
        }
        if (!game.shows("shots/targets"))
            return false;
        game.tapAt(onScreen(game, pointOf('C', kick % shootout::KICKS_PER_ROUND)));
        return true;
    }

    void input() {
        const int choice = random.below(100);
        if (choice < 12) {
            note("on");
            if (!leadOn(static_cast<std::size_t>(random.below(5))))
                game.settle();
            return;
        }
        if (choice < 50) {
            const auto targets = reachable();
            const rt::Point at =
                targets.empty() ? anywhere() : targets.at(random.below(static_cast<int>(targets.size())));
            note("tap");
            return game.tapAt(at);
        }
        if (choice < 58) {
            note("anywhere");
            return game.tapAt(anywhere());
        }
        if (choice < 66) {
            note("double");
            const auto targets = reachable();
            const rt::Point at =
                targets.empty() ? anywhere() : targets.at(random.below(static_cast<int>(targets.size())));
            game.stage().tap(at);
            return game.tapAt(at);
        }
        if (choice < 74) {
            note("drag");
            const rt::Point from = anywhere();
            game.stage().drag(from, anywhere(), random.fraction() * 0.6);
            return game.settle();
        }
        if (choice < 80) {
            note("type");
            game.stage().stage().inputText(random.below(2) == 0 ? "Zo\u00EB \u00C5ngstr\u00F6m" : "ab");
            game.stage().stage().inputKey(random.below(2) == 0 ? rt::Key::Backspace : rt::Key::Enter);
            return game.settle();
        }
        if (choice < 83) {
            note("away");
            return game.suspendAndResume();
        }
        if (choice < 87) {
            note("hold");
            return game.wire().hold(SLOW_COMMANDS.at(random.below(SLOW_COMMANDS.size())));
        }
        if (choice < 93) {
            note("release");
            return letRepliesThrough();
        }
        note("wait");
        game.wait(random.fraction() * 1.5);
    }

    void letRepliesThrough() {
        for (const char* command : SLOW_COMMANDS)
            game.wire().restore(command);
        game.settle();
    }

    /// The last inputs, for the message of a failure.
    void note(const char* what) {
        trail.emplace_back(what);
        if (trail.size() > TRAIL_LENGTH)
            trail.erase(trail.begin());
    }

    [[nodiscard]] std::string lastInputs() const { return testing::PrintToString(trail); }

    static constexpr std::size_t TRAIL_LENGTH = 24;
    GameDriver game;
    rt::Random random;
    std::vector<std::string> trail;
};

TEST_P(Restless, NeverCrashesAndAlwaysFindsItsWayBack) {
    game.enterAsGuest("Alice");
    arrangeMatch(game, "Bob", Challenger::Rival, 1);
    pullToRefresh(game);

    const int inputs = inputsToMake();
    std::map<int, int> inputsOnScreen;
    for (int made = 0; made < inputs && !HasFailure(); ++made) {
        ++inputsOnScreen[game.controller().mMenuState];
        input();
        std::vector<std::string> up;
        std::ranges::copy_if(SCREENS, std::back_inserter(up), [&](const char* mark) { return game.shows(mark); });
        ASSERT_LE(up.size(), 1) << testing::PrintToString(up) << " after " << lastInputs();
    }

    RecordProperty("inputs by screen state", testing::PrintToString(inputsOnScreen));

    // Whatever that led to, tapping what leads on gets back to the list; a match is played on to its end.
    letRepliesThrough();
    for (int tries = 0; tries < WAYS_BACK && !game.canTap("action=help"); ++tries)
        if (!leadOn(static_cast<std::size_t>(tries)))
            game.wait(1);
    EXPECT_TRUE(game.canTap("action=help"))
        << "stuck after " << lastInputs() << " on " << testing::PrintToString(game.texts());
    EXPECT_NE(game.controller().mMenuState, ZarnChallenge::STATE_GAME);
}

INSTANTIATE_TEST_SUITE_P(On, Restless, testing::Values("desktop", "ios", "android"),
                         [](const auto& device) { return std::string(device.param); });

} // namespace
} // namespace support
