/*
 * Walks through a match from the first visit to the final result, then writes strips of frames
 * from replayed kicks. The MatchTour walks launch with screen() instead of launch(), and two of
 * them use enter() to arrange a match at a given turn and open it from the list. Steps depend on
 * the ones before: a tap needs the panel that the last one opened, and hints and errors are closed
 * before the walk goes on. The strips come from a plain test, which runs once and not for each
 * width.
 */
#include "runtime/core/Clock.hpp"
#include "support/game/Fixtures.hpp"
#include "support/game/MatchSteps.hpp"
#include "tour/Tour.hpp"

namespace support {
namespace {

constexpr const char* USER = "Maximiliana Wolfeschlegelstein";
constexpr const char* RIVAL = "Wolfgang Mwangi-Montgomery III";

/// The score board and the footer's strip squeeze the match, so it also visits the smallest screen and a large one.
class MatchTour : public Tour {
protected:
    // 960 becomes 960x640 and 2560 becomes 2560x1080, while 1024 and 1664 are not in the map and
    // get a height of 768.
    static Launch screen() {
        const std::map<int, int> heights{{960, 640}, {2560, 1080}};
        return {.width = GetParam(), .height = heights.contains(GetParam()) ? heights.at(GetParam()) : 768};
    }

    static void enter(GameDriver& game, int turns) {
        game.enterAsGuest(USER);
        arrangeMatch(game, RIVAL, Challenger::Rival, turns);
        pullToRefresh(game);
        enterMatch(game, "active");
    }

