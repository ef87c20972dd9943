// The peak memory of the game, with its embedded server, from its start to the settled login screen, at a window of one
// pixel a stage unit and at one of two. The pictures that the login screen loads are all on the GPU by then.
#include "Jobs.hpp"
#include "runtime/core/Clock.hpp"
#include "runtime/core/Owner.hpp"
#include "runtime/display/Stage.hpp"
#include "support/game/Selector.hpp"

#include <chrono>
#include <csignal>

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
    std::shared_ptr<Watch> watch;
    const bool ran = runGame({"--size", std::string(size)}, [&](rt::Stage& stage) {
        watch = std::make_shared<Watch>(stage);
        rt::Clock::get().add(watch.get());
        return watch;
    });
    if (!ran || !watch->sawTheLogin())
        return {};
    return {{"peak_MB", memoryMegabytes("VmHWM")}, {"rss_MB", memoryMegabytes("VmRSS")}};
}

} // namespace bench
