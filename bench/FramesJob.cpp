// The busiest frames at 1366 x 768: a replay, and a list of 1,000 challenges being dragged. For each frame the game's
// own work (advance, lay out, batch), the whole frame as the window shows it, and the driver alone drawing the same
// vertices again. Also the loading of the match's assets, and the draw calls of every screen on the way.
#include "Jobs.hpp"
#include "runtime/display/DrawList.hpp"
#include "support/game/Fixtures.hpp"
#include "support/game/HouseMatch.hpp"
#include "support/game/RemotePlayer.hpp"
#include "support/game/Selector.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

namespace bench {

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr double FRAME_SECONDS = support::TestStage::FRAME_SECONDS;
constexpr int CHALLENGES = 1000;
/// Three kicks and more.
constexpr int REPLAY_FRAMES = 60 * 20;
constexpr double LONGEST_LOADING_SECONDS = 30;
constexpr int DRAG_FRAMES = 240;
constexpr double DRAG_UNITS_PER_FRAME = 9;
constexpr int COASTING_FRAMES = 120;

double since(SteadyClock::time_point start) {
    return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

struct Frames {
    std::vector<double> work;
    double whole = 0;
    double floor = 0;
    std::size_t mostCalls = 0;

    [[nodiscard]] double percentile(double fraction) const {
        std::vector<double> sorted = work;
        std::ranges::sort(sorted);
        return sorted.empty() ? 0 : sorted[static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1))];
    }
};

class Meter {
public:
    explicit Meter(support::GameDriver& game) : mGame(game) {}

    /// One frame, three times over: the game's work alone, the frame the window shows, and the driver alone.
    void frame(Frames& frames) {
        rt::Runtime& runtime = mGame.stage().runtime();
        auto start = SteadyClock::now();
        runtime.advance(FRAME_SECONDS);
        const double advanced = since(start);
        mGame.stage().stage().draw(mBatch);
        frames.work.push_back(since(start));

        // Each drawing is waited for, since the driver may draw in threads of its own while the next frame is made.
        runtime.finishDrawing();
        start = SteadyClock::now();
        runtime.draw();
        runtime.finishDrawing();
        frames.whole += advanced + since(start);
        start = SteadyClock::now();
        runtime.drawAgain();
        runtime.finishDrawing();
        frames.floor += since(start);
        frames.mostCalls = std::max(frames.mostCalls, runtime.lastFrame().calls().size());
        mMostCalls = std::max(mMostCalls, frames.mostCalls);
    }

    /// A frame of whatever is showing, for its draw calls.
    void look() {
        Frames frames;
        frame(frames);
    }

    [[nodiscard]] std::size_t mostCalls() const { return mMostCalls; }

private:
    support::GameDriver& mGame;
    rt::DrawList mBatch;
    std::size_t mMostCalls = 0;
};

void report(Figures& figures, const std::string& name, const Frames& frames) {
    const auto count = static_cast<double>(frames.work.size());
    figures[name + "_work_p99_ms"] = 1000 * frames.percentile(0.99);
    figures[name + "_work_p50_ms"] = 1000 * frames.percentile(0.5);
    figures[name + "_whole_ms"] = 1000 * frames.whole / count;
    figures[name + "_floor_ms"] = 1000 * frames.floor / count;
    figures[name + "_draw_calls"] = static_cast<double>(frames.mostCalls);
}

/// From the opponent picker into the first match with a house player, timing the loading in real time.
void loadTheMatch(support::GameDriver& game, Meter& meter, Figures& figures) {
    support::openPicker(game);
    meter.look();
    const rt::Point random = support::shownBounds(*game.find("random")).centre();
    const auto start = SteadyClock::now();
    game.stage().tap(random);
    double longest = 0;
    while (since(start) < LONGEST_LOADING_SECONDS && !game.canTap("playButton")) {
        const auto frameStart = SteadyClock::now();
        Frames frames;
        meter.frame(frames);
        longest = std::max(longest, since(frameStart));
    }
    figures["match_loading_s"] = since(start);
    figures["match_loading_longest_frame_ms"] = 1000 * longest;
    meter.look();
}

Frames watchAReplay(support::GameDriver& game, Meter& meter) {
    support::customise(game);
    meter.look();
    support::playRoundAndLeave(game);
    support::intoTheMatch(game);
    game.waitFor("action=playgame");
    meter.look();
    game.tap("action=playgame");
    Frames frames;
    for (int count = 0; count < REPLAY_FRAMES && game.shows("action=skip"); ++count)
        meter.frame(frames);
    meter.look();
    if (game.canTap("action=skip"))
        game.tap("action=skip");
    return frames;
}

Frames dragAListOfChallenges(support::GameDriver& game, Meter& meter) {
    for (int count = 0; count < CHALLENGES; ++count) {
        support::RemotePlayer rival(game.wire().serverUrl(), fmt::format("Rival {}", count));
        rival.playTurn(rival.challenge(game.userID()));
    }
    support::pullToRefresh(game);
    game.settle();
    meter.look();

    const rt::Point middle = support::shownBounds(*game.find("list")).centre();
    Frames frames;
    game.stage().touch(rt::TouchPhase::Began, middle);
    for (int count = 1; count <= DRAG_FRAMES; ++count) {
        meter.frame(frames);
        game.stage().touch(rt::TouchPhase::Moved, middle - rt::Point{count * DRAG_UNITS_PER_FRAME, 0});
    }
    game.stage().touch(rt::TouchPhase::Ended, middle - rt::Point{DRAG_FRAMES * DRAG_UNITS_PER_FRAME, 0});
    for (int count = 0; count < COASTING_FRAMES; ++count)
        meter.frame(frames);
    return frames;
}

} // namespace

Figures busiestFrames() {
    support::GameDriver game({.width = 1366, .height = 768});
    Meter meter(game);
    Figures figures;
    meter.look();
    game.enterAsGuest("Alice");
    meter.look();
    figures["rss_at_the_list_MB"] = memoryMegabytes("VmRSS");

    loadTheMatch(game, meter, figures);
    figures["rss_with_the_match_MB"] = memoryMegabytes("VmRSS");
    game.tap("playButton");
    report(figures, "replay", watchAReplay(game, meter));
    figures["rss_after_the_replay_MB"] = memoryMegabytes("VmRSS");
    // The match goes on until the next turn has been sent.
    support::onToThePicks(game);
    support::playRoundAndLeave(game);
    support::backToTheList(game);
    report(figures, "list", dragAListOfChallenges(game, meter));
    figures["rss_after_the_long_list_MB"] = memoryMegabytes("VmRSS");
    figures["most_draw_calls"] = static_cast<double>(meter.mostCalls());
    figures["peak_MB"] = memoryMegabytes("VmHWM");
    return figures;
}

} // namespace bench
