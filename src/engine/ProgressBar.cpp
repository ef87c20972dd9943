/*
 * Shows a ratio as the width of a fill, which is either a three-slice picture or a quad drawn by
 * initSize(). Just one of the two exists at a time, and setRatio() updates whichever is there.
 */
#include "engine/ProgressBar.hpp"

#include <algorithm>

namespace engine {

namespace {

constexpr double PIXELS_PER_UNIT = 2;
constexpr double INSET_SHARE = 0.2;
constexpr std::uint32_t HALF_BLACK = 0x80000000;
constexpr rt::Color FILL_TOP = 0xEEEEEE;
constexpr rt::Color FILL_BOTTOM = 0xAAAAAA;

} // namespace

ProgressBar::ProgressBar(const rt::TexturePtr& back, const rt::TexturePtr& fill, int startFill, int endFill) {
    if (!back)
        return;
    mWidth = static_cast<int>(back->width());
    mBackground = makeChild<rt::Image>(back);
    mBar = makeChild<rt::ui::Scale3Image>(fill, startFill, mWidth - endFill - startFill);
    mBar->setWidth(0);
}

void ProgressBar::initSize(int width, int height) {
    if (mBackground)
        return;
    // For 200 by 10 units the inset is 2: the bitmap is 400 by 20 pixels with corners of 4, and
    // the full bar is 196 by 6 at (2, 2).
    const double inset = height * INSET_SHARE;
    const rt::Rect area{0, 0, width * PIXELS_PER_UNIT, height * PIXELS_PER_UNIT};
    rt::Bitmap bitmap(static_cast<int>(area.width), static_cast<int>(area.height));
    bitmap.fillRoundRect(area, inset * PIXELS_PER_UNIT, HALF_BLACK);
    mBackground = makeChild<rt::Image>(rt::Texture::fromBitmap(std::move(bitmap), PIXELS_PER_UNIT));

    mBarQuad = makeChild<rt::Quad>(width - 2 * inset, height - 2 * inset);
    mBarQuad->setVertexColors({FILL_TOP, FILL_TOP, FILL_BOTTOM, FILL_BOTTOM});
    mBarQuad->setPosition(inset, inset);
    // Takes over a ratio that was set before the bar was drawn.
    mBarQuad->setScaleX(mRatio);
}

void ProgressBar::setRatio(double ratio) {
    // Written so that NaN, which fails the comparison, gives 0 as negative values do.
    mRatio = ratio > 0 ? std::min(ratio, 1.0) : 0;
    if (mBar)
        mBar->setWidth(mWidth * mRatio);
    if (mBarQuad)
        mBarQuad->setScaleX(mRatio);
}

} // namespace engine
