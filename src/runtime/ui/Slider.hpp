// Picks a value from a range, in steps. The thumb follows a finger, and jumps to a touch on the track. It dispatches
// Event::CHANGE for every new value.
#pragma once

#include "runtime/ui/TrackControl.hpp"

namespace rt::ui {

class Slider : public TrackControl {
public:
    Slider();

    [[nodiscard]] double minimum() const { return mMinimum; }
    [[nodiscard]] double maximum() const { return mMaximum; }
    [[nodiscard]] double value() const { return mValue; }
    void setMinimum(double minimum);
    void setMaximum(double maximum);
    /// Rounded to a step, and held within the range.
    void setValue(double value);
    /// 0 for any value.
    void setStep(double step) { mStep = step; }

protected:
    [[nodiscard]] double ratio() const override;
    void dragTo(double ratio, bool isTap) override;

private:
    double mMinimum = 0;
    double mMaximum = 1;
    double mValue = 0;
    double mStep = 0;
};

} // namespace rt::ui
