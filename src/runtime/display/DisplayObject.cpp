/*
 * Derives pivot and scale from the object's local bounds, and answers questions about its place in
 * the tree by recursing through the parents up to the root.
 */
#include "runtime/display/DisplayObject.hpp"

#include "runtime/core/Text.hpp"
#include "runtime/display/Stage.hpp"

#include <algorithm>

namespace rt {

void DisplayObject::centrePivot() {
    const Rect own = localBounds();
    // Truncated before the integer halving: a width of 25.9 gives 12.
    const int halfWidth = truncateToInt(own.width) / 2;
    const int halfHeight = truncateToInt(own.height) / 2;
    setPivot(halfWidth, halfHeight);
}

void DisplayObject::setAlpha(double alpha) {
    // NaN fails the comparison and becomes 0.
    mAlpha = alpha > 0 ? std::min(alpha, 1.0) : 0;
}

void DisplayObject::setWidth(double width) {
    // Measured without the current scale, so repeated calls do not add up. An empty object keeps
    // its scale.
    if (const double own = localBounds().width; own > 0)
        mScale.x = width / own;
}

void DisplayObject::setHeight(double height) {
    if (const double own = localBounds().height; own > 0)
        mScale.y = height / own;
}

Matrix DisplayObject::globalTransform() const {
    // The object's own transform applies first, its ancestors' after it.
    return mDisplayParent ? mDisplayParent->globalTransform() * transform() : transform();
}

Point DisplayObject::globalToLocal(Point point) const {
    const auto inverse = globalTransform().inverse();
    // A transform without an inverse, as with a scale of 0, gives the origin.
    return inverse ? inverse->apply(point) : Point{};
}

Stage* DisplayObject::stage() const {
    // Null when the root is not a Stage.
    return mDisplayParent ? mDisplayParent->stage() : dynamic_cast<Stage*>(const_cast<DisplayObject*>(this));
}

bool DisplayObject::isShowing() const {
    return mVisible && (mDisplayParent ? mDisplayParent->isShowing() : stage() != nullptr);
}

void DisplayObject::removeFromParent() {
    if (mDisplayParent)
        mDisplayParent->removeChild(this);
}

DisplayObject* DisplayObject::hitTest(Point point) {
    return localBounds().contains(point) ? this : nullptr;
}

EventDispatcher* DisplayObject::eventParent() const {
    return mDisplayParent;
}

} // namespace rt
