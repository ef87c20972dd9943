// The game's one clock. Frames, timers, delayed calls and tweens all run on it, and it moves only when advanced:
// by the main loop in play, by hand in tests.
#pragma once

#include "runtime/core/Owner.hpp"
#include "runtime/core/Tween.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace rt {

/// Something that moves a little every frame while it is on the clock.
class Animatable {
public:
    virtual void advanceTime(double seconds) = 0;

protected:
    ~Animatable() = default;
};

enum class TimerId : std::uint64_t { None };

class Clock {
public:
    /// Sums of frame times miss their exact value by less than this.
    static constexpr double TOLERANCE_SECONDS = 1e-9;

    [[nodiscard]] static Clock& get();

    /// One frame: timers that are due, then tweens, then the animated objects. What is added on the way starts with
    /// the next frame; what is removed on the way does not run.
    void advance(double seconds);
    /// Seconds since the clock started.
    [[nodiscard]] double now() const { return mNow; }

    /// The object is an Owner and an Animatable. Adding twice changes nothing; it leaves when it is destroyed.
    template <class T>
    void add(T* object) {
        add(object, object);
    }
    void remove(const Owner* object);
    [[nodiscard]] bool contains(const Owner* object) const;

    /// Calls a function, or a method of the owner, once.
    template <class T, class Call>
    TimerId after(double seconds, T* owner, Call call) {
        return schedule(seconds, owner, tied(owner, std::move(call)));
    }
    void cancel(TimerId timer);
    void cancelTimers(const Owner* owner);

    template <class T>
    TweenOf<T> tween(T& target, double seconds, Transition transition = Transition::Linear) {
        return {*mTweens.emplace_back(std::make_shared<Tween>(&target, seconds, transition)), target};
    }
    void removeTweens(const Owner* target);

private:
    struct Animated {
        Tie owner;
        Animatable* object;
    };
    struct Timer {
        Tie owner;
        double due;
        std::function<void()> call;
    };

    void add(const Owner* owner, Animatable* object);
    TimerId schedule(double seconds, const Owner* owner, std::function<void()> call);
    void runDueTimers();

    double mNow = 0;
    std::uint64_t mTimersMade = 0;
    std::vector<Animated> mAnimated;
    std::map<TimerId, Timer> mTimers;
    std::vector<std::shared_ptr<Tween>> mTweens;
};

} // namespace rt
