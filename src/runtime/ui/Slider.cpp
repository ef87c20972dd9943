/*
 * Keeps a value within a range. Dragging and moving the ends of the range both pass through
 * setValue(), which rounds, clamps and dispatches.
 */
#include "runtime/ui/Slider.hpp"

#include <algorithm>
#include <cmath>

namespace rt::ui {

Slider::Slider() : TrackControl(plainSkin({260, 20}, PLAIN_ACCENT, 9), plainSkin({48, 48}, PLAIN_LIGHT, 23)) {}

void Slider::setMinimum(double minimum) {
    change(mMinimum, minimum);
    setValue(mValue);
}

void Slider::setMaximum(double maximum) {
    change(mMaximum, maximum);
    setValue(mValue);
}

void Slider::setValue(double value) {
    const double stepped = mStep > 0 ? std::round(value / mStep) * mStep : value;
    // Clamping comes after rounding, so an end that is no multiple of the step can be reached:
    // with steps of 10 and a maximum of 25, 27 becomes 30 and then 25. Should the minimum exceed
    // the maximum, the minimum wins.
    if (change(mValue, std::max(mMinimum, std::min(stepped, mMaximum))))
        dispatchEventWith(Event::CHANGE);
}

double Slider::ratio() const {
    return mMaximum > mMinimum ? (mValue - mMinimum) / (mMaximum - mMinimum) : 0;
}

void Slider::dragTo(double ratio, bool /*isTap*/) {
    setValue(std::lerp(mMinimum, mMaximum, ratio));
}

} // namespace rt::ui
