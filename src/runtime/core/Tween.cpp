/*
 * Each advance adds to the elapsed time, turns it into an eased share and writes every track
 * through its setter. The tie to the target doubles as the running state: dropping it ends the
 * tween.
 */
#include "runtime/core/Tween.hpp"

#include "runtime/core/Clock.hpp"

namespace rt {

double ease(Transition transition, double ratio) {
    constexpr double OVERSHOOT = 1.70158; // passes the end by a tenth of the way
    // Runs from -1 to 0, so EaseOut at half time gives 1 - 0.125 = 0.875.
    const double left = ratio - 1;
    switch (transition) {
    case Transition::Linear:
        break;
    case Transition::EaseOut:
        return 1 + left * left * left;
    case Transition::EaseOutBack:
        return 1 + left * left * ((OVERSHOOT + 1) * left + OVERSHOOT);
    case Transition::EaseInOut:
        return ratio < 0.5 ? 4 * ratio * ratio * ratio : 1 + 4 * left * left * left;
    }
    return ratio;
}

Tween::Tween(const Owner* target, double seconds, Transition transition)
    : mTarget(target), mDuration(seconds), mTransition(transition) {}

void Tween::advance(double seconds) {
    mElapsed += seconds;
    // A delay is stored as negative elapsed time.
    if (mElapsed < 0)
        return;

    mTarget.run([this] {
        const bool arrived = mElapsed >= mDuration - Clock::TOLERANCE_SECONDS;
        const double share = arrived ? 1 : ease(mTransition, mElapsed / mDuration);
        for (Track& track : mTracks) {
            if (!mStarted)
                track.from = track.read();
            // Arrival writes the exact end value, free of rounding.
            track.write(arrived ? track.to : track.from + (track.to - track.from) * share);
        }
        mStarted = true;

        if (mOnUpdate)
            mOnUpdate();
        // The update callback may have cancelled the tween, which then must not complete.
        if (arrived && !isOver()) {
            // Cancelled first, so the tween already counts as over inside the callback.
            cancel();
            if (mOnComplete)
                mOnComplete();
        }
    });
}

} // namespace rt
