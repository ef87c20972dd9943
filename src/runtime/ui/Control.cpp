/*
 * Gathers changes into one layout pass. The first invalidate() queues validate() with the stage,
 * and later ones return early until draw() has run. Without a current stage nothing is queued, and
 * the control stays invalid until validate() is called directly.
 */
#include "runtime/ui/Control.hpp"

#include "runtime/display/Stage.hpp"

#include <algorithm>

namespace rt::ui {

Control::Control() {
    invalidate();
}

void Control::invalidate() {
    if (mInvalid)
        return;
    mInvalid = true;
    if (Stage* stage = Stage::current())
        stage->beforeNextFrame(this, [this] { validate(); });
}

void Control::validate() {
    if (!mInvalid || mDrawing)
        return;
    // A RESIZE listener may let go of the last reference to this control.
    const auto kept = keepAlive();
    mDrawing = true;
    draw();
    mDrawing = false;
    // Cleared only after draw(), so that changes made while drawing do not queue another pass.
    mInvalid = false;

    if (std::exchange(mReportedSize, size()) != size())
        dispatchEventWith(Event::RESIZE);
}

Point Control::size() const {
    // The maximum beats the minimum: 100 at least and 80 at most gives 80. An explicit size beats
    // both.
    const Point fitted = larger(mMinSize, mMeasured);
    return {mExplicitWidth.value_or(std::min(fitted.x, mMaxSize.x)),
            mExplicitHeight.value_or(std::min(fitted.y, mMaxSize.y))};
}

void Control::setWidth(double width) {
    change(mExplicitWidth, std::optional(std::max(0.0, width)));
}

void Control::setHeight(double height) {
    change(mExplicitHeight, std::optional(std::max(0.0, height)));
}

void Control::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

void Control::setMinSize(Point size) {
    change(mMinSize, size);
}

void Control::setMaxSize(Point size) {
    change(mMaxSize, larger(size, {}));
}

void Control::setPadding(const Padding& padding) {
    mPadding = padding;
    invalidate();
}

DisplayObject* Control::hitTest(Point point) {
    if (DisplayObject* child = Sprite::hitTest(point))
        return child;
    return box().contains(point) ? this : nullptr;
}

void Control::replaceBackmost(std::shared_ptr<Quad>& slot, std::shared_ptr<Quad> next) {
    removeChild(slot.get());
    slot = std::move(next);
    if (slot)
        addChildAt(slot, 0);
    invalidate();
}

} // namespace rt::ui
