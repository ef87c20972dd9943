// From the start of the program to the login buttons, in real time and in the program's own loop, on the offscreen
// driver; then the CPU that the still login screen costs, and the peak memory of it all.
#include "Jobs.hpp"
#include "runtime/core/Clock.hpp"
#include "runtime/core/Owner.hpp"
#include "runtime/display/Stage.hpp"
#include "support/game/Selector.hpp"

#include <sys/resource.h>

#include <chrono>
#include <csignal>

namespace bench {

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr double SETTLING_SECONDS = 2;
constexpr double STILL_SECONDS = 4;

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double since(SteadyClock::time_point start) {
    return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

/// Looks at every frame for the login buttons, then times the still screen, then ends the loop.
class Probe : public rt::Owner, public rt::Animatable {
public:
    Probe(rt::Stage& stage, SteadyClock::time_point start, Figures& figures)
        : mStage(stage), mStart(start), mFigures(figures) {}

    void advanceTime(double /*seconds*/) override {
        if (mShownAt < 0) {
            if (loginButtonsShow())
                mFigures["launch_s"] = mShownAt = since(mStart);
            return;
        }
        const double now = since(mStart);
        if (mStillFrom < 0 && now > mShownAt + SETTLING_SECONDS) {
            mStillFrom = now;
            mCpuFrom = cpuSeconds();
        } else if (mStillFrom >= 0 && now > mStillFrom + STILL_SECONDS) {
            mFigures["still_cpu_percent"] = 100 * (cpuSeconds() - mCpuFrom) / (now - mStillFrom);
            std::raise(SIGINT);
        }
    }

private:
    bool loginButtonsShow() {
        for (const rt::DisplayObject* button : support::select(mStage, "action=guest"))
            if (support::obstacle(mStage, *button, support::shownBounds(*button).centre()).empty())
                return true;
        return false;
    }

    rt::Stage& mStage;
    SteadyClock::time_point mStart;
    Figures& mFigures;
    double mShownAt = -1;
    double mStillFrom = -1;
    double mCpuFrom = 0;
};

} // namespace

Figures launchToLogin() {
    const auto start = SteadyClock::now();
    Figures figures;
    const bool ran = runGame({}, [&](rt::Stage& stage) {
        auto probe = std::make_shared<Probe>(stage, start, figures);
        rt::Clock::get().add(probe.get());
        return probe;
    });
    figures["peak_MB"] = memoryMegabytes("VmHWM");
    return ran && figures.contains("still_cpu_percent") ? figures : Figures();
}

} // namespace bench
