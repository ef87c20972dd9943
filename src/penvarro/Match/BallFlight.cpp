/*
 * Turns a resolved kick into tweens for the ball and its shadow. The kick's outcome picks one of
 * three flights: a strike that goes wide, or a strike followed by a drop into the net or off the
 * keeper. All tweens are queued at once with delays, so their start times must agree with each
 * other.
 */
#include "penvarro/Match/BallFlight.hpp"

#include "runtime/core/Clock.hpp"
#include "runtime/display/Sprite.hpp"
#include "shootout/Power.hpp"

#include <algorithm>

namespace penvarro {

using rt::Transition;

namespace {

constexpr double FLIGHT_SECONDS = 0.4;
constexpr double WIDE_FLIGHT_SECONDS = 0.5;
constexpr double DROP_SECONDS = 0.2;
constexpr double REBOUND_SHADOW_LAG_SECONDS = 0.08;

// Places from the middle of the goal line; y grows toward the kicker.
constexpr double WIDE_X = 300;
constexpr double BEHIND_LINE_Y = -70;
constexpr double SHADOW_IN_GOAL_Y = -30;
constexpr double HIGHEST_SAVE_Y = -100;
constexpr double REBOUND_Y = 30;

// The ball shrinks with its distance.
constexpr double WIDE_SCALE = 0.5;
constexpr double IN_NET_SCALE = 0.675;
constexpr double ON_LINE_SCALE = 0.7;
constexpr double REBOUND_SCALE = 0.75;

/// A shot is picked from the middle of the goal's mouth.
rt::Point targetOf(shootout::Shot shot) {
    constexpr double HALF_WIDTH = shootout::GOAL_WIDTH_UNITS / 2.0;
    constexpr double HALF_HEIGHT = shootout::GOAL_HEIGHT_UNITS / 2.0;
    // Taking off half the height moves the origin from the mouth's middle to the goal line. A shot
    // with y 0 lands at -HALF_HEIGHT, and the lowest possible shot at 0.
    return {std::clamp<double>(shot.x, -HALF_WIDTH, HALF_WIDTH),
            std::clamp<double>(shot.y, -HALF_HEIGHT, HALF_HEIGHT) - HALF_HEIGHT};
}

void sendToBack(rt::DisplayObject& object) {
    if (rt::Sprite* parent = object.parent())
        parent->addChildAt(rt::share(&object), 0);
}

struct Flight {
    rt::DisplayObject& ball;
    rt::DisplayObject& shadow;
    double start;

    /// The ball's height overshoots and comes back, which draws the arc. Returns the tween of that height.
    rt::TweenOf<rt::DisplayObject> strike(rt::Point to, double scale, double shadowY, double seconds) const {
        // Height has tweens of its own because its easing differs from that of x and scale.
        rt::Clock& clock = rt::Clock::get();
        for (rt::DisplayObject* object : {&ball, &shadow})
            clock.tween(*object, seconds, Transition::EaseOut).delay(start).x(to.x).scale(scale);
        clock.tween(shadow, seconds).delay(start).y(shadowY);
        return clock.tween(ball, seconds, Transition::EaseOutBack).delay(start).y(to.y);
    }

    // Starts when a strike of FLIGHT_SECONDS ends. With a start of 0.85 the ball drops from 1.25
    // to 1.45, and on a rebound the shadow follows from 1.33 to 1.53.
    void drop(double y, double scale, double shadowLag) const {
        rt::Clock& clock = rt::Clock::get();
        const double arrival = start + FLIGHT_SECONDS;
        clock.tween(ball, DROP_SECONDS).delay(arrival).y(y).scale(scale);
        clock.tween(shadow, DROP_SECONDS).delay(arrival).scale(scale);
        clock.tween(shadow, DROP_SECONDS).delay(arrival + shadowLag).y(y);
    }
};

} // namespace

void flyBall(rt::DisplayObject& ball, rt::DisplayObject& shadow, const shootout::Kick& kick, double delaySeconds) {
    const Flight flight{ball, shadow, delaySeconds};
    const rt::Point target = targetOf(kick.shot);

    // Tested before the goal flag, so a missed shot flies wide whatever that flag says. It keeps
    // only its side: x of -1 goes to -300, and 0 or more to 300.
    if (kick.power == shootout::MISSED_POWER) {
        flight.strike({target.x < 0 ? -WIDE_X : WIDE_X, BEHIND_LINE_Y}, WIDE_SCALE, BEHIND_LINE_Y, WIDE_FLIGHT_SECONDS);
    } else if (kick.goal) {
        // The ball goes to the back first and the shadow second, which leaves the shadow beneath
        // the ball and both behind the keeper. The references must stay valid until the strike
        // ends.
        flight.strike(target, ON_LINE_SCALE, SHADOW_IN_GOAL_Y, FLIGHT_SECONDS).onComplete(&shadow, [&ball, &shadow] {
            sendToBack(ball); // past the keeper
            sendToBack(shadow);
        });
        flight.drop(BEHIND_LINE_Y, IN_NET_SCALE, 0);
    } else {
        // Keeps the ball within the keeper's reach: a target at -140 is drawn at -100, one at -40
        // stays.
        flight.strike({target.x, std::max(target.y, HIGHEST_SAVE_Y)}, ON_LINE_SCALE, SHADOW_IN_GOAL_Y, FLIGHT_SECONDS);
        flight.drop(REBOUND_Y, REBOUND_SCALE, REBOUND_SHADOW_LAG_SECONDS);
    }
}

} // namespace penvarro
