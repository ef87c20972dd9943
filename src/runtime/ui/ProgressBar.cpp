#include "runtime/ui/ProgressBar.hpp"

#include <algorithm>

namespace rt::ui {

void ProgressBar::setBackgroundSkin(Skin skin) {
    mBackgroundSize = sizeOf(skin);
    replaceBackmost(mBackground, std::move(skin));
}

void ProgressBar::setFillSkin(Skin skin, double startLength) {
    removeChild(mFill.get());
    mFill = std::move(skin);
    mFillSize = sizeOf(mFill);
    mStartLength = std::max(0.0, startLength);
    if (mFill)
        addChild(mFill);
    invalidate();
}

double ProgressBar::value() const {
    return std::max(mMinimum, std::min(mValue, mMaximum));
}

void ProgressBar::draw() {
    setSizeInternal(mBackground ? mBackgroundSize : mFillSize);
    if (mBackground)
        mBackground->resize(size().x, size().y);
    if (!mFill)
        return;

    const double ratio = mMaximum > mMinimum ? (value() - mMinimum) / (mMaximum - mMinimum) : 1;
    const double full = along(mDirection, size());
    const double start = std::min(mStartLength, full);
    const Point fill = oriented(mDirection, start + (full - start) * ratio, along(crossing(mDirection), size()));
    mFill->resize(fill.x, fill.y);
    mFill->setY(size().y - fill.y);
}

} // namespace rt::ui
