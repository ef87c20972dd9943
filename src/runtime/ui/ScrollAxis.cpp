/*
 * Works as a small state machine driven by advance(): while held it measures the finger's speed,
 * then a throw decays in coast(), and otherwise approach() closes in on a glide target or the
 * nearest end. setPosition() clears all of these states, so grab() and the end of an approach go
 * through it.
 */
#include "runtime/ui/ScrollAxis.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace rt::ui {

namespace {

// The time in which each motion dies down to a third or so.
constexpr double SPEED_MEMORY_SECONDS = 0.04;
constexpr double COAST_SECONDS = 0.4;
constexpr double BOUNCE_SECONDS = 0.025;
constexpr double SPRING_SECONDS = 0.08;

/// Slower than this a coasting motion stops; nearer than this a glide or a spring back ends on its target.
constexpr double REST_SPEED = 20;     // units a second
constexpr double REST_DISTANCE = 0.5; // units
/// A throw leaves the finger no faster than this.
constexpr double TOP_SPEED = 8000; // units a second

// The share of a motion left after this time. Shares multiply, so two short frames decay as much
// as one long one.
double remainder(double seconds, double timeConstant) {
    return std::exp(-seconds / timeConstant);
}

} // namespace

void ScrollAxis::setPosition(double position) {
    mPosition = position;
    mVelocity = mDraggedThisFrame = 0;
    mGlideTarget.reset();
    mHeld = false;
}

void ScrollAxis::setMaximum(double maximum) {
    mMaximum = std::max(0.0, maximum);
    if (mGlideTarget)
        mGlideTarget = std::min(*mGlideTarget, mMaximum);
}

double ScrollAxis::overshoot() const {
    return mPosition - std::clamp(mPosition, 0.0, mMaximum);
}

void ScrollAxis::grab() {
    setPosition(mPosition);
    mHeld = true;
}

// Undoes the stretch, moves by the full distance, then stretches again. With a maximum of 100, a
// position of 110 stands for a finger at 120; dragging 20 more gives 140, shown as 120.
void ScrollAxis::drag(double distance) {
    mDraggedThisFrame += distance;
    mPosition += overshoot() * (1 / ELASTICITY - 1) + distance;
    mPosition -= overshoot() * (1 - ELASTICITY);
}

// Without a hold this changes nothing, so a coasting axis keeps its speed. Past an end the speed
// is dropped, and advance() springs back.
void ScrollAxis::release() {
    if (std::exchange(mHeld, false))
        mVelocity = overshoot() == 0 ? std::clamp(mVelocity, -TOP_SPEED, TOP_SPEED) : 0;
}

void ScrollAxis::glide(double distance) {
    if (mHeld)
        return;
    mVelocity = 0;
    mGlideTarget = std::clamp(mGlideTarget.value_or(mPosition) + distance, 0.0, mMaximum);
}

bool ScrollAxis::isMoving() const {
    return !mHeld && (mVelocity != 0 || mGlideTarget || overshoot() != 0);
}

void ScrollAxis::advance(double seconds) {
    if (seconds <= 0)
        return;
    if (mHeld) {
        const double latest = std::exchange(mDraggedThisFrame, 0) / seconds;
        mVelocity = std::lerp(latest, mVelocity, remainder(seconds, SPEED_MEMORY_SECONDS));
    } else if (mVelocity != 0) {
        coast(seconds);
    } else {
        approach(mGlideTarget.value_or(std::clamp(mPosition, 0.0, mMaximum)), seconds);
    }
}

void ScrollAxis::coast(double seconds) {
    const double timeConstant = overshoot() == 0 ? COAST_SECONDS : BOUNCE_SECONDS;
    const double left = remainder(seconds, timeConstant);
    // The decaying speed summed over the step; left to run out, 1000 units a second would carry
    // the content 400.
    const double free = mPosition + mVelocity * timeConstant * (1 - left);
    mPosition = std::clamp(free, -MAX_BOUNCE, mMaximum + MAX_BOUNCE);
    mVelocity *= left;
    if (mPosition != free || std::abs(mVelocity) < REST_SPEED)
        mVelocity = 0;
}

void ScrollAxis::approach(double target, double seconds) {
    mPosition = std::lerp(target, mPosition, remainder(seconds, SPRING_SECONDS));
    if (std::abs(mPosition - target) < REST_DISTANCE)
        setPosition(target);
}

} // namespace rt::ui
