/*
 * Keeps the state and the thumb's place apart: mSelected changes at once, while mRatio slides
 * after it or follows the finger. TrackControl calls dragTo() during a touch and letGo() at its
 * end, which settles the state through setSelected(). draw() derives the labels from mRatio, so
 * they fade as the thumb moves.
 */
#include "runtime/ui/ToggleSwitch.hpp"

#include "runtime/core/Clock.hpp"

namespace rt::ui {

namespace {

constexpr double SLIDE_SECONDS = 0.15;
constexpr double LABEL_MARGIN = 6;

} // namespace

ToggleSwitch::ToggleSwitch()
    : TrackControl(plainSkin({128, 56}, PLAIN_ACCENT, 27), plainSkin({56, 56}, PLAIN_LIGHT, 27)),
      mOnLabel(makeChild<Label>()), mOffLabel(makeChild<Label>()) {
    // The labels were added after the thumb; adding it again brings it in front of them.
    addChild(share(&thumb()));
}

// Slides even if the state stays the same: a thumb dragged from 0 to 0.4 and let go has to return
// to 0. A slide still under way is removed first, or both would move the thumb.
void ToggleSwitch::setSelected(bool selected) {
    const double rest = selected ? 1 : 0;
    Clock::get().removeTweens(this);
    if (isShowing())
        Clock::get()
            .tween(*this, SLIDE_SECONDS, Transition::EaseOut)
            .property(&ToggleSwitch::ratio, &ToggleSwitch::setRatio, rest);
    else
        setRatio(rest);
    if (change(mSelected, selected))
        dispatchEventWith(Event::CHANGE);
}

void ToggleSwitch::setLabels(std::string on, std::string off, const LabelStyle& style) {
    mOnLabel->setText(std::move(on));
    mOffLabel->setText(std::move(off));
    mOnLabel->setStyle(style);
    mOffLabel->setStyle(style);
    invalidate();
}

void ToggleSwitch::dragTo(double ratio, bool isTap) {
    if (isTap)
        return;
    Clock::get().removeTweens(this);
    setRatio(ratio);
}

void ToggleSwitch::letGo(bool wasTap) {
    setSelected(wasTap ? !mSelected : mRatio > 0.5);
}

void ToggleSwitch::draw() {
    TrackControl::draw();
    // At a ratio of 0.75 the on label has an opacity of 0.5 and the off label -0.5, which hides
    // it. In the middle both are hidden.
    layoutLabel(*mOnLabel, padding().left, 2 * mRatio - 1);
    layoutLabel(*mOffLabel, padding().left + thumb().size().x, 1 - 2 * mRatio);
}

void ToggleSwitch::layoutLabel(Label& label, double left, double opacity) {
    const Point room{size().x - padding().total().x - thumb().size().x, size().y};
    label.setMaxSize(room - Point{2 * LABEL_MARGIN, 0});
    label.validate();
    label.setPosition(Point{left, 0} + (room - label.size()) * 0.5);
    label.setAlpha(opacity);
    label.setVisible(opacity > 0);
}

} // namespace rt::ui
