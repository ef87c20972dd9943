// A window of one pixel a stage unit grown to 2048 x 1152 on the settled login screen, and later brought back: how
// long its art takes to come at the new density, the longest frame meanwhile, and the peak memory of it all.
#include "Jobs.hpp"
#include "penvarro/Penvarro.hpp"
#include "penvarro/PenvarroSprite.hpp"
#include "runtime/assets/AssetManager.hpp"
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
constexpr double LONGEST_SECONDS = 60;
constexpr double GROWN = 2048.0 / 1366;

double since(SteadyClock::time_point start) {
    return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

/// Grows the window once the login screen has settled, shrinks it once the art has come and settled, and times
/// every frame of both changes.
class Watch : public rt::Owner, public rt::Animatable {
public:
    Watch(rt::Stage& stage, Figures& figures) : mStage(stage), mFigures(figures), mStart(SteadyClock::now()) {}

    void advanceTime(double /*seconds*/) override {
        const double now = since(mStart);
        if (now > LONGEST_SECONDS)
            std::raise(SIGINT);
        if (mChange) {
            mLongest = std::max(mLongest, now - mLastFrame);
            if (!assets().isChangingScale()) {
                mFigures[mChange + std::string("_s")] = now - mChangedAt;
                mFigures[mChange + std::string("_longest_frame_ms")] = 1000 * mLongest;
                mChange = nullptr;
                mSettledFrom = now;
            }
        } else if (mSettledFrom < 0 && !support::select(mStage, "action=guest").empty()) {
            mSettledFrom = now;
        } else if (mSettledFrom >= 0 && now > mSettledFrom + SETTLING_SECONDS) {
            next(now);
        } else if (mSettledFrom >= 0 && mStep == 0 && now > mSettledFrom + 1) {
            mStill = std::max(mStill, now - mLastFrame); // the second before the change, for comparison
        }
        mLastFrame = now;
    }

private:
    static rt::AssetManager& assets() { return *penvarro::Penvarro::mApp->mAssetManager; }

    void next(double now) {
        ++mStep;
        if (mStep == 1)
            mFigures["still_longest_frame_ms"] = 1000 * mStill;
        if (mStep == 2)
            mFigures["grown_rss_MB"] = memoryMegabytes("VmRSS");
        if (mStep == 1 || mStep == 2) {
            mChange = mStep == 1 ? "grow" : "shrink";
            mChangedAt = now;
            mLongest = 0;
            mStage.setWindowScale(mStep == 1 ? GROWN : 1);
            if (mStep == 1)
                mFigures["grown_texture_scale"] = assets().textureScale();
            return;
        }
        mFigures["shrunk_texture_scale"] = assets().textureScale();
        mFigures["peak_MB"] = memoryMegabytes("VmHWM");
        mFigures["rss_MB"] = memoryMegabytes("VmRSS");
        std::raise(SIGINT);
    }

    rt::Stage& mStage;
    Figures& mFigures;
    SteadyClock::time_point mStart;
    double mLastFrame = 0;
    double mSettledFrom = -1;
    int mStep = 0;
    const char* mChange = nullptr;
    double mChangedAt = 0;
    double mLongest = 0;
    double mStill = 0;
};

} // namespace

Figures windowGrowth() {
    Figures figures;
    std::shared_ptr<Watch> watch;
    const bool ran = runGame({"--size", "1366x768"}, [&](rt::Stage& stage) {
        watch = std::make_shared<Watch>(stage, figures);
        rt::Clock::get().add(watch.get());
        return watch;
    });
    if (!ran || !figures.contains("shrink_s"))
        return {};
    return figures;
}

} // namespace bench
