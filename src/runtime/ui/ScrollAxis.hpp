// The feel of scrolling along one axis: it follows a finger, stretches past its ends, coasts and springs back.
// Positions run from 0 to maximum(), and are negative while pulled past the start.
#pragma once

#include <optional>

namespace rt::ui {

class ScrollAxis {
public:
    /// Past an end the content follows the finger by this share.
    static constexpr double ELASTICITY = 0.5;
    /// However hard it is thrown, the content bounces no further than this past an end.
    static constexpr double MAX_BOUNCE = 60; // units

    [[nodiscard]] double position() const { return mPosition; }
    /// Jumps there, and ends any drag or motion.
    void setPosition(double position);
    [[nodiscard]] double maximum() const { return mMaximum; }
    void setMaximum(double maximum);

    void grab();
    /// Moves the content with the finger, whose speed is measured over the latest of these moves.
    void drag(double distance);
    void release();
    /// Glides by that distance, but not past an end.
    void glide(double distance);

    [[nodiscard]] bool isHeld() const { return mHeld; }
    [[nodiscard]] double velocity() const { return mVelocity; }
    /// The position will still change by itself.
    [[nodiscard]] bool isMoving() const;
    void advance(double seconds);

private:
    [[nodiscard]] double overshoot() const;
    void coast(double seconds);
    void approach(double target, double seconds);

    double mPosition = 0;
    double mMaximum = 0;
    double mVelocity = 0; // units a second
    double mDraggedThisFrame = 0;
    std::optional<double> mGlideTarget;
    bool mHeld = false;
};

} // namespace rt::ui
