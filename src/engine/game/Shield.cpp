/*
 * Covers a host sprite with a small white square, stretched and tinted, and turns a spinner above
 * it. show() has to come first: showSpinner() does nothing until the tint has a parent, and it
 * places a new spinner at the centre that show() stored. hide() only detaches the pictures, so the
 * next show() uses them again.
 */
#include "engine/game/Shield.hpp"

#include "engine/Menu2D/MenuContainer2D.hpp"

#include <cmath>

namespace engine {

namespace {

constexpr int TEXTURE_SIZE = 32;
constexpr double SPINNER_SCALE = 2;

std::shared_ptr<rt::Image> centredImage(rt::TexturePtr texture, const char* name) {
    auto image = std::make_shared<rt::Image>(std::move(texture));
    image->setName(name);
    image->centrePivot();
    return image;
}

} // namespace

void Shield::show(rt::Sprite& host, rt::Point screen, rt::Color color, double alpha) {
    if (!mPicture)
        mPicture = centredImage(rt::Texture::fromBitmap(rt::Bitmap(TEXTURE_SIZE, TEXTURE_SIZE, 0xFFFFFFFF)), "shield");
    mCentre = {screen.x / 2, screen.y / 2};
    mPicture->setPosition(std::floor(mCentre.x), std::floor(mCentre.y));
    // For a screen 640 wide the scale is 2 * 640 / 32 = 40, which makes the tint 1280 wide. Being
    // centred, it reaches half a screen past each edge.
    mPicture->setScale(2 * screen.x / TEXTURE_SIZE, 2 * screen.y / TEXTURE_SIZE);
    mPicture->setColor(color);
    mPicture->setAlpha(alpha);
    mPicture->setTouchable(true);
    host.addChild(mPicture);
}

void Shield::showSpinner(rt::TexturePtr texture) {
    if (!mPicture || !mPicture->parent() || (!mSpinner && !texture))
        return;
    if (!mSpinner) {
        mSpinner = centredImage(std::move(texture), "shieldSpinner");
        mSpinner->setScale(SPINNER_SCALE);
        mSpinner->setPosition(mCentre);
    }
    mPicture->parent()->addChild(mSpinner);
}

void Shield::hide() {
    for (const auto& image : {mPicture, mSpinner})
        if (image)
            image->removeFromParent();
}

void Shield::turnSpinner(double seconds) {
    // Scaled by the time passed, so the speed does not depend on the frame rate. The angle is kept
    // while the spinner is hidden.
    if (mSpinner)
        mSpinner->setRotation(mSpinner->rotation() + seconds * MenuContainer2D::SPINNER_RADIANS_PER_SECOND);
}

} // namespace engine
