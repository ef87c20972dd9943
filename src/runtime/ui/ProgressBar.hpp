// A bar whose fill grows with a value: rightwards, or upwards. It is as large as its background, or without one as its
// fill's texture.
#pragma once

#include "runtime/ui/Control.hpp"
#include "runtime/ui/Skin.hpp"

namespace rt::ui {

class ProgressBar : public Control {
public:
    void setBackgroundSkin(Skin skin);
    /// The fill is `startLength` long at the minimum, and as long as the bar at the maximum.
    void setFillSkin(Skin skin, double startLength);
    [[nodiscard]] const Skin& fillSkin() const { return mFill; }
    void setDirection(Direction direction) { change(mDirection, direction); }

    [[nodiscard]] double minimum() const { return mMinimum; }
    [[nodiscard]] double maximum() const { return mMaximum; }
    /// Held within the range when read, so the three can be set in any order.
    [[nodiscard]] double value() const;
    void setMinimum(double minimum) { change(mMinimum, minimum); }
    void setMaximum(double maximum) { change(mMaximum, maximum); }
    void setValue(double value) { change(mValue, value); }

protected:
    void draw() override;

private:
    Skin mBackground;
    Skin mFill;
    Point mBackgroundSize;
    Point mFillSize;
    double mStartLength = 0;
    Direction mDirection = Direction::Horizontal;
    double mMinimum = 0;
    double mMaximum = 1;
    double mValue = 0;
};

} // namespace rt::ui
