/*
 * Keeps the skin, icon and label inside mFace, so that the whole picture can shrink while the
 * button's own box stays put. Touches go through onTouch() to setState(), which draws at once
 * instead of waiting for the next frame. draw() first puts on the skin and icon for the state,
 * then measures, then places the parts, since each step reads what the one before it has set.
 * mTouchId holds the one touch that presses the button; others are ignored until it is released.
 */
#include "runtime/ui/Button.hpp"

#include <algorithm>
#include <cmath>

namespace rt::ui {

namespace {

/// The label keeps this far from the sides of a skin, or on a small one this share of its width.
constexpr double LABEL_MARGIN = 16;
// A skin 100 wide gets a margin of 10, one 200 wide gets 16.
constexpr double LABEL_MARGIN_SHARE = 0.1;

/// A held button loses this much of its longer side, or on a small one this share.
constexpr double SINK = 12;
constexpr double SINK_SHARE = 0.08;
constexpr Color PRESSED_TINT = 0xC8C8D4;
/// How far the content follows a down skin.
constexpr double PRESSED_DROP = 4;

} // namespace

Button::Button() : mFace(makeChild<Sprite>()), mLabel(mFace->makeChild<Label>()) {
    mLabel->setStyle({.size = 24, .align = Align::Center});
    addEventListener(TouchEvent::TOUCH, this, &Button::onTouch);
    addEventListener(Event::REMOVED_FROM_STAGE, this, &Button::release);
}

void Button::setDefaultSkin(Skin skin) {
    // Taken before the move empties the skin, and remembered because draw() may stretch the skin
    // to an explicit size.
    mSkinSize = sizeOf(skin);
    change(mDefaultSkin, std::move(skin));
}

void Button::setLabel(std::string text) {
    mLabel->setText(std::move(text));
    invalidate();
}

void Button::setLabelStyle(LabelStyle style) {
    mLabel->setStyle(std::move(style));
    invalidate();
}

void Button::setContentLayout(const ContentLayout& layout) {
    mContentLayout = layout;
    invalidate();
}

DisplayObject* Button::hitTest(Point point) {
    // The button itself is the target anywhere in its box, never its label or icon.
    return box().contains(point) ? this : nullptr;
}

void Button::trigger() {
    dispatchEventWith(Event::TRIGGERED);
}

void Button::onTouch(TouchEvent& event) {
    const bool isInside = box().contains(event.location(*this));
    if (!isEnabled()) {
        release();
    } else if (event.phase() == TouchPhase::Began && (!mTouchId || mTouchId == event.touch().id)) {
        mTouchId = event.touch().id;
        setState(State::Down);
    } else if (!mTouchId) {
        setState(event.phase() == TouchPhase::Hover ? State::Hover : State::Up);
    } else if (mTouchId == event.touch().id) {
        if (event.phase() == TouchPhase::Moved) {
            // Sliding off only lets the button up. The touch is still remembered, so sliding back
            // presses it again.
            setState(isInside ? State::Down : State::Up);
            return;
        }
        // Comes before trigger(), so that listeners find the button up and ready for another
        // touch.
        release();
        if (event.phase() == TouchPhase::Ended && isInside && isShowing())
            trigger();
    }
}

void Button::release() {
    mTouchId.reset();
    setState(State::Up);
}

void Button::setState(State state) {
    if (!change(mState, state))
        return;
    // The new look has to be in place before the ancestors are flattened again below.
    validate();
    // A flattened ancestor would go on showing the old state.
    for (Sprite* ancestor = parent(); ancestor; ancestor = ancestor->parent())
        if (ancestor->isFlattened())
            ancestor->flatten();
}

Skin Button::skinForState() const {
    // The down skin wins even over an overriding one. Without a down skin, a held button goes on
    // through the choices below.
    if (mState == State::Down && mDownSkin)
        return mDownSkin;
    if (Skin skin = overridingSkin())
        return skin;
    if (mState == State::Hover && mHoverSkin)
        return mHoverSkin;
    // The up skin serves every remaining state when there is no default skin; otherwise it serves
    // Up alone, and a hover without a skin of its own shows the default.
    return mUpSkin && (mState == State::Up || !mDefaultSkin) ? mUpSkin : mDefaultSkin;
}

void Button::wear(Skin& current, Skin next, std::size_t index) {
    if (current == next)
        return;
    mFace->removeChild(current.get());
    current = std::move(next);
    if (current)
        mFace->addChildAt(current, index);
}

void Button::draw() {
    wear(mCurrentSkin, skinForState(), 0);
    const Skin icon = overridingIcon();
    wear(mCurrentIcon, icon ? icon : mDefaultIcon, SIZE_MAX);

    // With a default skin the size is settled first, because measureContent() fits the label into
    // it. Without one the content is measured first and the size follows from it.
    if (mDefaultSkin)
        setSizeInternal(mSkinSize);
    const Point contentSize = measureContent();
    if (!mDefaultSkin)
        setSizeInternal(contentSize + padding().total());

    if (mCurrentSkin)
        mCurrentSkin->resize(size().x, size().y);
    layoutContent(contentSize);
    showPressure();
}

bool Button::iconIsBeside() const {
    return mContentLayout.iconPosition == Side::Left || mContentLayout.iconPosition == Side::Right;
}

double Button::gap() const {
    return mCurrentIcon && !label().empty() ? mContentLayout.gap : 0;
}

Point Button::measureContent() {
    const Direction direction = iconIsBeside() ? Direction::Horizontal : Direction::Vertical;
    const Point icon = sizeOf(mCurrentIcon);
    const Point takenByIcon = oriented(direction, along(direction, icon) + gap(), 0);

    const Point outer = mDefaultSkin ? size() : sizeLimit();
    const double margin = mDefaultSkin ? std::min(LABEL_MARGIN, outer.x * LABEL_MARGIN_SHARE) : 0;
    // The offset counts twice because a centred label moved by 5 needs 5 more on one side and
    // leaves 5 unused on the other. Skin 200 wide, padding 20 in total, offset 5: max(20, 32) + 10
    // = 42, which leaves the label 158 if there is no icon.
    const double sides = std::max(padding().total().x, 2 * margin) + 2 * std::abs(mContentLayout.labelOffset.x);
    mLabel->setMaxSize(outer - takenByIcon - Point{sides, 0});
    mLabel->setVisible(!label().empty());
    mLabel->validate();

    // Adds up along the direction and takes the larger across it. An icon of 40 x 40 beside a
    // label of 100 x 20 with a gap of 10 gives 150 x 40.
    return larger(icon, takenByIcon + (label().empty() ? Point{} : mLabel->size()));
}

void Button::layoutContent(Point contentSize) {
    const Point spare = size() - padding().total() - contentSize;
    const Point corner = padding().corner() + Point{offsetFor(mContentLayout.horizontalAlign, spare.x),
                                                    offsetFor(mContentLayout.verticalAlign, spare.y) +
                                                        (isDown() && mDownSkin ? PRESSED_DROP : 0)};

    const Direction direction = iconIsBeside() ? Direction::Horizontal : Direction::Vertical;
    // The first part starts at 0, the second ends at the far edge, and both are centred across. In
    // the example of measureContent() the icon lands at (0, 0) and the label at (50, 10), before
    // the corner is added.
    const auto place = [&](Point partSize, bool isFirst) {
        const Point around = contentSize - partSize;
        return corner +
               oriented(direction, isFirst ? 0 : along(direction, around), along(crossing(direction), around) / 2);
    };
    const bool iconIsFirst = mContentLayout.iconPosition == Side::Left || mContentLayout.iconPosition == Side::Top;
    if (mCurrentIcon)
        mCurrentIcon->setPosition(place(sizeOf(mCurrentIcon), iconIsFirst));
    mLabel->setPosition(place(mLabel->size(), !iconIsFirst) + mContentLayout.labelOffset);
}

void Button::showPressure() {
    const bool sinks = isDown() && !mDownSkin;
    // Pivot and position are both the centre, so the face shrinks towards its middle.
    mFace->setPivot(box().centre());
    mFace->setPosition(box().centre());
    // 300 long: 12 / 300 gives a scale of 0.96. 100 long: 0.12 is capped at 0.08, giving 0.92. The
    // 1.0 avoids dividing by zero for an empty button.
    mFace->setScale(sinks ? 1 - std::min(SINK_SHARE, SINK / std::max({size().x, size().y, 1.0})) : 1);
    for (const Skin& picture : {mCurrentSkin, mCurrentIcon})
        if (picture)
            picture->setColor(sinks ? PRESSED_TINT : WHITE);
}

} // namespace rt::ui