    static void stopAtHint(GameDriver& game, const std::string& panel) {
        stop(game, "match-" + panel + "-hint");
        closeHint(game);
    }
};

// MatchTour is a test suite of its own to GoogleTest, so the widths instantiated for Tour do not
// reach it.
INSTANTIATE_TEST_SUITE_P(Width, MatchTour, testing::Values(960, 1024, 1664, 2560), testing::PrintToStringParamName());

TEST_P(MatchTour, FirstVisit) {
    GameDriver game(screen());
    enter(game, 1);
    stop(game, "match-opponent");
    game.tap("action=endChallenge");
    stop(game, "match-welcome");
    game.tap("action=tutorial");
    stopAtHint(game, "look");
    game.tap("action=eyes");
    stop(game, "match-look");
    game.tap("action=character");
    stopAtHint(game, "team");
    browseTo(game, "Netherlands");
    stop(game, "match-team");
    game.tap("action=country");
    stopAtHint(game, "equipment");
    game.tap("action=buy");
    browseTo(game, "Golden Boots");
    game.tap("action=buy");
    stop(game, "match-equipment-too-dear");
    game.tap("action=closeerror");
    browseTo(game, "Captain's Armband");
    game.tap("action=buy");
    game.wait(0.6);
    stop(game, "match-equipment");
    // Buying again right after the purchase above is what brings up the "too many" error.
    game.tap("action=buy");
    stop(game, "match-equipment-too-many");
    game.tap("action=closeerror");
    game.tap("action=equipment");

    stopAtHint(game, "shots");
    pickShots(game, "LC");
    stop(game, "match-shots");
    // This shot is made step by step rather than through pickShots(), so that the walk can stop at
    // the power bar and again at the verdict.
    game.tapAt(onScreen(game, pointOf('R', 2)));
    game.wait(0.1);
    stop(game, "match-power-bar");
    game.tap("action=shoot");
    stop(game, "match-power-verdict");
    game.wait(1);
    pickShots(game, "LCRLR");
    stop(game, "match-shots-done");
    game.tap("action=shots");

    stopAtHint(game, "saves");
    pickDives(game, "LCR");
    game.wait(0.75);
    stop(game, "match-saves");
    pickDives(game, "RL");
    game.wait(2.5);
    stop(game, "match-saves-done");
    // The hold has to precede the tap that sends the turn. The game is then seen sending, next in
    // trouble while the request is held, and after restore() it gets through to "start" by itself,
    // without another tap.
    game.wire().hold("updatechallengedata");
    game.tap("action=saves");
    stop(game, "match-sending");
    game.waitFor("trouble");
    stop(game, "match-trouble");
    game.wire().restore("updatechallengedata");
    game.waitFor("start");
    stop(game, "match-start");
    skipReplay(game);
    stop(game, "match-round-results");
}

TEST_P(MatchTour, LastVisit) {
    GameDriver game(screen());
    enter(game, 5);
    playTurn(game, {"RRLLC", "RLCCL"});
    if (game.shows("action=exit"))
        game.tap("action=exit");
    game.tap("action=playgame");
    // The first picture falls 4 * 6.27 = 25.08 s after the tap and the second 5.4 s later, at
    // 30.48 s. Changing the first wait shifts both.
    game.wait(4 * 6.27);
    stop(game, "match-kick");
    game.wait(5.4);
    stop(game, "match-kick-verdict");
    game.tap("action=skip");
    game.wait(1);
    stop(game, "match-game-over");
}

TEST_P(MatchTour, Refusals) {
    GameDriver game(screen());
    game.enterAsGuest(USER);
    // Uses the game's own user ID, so the quick game recorded below belongs to the same account.
    // The list must be refreshed afterwards for the game to learn of it.
    RemotePlayer user(game.wire().serverUrl(), USER, game.userID());
    const std::string recording = user.send("quickgame").quickGame().id();
    user.send("updatechallengedata",
              {{"gameID", recording}, {"state", "{}"}, {"action", ""}, {"coins", "150"}, {"quickgame", "true"}});
    pullToRefresh(game);
    enterMatch(game, "quickGame");
    // The tutorial is closed twice because one hint follows the "tutorial" button and another the
    // "character" button.
    for (const char* action : {"endChallenge", "tutorial", "closetutorial", "character", "closetutorial"})
        game.tap(std::string("action=") + action);

    browseTo(game, "Brazil");
    game.tap("action=country");
    stop(game, "match-team-too-dear");
    game.tap("action=closeerror");
    browseTo(game, "England");
    game.tap("action=country");
    closeHint(game);
    game.tap("action=equipment");
    // Set only now, because the recording above went through the same request and had to be
    // accepted. The turn played next is the one refused.
    game.wire().answer("updatechallengedata", R"({"status":false})");
    playTurn(game);
    stop(game, "match-refused");
}

/// One row of frames for each kick: goals, saves and misses, with every dive.
TEST(ReplayStrips, AreWrittenToTheTour) {
    // Seconds from the start of a kick. Eight moments in four columns fill exactly the two rows
    // that the strip has room for; more would need a taller bitmap.
    constexpr std::array MOMENTS{0.0, 0.6, 0.85, 1.0, 1.25, 1.6, 2.4, 3.4};
    constexpr rt::Rect VIEW{172, 150, 680, 540};
    constexpr int COLUMNS = 4;
    std::filesystem::create_directories(PENVARRO_TOUR_FOLDER);

    GameDriver game;
    game.enterAsGuest("Alice");
    arrangeMatch(game, "Bob", Challenger::Rival, 1);
    pullToRefresh(game);
    enterMatch(game, "active");
    customise(game, "Brazil");
    playTurn(game, {"RRlLC", "LLRCC"});
    game.tap("action=playgame");

    for (int kick = 1; kick <= 10; ++kick) {
        game.waitFor("shotinfo");
        const rt::DisplayObject& kicker = *game.find("player/player1");
        // The captured `from` keeps the kicker's position at the time of the call, so the wait
        // ends on the first frame in which the kicker has moved. The movement began one frame
        // earlier, hence the subtraction below.
        game.waitUntil([&, from = kicker.x()] { return kicker.x() != from; });
        const double start = rt::Clock::get().now() - TestStage::FRAME_SECONDS;

        rt::Bitmap strip(static_cast<int>(VIEW.width) * COLUMNS, static_cast<int>(VIEW.height) * 2);
        for (int frame = 0; frame < std::ssize(MOMENTS); ++frame) {
            // Each wait is measured from the start of the kick and not from the previous frame, so
            // delays do not add up over the strip.
            game.wait(start + MOMENTS[frame] - rt::Clock::get().now());
            const rt::Bitmap screen = game.capture();
            // Cells are 676x536 inside a grid of 680x540, which leaves a gap of 4 pixels between
            // frames.
            rt::Bitmap cell(static_cast<int>(VIEW.width) - 4, static_cast<int>(VIEW.height) - 4);
            // Draws the whole screen shifted by (-172, -150), so that the corner of VIEW lands on
            // the cell's origin and the cell's edges crop the rest.
            cell.draw(screen, {-VIEW.x, -VIEW.y, 1.0 * screen.width(), 1.0 * screen.height()});
            // Frame 5, for example, goes to row 1 and column 1, at (680, 540).
            const int row = frame / COLUMNS;
            strip.draw(cell,
                       {frame % COLUMNS * VIEW.width, row * VIEW.height, 1.0 * cell.width(), 1.0 * cell.height()});
        }
        EXPECT_TRUE(strip.savePng(PENVARRO_TOUR_FOLDER "/replay-kick-" + std::to_string(kick) + ".png"));
    }
}

} // namespace
} // namespace support
