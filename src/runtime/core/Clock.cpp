/*
 * Drives timers, tweens and animated objects from a single time value that grows only in advance.
 * Callbacks may add, cancel or remove while a frame runs, so removing a tween or an animated
 * object leaves its entry in the vector, and advance erases the dead entries once its loops are
 * done. Timers live in a map and leave it at once.
 */
#include "runtime/core/Clock.hpp"

#include "runtime/core/Immortal.hpp"

#include <algorithm>

namespace rt {

Clock& Clock::get() {
    static Immortal<Clock> clock;
    return *clock;
}

void Clock::advance(double seconds) {
    mNow += seconds;
    // Counted before the timers run, so that what their callbacks add waits for the next frame.
    const std::size_t tweens = mTweens.size();
    const std::size_t animated = mAnimated.size();

    runDueTimers();

    // Removal only marks an entry, so positions hold while callbacks add and remove.
    for (std::size_t i = 0; i < tweens; ++i)
        mTweens[i]->advance(seconds);
    for (std::size_t i = 0; i < animated; ++i) {
        // A copy, because a callback that adds an object may reallocate the vector.
        const Animated entry = mAnimated[i];
        entry.owner.run([&] { entry.object->advanceTime(seconds); });
    }

    std::erase_if(mTweens, [](const auto& tween) { return tween->isOver(); });
    std::erase_if(mAnimated, [](const Animated& entry) { return !entry.owner.alive(); });
}

void Clock::runDueTimers() {
    // Collected before any call, so a timer that a callback schedules with no delay waits for the
    // next frame. Sorting the pairs runs timers by due time, and those due together in the order
    // they were made.
    std::vector<std::pair<double, TimerId>> due;
    for (const auto& [id, timer] : mTimers)
        if (timer.due <= mNow + TOLERANCE_SECONDS)
            due.emplace_back(timer.due, id);
    std::ranges::sort(due);

    for (const auto& [time, id] : due)
        if (const auto timer = mTimers.extract(id))
            timer.mapped().call();
}

void Clock::add(const Owner* owner, Animatable* object) {
    if (!contains(owner))
        mAnimated.push_back({Tie(owner), object});
}

void Clock::remove(const Owner* object) {
    for (Animated& entry : mAnimated)
        if (entry.owner.holds(object))
            entry.owner = {};
}

bool Clock::contains(const Owner* object) const {
    return std::ranges::any_of(mAnimated, [&](const Animated& entry) { return entry.owner.holds(object); });
}

TimerId Clock::schedule(double seconds, const Owner* owner, std::function<void()> call) {
    // Counting starts at 1, so an id differs from TimerId::None, which is 0.
    const TimerId id{++mTimersMade};
    mTimers.emplace(id, Timer{Tie(owner), mNow + seconds, std::move(call)});
    return id;
}

void Clock::cancel(TimerId timer) {
    // Extracted first: what the callback holds may cancel other timers as it is destroyed.
    const auto cancelled = mTimers.extract(timer);
}

void Clock::cancelTimers(const Owner* owner) {
    // Ids are gathered first, as cancelling changes the map being walked.
    std::vector<TimerId> owned;
    for (const auto& [id, timer] : mTimers)
        if (timer.owner.holds(owner))
            owned.push_back(id);
    for (const TimerId id : owned)
        cancel(id);
}

void Clock::removeTweens(const Owner* target) {
    for (const auto& tween : mTweens)
        if (tween->moves(target))
            tween->cancel();
}

} // namespace rt
