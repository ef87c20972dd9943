// The peak memory of the game, with its embedded server, from its start to the settled login screen, at a window of one
// pixel a stage unit and at one of two. The pictures that the login screen loads are all on the GPU by then.
#include "Jobs.hpp"
#include "app/Application.hpp"
#include "runtime/core/Clock.hpp"
#include "runtime/core/Owner.hpp"
#include "support/game/Selector.hpp"
#include "support/runtime/TempFolder.hpp"

#include <chrono>
#include <csignal>
#include <cstdlib>

namespace bench {

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr double SETTLING_SECONDS = 2;
constexpr double LONGEST_SECONDS = 30;

/// Ends the loop once the login buttons have shown for a while.
class Watch : public rt::Owner, public rt::Animatable {
public:
    explicit Watch(rt::Stage& stage) : mStage(stage), mStart(SteadyClock::now()) {}

    void advanceTime(double /*seconds*/) override {
        const double now = std::chrono::duration<double>(SteadyClock::now() - mStart).count();
        if (mShownAt < 0 && !support::select(mStage, "action=guest").empty())
            mShownAt = now;
        if ((mShownAt >= 0 && now > mShownAt + SETTLING_SECONDS) || now > LONGEST_SECONDS)
            std::raise(SIGINT);
    }

    [[nodiscard]] bool sawTheLogin() const { return mShownAt >= 0; }

private:
    rt::Stage& mStage;
    SteadyClock::time_point mStart;
    double mShownAt = -1;
};

} // namespace

Figures loginMemory(std::string_view size) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const support::TempFolder data;

    const std::vector<std::string> arguments{"--data", data.path().string(), "--size", std::string(size)};
    const auto parsed = app::parseOptions(arguments);
    const auto* options = std::get_if<app::Options>(&parsed);
    if (!options)
        return {};
    auto application = app::Application::prepare(*options);
    auto runtime = rt::Runtime::open(options->window);
    if (application.index() != 0 || runtime.index() != 0)
        return {};

    rt::Runtime& loop = *std::get<0>(runtime);
    const auto watch = std::make_shared<Watch>(loop.stage());
    rt::Clock::get().add(watch.get());
    std::get<0>(application)->launch(loop);
    loop.run();
    if (!watch->sawTheLogin())
        return {};
    return {{"peak_MB", memoryMegabytes("VmHWM")}, {"rss_MB", memoryMegabytes("VmRSS")}};
}

} // namespace bench
