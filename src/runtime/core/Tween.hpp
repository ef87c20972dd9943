// Moves numbers from where they are to where they should be, over time. Made by Clock::tween:
//     Clock::get().tween(*ball, 0.4, Transition::EaseOut).delay(0.85).x(120).scale(0.7);
#pragma once

#include "runtime/core/Owner.hpp"

#include <functional>
#include <vector>

namespace rt {

enum class Transition { Linear, EaseOut, EaseOutBack, EaseInOut };

/// The share of the way covered after that share of the time.
[[nodiscard]] double ease(Transition transition, double ratio);

class Tween {
public:
    Tween(const Owner* target, double seconds, Transition transition);

    /// Start values are read when the delay is over, so tweens of one property can be queued one behind another.
    void advance(double seconds);
    [[nodiscard]] bool isOver() const { return !mTarget.alive(); }
    [[nodiscard]] bool moves(const Owner* target) const { return mTarget.holds(target); }
    void cancel() { mTarget = {}; }

private:
    template <class>
    friend class TweenOf;

    struct Track {
        std::function<double()> read;
        std::function<void(double)> write;
        double to = 0;
        double from = 0;
    };

    Tie mTarget;
    double mDuration;
    Transition mTransition;
    double mElapsed = 0;
    bool mStarted = false;
    std::vector<Track> mTracks;
    std::function<void()> mOnUpdate;
    std::function<void()> mOnComplete;
};

/// Describes a tween that has just been made. Not to be kept.
template <class T>
class TweenOf {
public:
    TweenOf(Tween& tween, T& target) : mTween(tween), mTarget(&target) {}

    TweenOf& delay(double seconds) {
        mTween.mElapsed = -seconds;
        return *this;
    }

    TweenOf& x(double to) { return property(&T::x, &T::setX, to); }
    TweenOf& y(double to) { return property(&T::y, &T::setY, to); }
    TweenOf& alpha(double to) { return property(&T::alpha, &T::setAlpha, to); }
    TweenOf& rotation(double to) { return property(&T::rotation, &T::setRotation, to); }
    TweenOf& scale(double to) {
        return property(&T::scaleX, &T::setScaleX, to).property(&T::scaleY, &T::setScaleY, to);
    }

    template <class Getter, class Setter>
    TweenOf& property(Getter get, Setter set, double to) {
        mTween.mTracks.push_back({[target = mTarget, get] { return (target->*get)(); },
                                  [target = mTarget, set](double value) { (target->*set)(value); }, to});
        return *this;
    }

    TweenOf& field(double T::*member, double to) {
        mTween.mTracks.push_back({[target = mTarget, member] { return target->*member; },
                                  [target = mTarget, member](double value) { target->*member = value; }, to});
        return *this;
    }

    template <class Self, class Call>
    TweenOf& onUpdate(Self* owner, Call call) {
        mTween.mOnUpdate = tied(owner, std::move(call));
        return *this;
    }

    template <class Self, class Call>
    TweenOf& onComplete(Self* owner, Call call) {
        mTween.mOnComplete = tied(owner, std::move(call));
        return *this;
    }

private:
    Tween& mTween;
    T* mTarget;
};

} // namespace rt
