// An on/off switch, flipped by a tap or by dragging its thumb past the middle. The thumb stands at the right when it is
// on, and the label of the state shows beside it. It dispatches Event::CHANGE when it is switched.
#pragma once

#include "runtime/ui/TrackControl.hpp"

namespace rt::ui {

class ToggleSwitch : public TrackControl {
public:
    ToggleSwitch();

    [[nodiscard]] bool isSelected() const { return mSelected; }
    void setSelected(bool selected);

    void setLabels(std::string on, std::string off, const LabelStyle& style);

protected:
    void draw() override;
    [[nodiscard]] double ratio() const override { return mRatio; }
    void dragTo(double ratio, bool isTap) override;
    void letGo(bool wasTap) override;

private:
    void setRatio(double ratio) { change(mRatio, ratio); }
    void layoutLabel(Label& label, double left, double opacity);

    std::shared_ptr<Label> mOnLabel;
    std::shared_ptr<Label> mOffLabel;
    bool mSelected = false;
    double mRatio = 0;
};

} // namespace rt::ui
