/*
 * Drives a Clock by hand, so that timers, added objects and tweens see exactly the time steps a
 * test chooses. Callbacks write into local variables, which are compared after an advance. Timers
 * are cancelled by id or by owner and tweens are removed by target, and the tests check that
 * nothing else is lost with them.
 */
#include "runtime/core/Clock.hpp"

#include "runtime/display/Quad.hpp"

#include <gmock/gmock.h>

namespace rt {
namespace {

using testing::ElementsAre;

TEST(Clock, FiresTimersOnceInTheOrderOfTheirTimes) {
    Clock clock;
    Owner owner;
    std::vector<int> fired;
    clock.after(0.3, &owner, [&] { fired.push_back(3); });
    const TimerId cancelled = clock.after(0.2, &owner, [&] { fired.push_back(2); });
    clock.after(0.1, &owner, [&] {
        // Runs inside advance(1), in which the timer at 0.2 is due as well, so the cancelling must
        // work at once. The timer with no delay that is added here waits for the next advance.
        fired.push_back(1);
        clock.cancel(cancelled);
        clock.after(0, &owner, [&] { fired.push_back(4); });
    });

    clock.advance(0.05);
    EXPECT_THAT(fired, ElementsAre());
    clock.advance(1);
    EXPECT_THAT(fired, ElementsAre(1, 3));
    clock.advance(1);
    EXPECT_THAT(fired, ElementsAre(1, 3, 4));
}

TEST(Clock, CancelsOnlyThatOwnersTimers) {
    Clock clock;
    Owner first;
    Owner second;
    std::string fired;
    clock.after(1, &first, [&] { fired += "first"; });
    clock.after(1, &second, [&] { fired += "second"; });
    clock.cancelTimers(&first);
    // Sixty rounded steps need not add up to exactly 1, yet the timer must have fired by the last.
    for (int frame = 0; frame < 60; ++frame)
        clock.advance(1.0 / 60);
    EXPECT_EQ(fired, "second");
}

TEST(Clock, TicksAnObjectOnceHoweverOftenItWasAdded) {
    struct Counter : Owner, Animatable {
        double total = 0;
        void advanceTime(double seconds) override { total += seconds; }
    } counter;
    Clock clock;
    clock.add(&counter);
    clock.add(&counter);
    clock.advance(1);
    clock.remove(&counter);
    clock.advance(2);
    clock.add(&counter);
    clock.advance(4);
    // 1 + 4: the second add changes nothing, and one remove is enough to miss the 2 seconds.
    EXPECT_EQ(counter.total, 5);
}

TEST(Tween, StartsFromWhereTheTargetIsWhenItsDelayEnds) {
    Clock clock;
    Quad ball(1, 1);
    int completions = 0;
    clock.tween(ball, 1).x(100);
    clock.tween(ball, 1).delay(1).x(300).onComplete(&ball, [&] { ++completions; });

    std::vector<double> positions;
    for (int step = 0; step < 5; ++step) {
        clock.advance(0.5);
        positions.push_back(ball.x());
    }
    // The second tween starts at 100, where the first one ended, so half a second later it is at
    // 200. Had it noted x when it was made, it would be at 150.
    EXPECT_THAT(positions, ElementsAre(50, 100, 200, 300, 300));
    EXPECT_EQ(completions, 1);
}

TEST(Tween, RemovedByTargetStaysWhereItIsAndNeverCompletes) {
    Clock clock;
    Quad ball(1, 1);
    Quad other(1, 1);
    clock.tween(ball, 1).y(100).onComplete(&ball, [] { FAIL(); });
    clock.tween(other, 1).y(100);
    clock.advance(0.25);
    clock.removeTweens(&ball);
    clock.advance(1);
    // A quarter of the way to 100.
    EXPECT_EQ(ball.y(), 25);
    EXPECT_EQ(other.y(), 100);
}

TEST(Tween, TransitionsHaveTheirShapes) {
    for (const auto transition : {Transition::EaseOut, Transition::EaseOutBack, Transition::EaseInOut}) {
        EXPECT_NEAR(ease(transition, 0), 0, 1e-9);
        EXPECT_NEAR(ease(transition, 1), 1, 1e-9);
    }
    EXPECT_GT(ease(Transition::EaseOut, 0.25), 0.5);
    // This one overshoots: the value passes its end and comes back to it.
    EXPECT_GT(ease(Transition::EaseOutBack, 0.6), 1.05);
    EXPECT_LT(ease(Transition::EaseInOut, 0.25), 0.15);
    EXPECT_GT(ease(Transition::EaseInOut, 0.75), 0.85);
}

} // namespace
} // namespace rt
