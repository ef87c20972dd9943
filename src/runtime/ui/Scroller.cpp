/*
 * Turns touches and wheel notches into motion of two axes, one lane per direction, and shows it by
 * shifting the content inside a clipped viewport. Input handlers change the axes and call wake(),
 * which registers with the clock; advanceTime() moves the axes and invalidates, and draw() lays
 * out the content, sets the maxima and places everything. A touch starts as a pending drag, which
 * leaves the axes free, and may become a captured one, which holds them until endDrag().
 */
#include "runtime/ui/Scroller.hpp"

#include "runtime/display/Stage.hpp"

#include <algorithm>
#include <cmath>

namespace rt::ui {

namespace {

/// A touch on content that moves faster than this stops it, and is no tap.
constexpr double CATCH_SPEED = 150; // units a second
constexpr double BAR_FADE_SECONDS = 0.3;

} // namespace

bool Scroller::Lane::canScroll() const {
    return policy == ScrollPolicy::On || (policy == ScrollPolicy::Auto && axis.maximum() > 0);
}

Scroller::Scroller() : mViewport(makeChild<Sprite>()), mContent(mViewport->makeChild<Sprite>()) {
    addEventListener(TouchEvent::TOUCH, this, &Scroller::onTouch);
    addEventListener(WheelEvent::WHEEL, this, &Scroller::onWheel);
    addEventListener(Event::ADDED_TO_STAGE, this, &Scroller::invalidate);
    addEventListener(Event::REMOVED_FROM_STAGE, this, &Scroller::endDrag);
}

bool Scroller::isScrolling() const {
    return std::ranges::any_of(mLanes, [](const Lane& each) { return each.axis.isHeld() || each.axis.isMoving(); });
}

void Scroller::setScrollPolicy(Direction direction, ScrollPolicy policy) {
    change(lane(direction).policy, policy);
}

void Scroller::setScrollBar(Direction direction, std::shared_ptr<ScrollBar> bar) {
    removeChild(scrollBar(direction));
    addChild(bar);
    change(lane(direction).bar, std::move(bar));
}

void Scroller::setScrollBarDisplayMode(ScrollBarDisplayMode mode) {
    change(mBarMode, mode);
}

void Scroller::setBackgroundSkin(Skin skin) {
    replaceBackmost(mBackground, std::move(skin));
}

void Scroller::scrollTo(Direction direction, double position) {
    // Releasing may leave a throw on this axis, so the position is set afterwards, which clears
    // it. The other axis may coast on.
    endDrag();
    lane(direction).axis.setPosition(position);
    invalidate();
}

void Scroller::draw() {
    const Point contentSize = layoutContent();
    // Comes first because the maxima and the bars below read the size.
    setSizeInternal(contentSize + padding().total());

    for (Lane& each : mLanes) {
        // Content that fits gives a negative difference or none, and setMaximum() turns that into
        // 0.
        each.axis.setMaximum(each.policy == ScrollPolicy::Off ? 0 : along(each.direction, contentSize - viewSize()));
        if (each.bar) {
            each.bar->follow(each.axis, size());
            each.bar->setAlpha(mBarMode == ScrollBarDisplayMode::Fixed ? 1 : mBarAlpha);
        }
    }
    if (mBackground)
        mBackground->resize(size().x, size().y);
    mViewport->setClipRect(box());
    mContent->setPosition(padding().corner() - Point{horizontalScrollPosition(), verticalScrollPosition()});
    // A maximum that shrank can leave the position past the end; waking here lets it spring back.
    if (isScrolling())
        wake();
}

void Scroller::wake() {
    Clock::get().add(this);
    invalidate();
}

void Scroller::advanceTime(double seconds) {
    for (Lane& each : mLanes)
        each.axis.advance(seconds);
    // The alpha stays at 1 while anything moves and then falls, so the clock is needed for 0.3
    // seconds after the motion ends.
    mBarAlpha = isScrolling() ? 1 : std::max(0.0, mBarAlpha - seconds / BAR_FADE_SECONDS);
    if (mBarAlpha == 0)
        Clock::get().remove(this);
    invalidate();

    const Point position{horizontalScrollPosition(), verticalScrollPosition()};
    if (std::exchange(mReportedPosition, position) != position)
        dispatchEventWith(Event::SCROLL);
}

void Scroller::onTouch(TouchEvent& event) {
    if (event.phase() == TouchPhase::Began) {
        // A second finger may take over a pending drag but not a captured one.
        if (!isEnabled() || (mDrag && mDrag->isCaptured && mDrag->touchId != event.touch().id))
            return;
        const bool isFast =
            std::ranges::any_of(mLanes, [](const Lane& each) { return std::abs(each.axis.velocity()) > CATCH_SPEED; });
        endDrag();
        mDrag = Drag{event.touch().id, event.location(*this)};
        if (isFast)
            capture();
    } else if (mDrag && mDrag->touchId == event.touch().id) {
        if (event.phase() != TouchPhase::Moved) {
            endDrag();
            return;
        }
        moveDrag(event.location(*this));
        if (mDrag && mDrag->isCaptured)
            event.stopPropagation();
    }
}

// A finger that goes from 100 to 130 in its first move has its start shifted to 112, so the
// content moves by 18. drag() gets the old place less the new, because the content follows the
// finger while the scroll position runs the other way.
void Scroller::moveDrag(Point location) {
    if (!mDrag->isCaptured) {
        const Point moved = location - mDrag->last;
        const auto isDragged = [&](const Lane& each) {
            return each.canScroll() && std::abs(along(each.direction, moved)) > DRAG_THRESHOLD;
        };
        if (std::ranges::none_of(mLanes, isDragged))
            return;
        // The content starts from where the threshold was crossed, so that it does not jump.
        mDrag->last = mDrag->last + Point{std::clamp(moved.x, -DRAG_THRESHOLD, DRAG_THRESHOLD),
                                          std::clamp(moved.y, -DRAG_THRESHOLD, DRAG_THRESHOLD)};
        capture();
    }
    for (Lane& each : mLanes)
        if (each.axis.isHeld())
            each.axis.drag(along(each.direction, mDrag->last - location));
    mDrag->last = location;
    invalidate();
}

void Scroller::capture() {
    // A copy, written back after captureTouch(), so that the drag stands even if that call ends or
    // alters it.
    const Drag drag{mDrag->touchId, mDrag->last, true};
    if (Stage* root = stage())
        root->captureTouch(drag.touchId, *this);
    mDrag = drag;
    for (Lane& each : mLanes)
        if (each.canScroll())
            each.axis.grab();
    wake();
}

void Scroller::endDrag() {
    mDrag.reset();
    for (Lane& each : mLanes)
        each.axis.release();
}

void Scroller::onWheel(WheelEvent& event) {
    // With nothing to scroll the event is not stopped. With one movable lane the other gets the
    // sum too, but its maximum of 0 holds the glide's target at 0.
    const auto movable = std::ranges::count_if(mLanes, [](const Lane& each) { return each.axis.maximum() > 0; });
    if (!isEnabled() || movable == 0)
        return;
    // Most mice have one wheel, so with only one way to go any wheel serves.
    for (Lane& each : mLanes)
        each.axis.glide(WHEEL_STEP *
                        (movable == 1 ? event.notches.x + event.notches.y : along(each.direction, event.notches)));
    event.stopPropagation();
    wake();
}

} // namespace rt::ui
