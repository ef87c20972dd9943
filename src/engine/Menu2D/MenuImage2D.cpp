#include "engine/Menu2D/MenuImage2D.hpp"

#include "engine/Menu2D/Attributes.hpp"
#include "engine/Menu2D/MenuArt.hpp"
#include "engine/Menu2D/MenuStyle2D.hpp"

#include <algorithm>

namespace engine {

void MenuImage2D::processXML(const pugi::xml_node& xml) {
    if (const MenuStyle2D* style = inheritStyle(xml))
        mAsset = style->mButton.mAsset;
    MenuAsset2D::processXML(xml);
    const Attributes attributes(xml);
    attributes.readAssetName("asset", mAsset);
    attributes.read("tiled", mSlices.mIsTiled);
    attributes.readSize(mWidth, mHeight);
    mSlices.read(attributes);
    attributes.read("animate", mAnimate);
    attributes.read("fps", mFPS);
}

void MenuImage2D::create() {
    MenuAsset2D::create();
    const MenuArt art(*this);
    if (mSlices.isSliced()) {
        mPicture = mSlices.make(art.texture(mAsset), {mWidth, mHeight}, mColor);
    } else {
        mImage = std::static_pointer_cast<rt::Image>(mAnimate == 1 ? art.animation(mAsset, mFPS) : art.picture(mAsset));
        if (!mImage)
            mImage = std::make_shared<rt::Image>();
        mImage->centrePivot();
        mImage->setColor(mColor);
        mPicture = mImage;
    }
    addChild(mPicture);
    showTexture();
    setTouchable(false);
    updatePos();
}

void MenuImage2D::play(bool loop) {
    playClip(mImage, loop);
}

void MenuImage2D::stop() {
    stopClip(mImage);
}

void MenuImage2D::onResize() {
    // The picture's own size, so that a scaled element stays centred too.
    if (mPicture)
        mPicture->centrePivot();
    updatePos();
}

void MenuImage2D::setWidth(double width) {
    if (mPicture) {
        mPicture->setScaleX(1);
        mPicture->resize(width, rt::ui::sizeOf(mPicture).y);
    }
    onResize();
}

void MenuImage2D::setHeight(double height) {
    if (mPicture) {
        mPicture->setScaleY(1);
        mPicture->resize(rt::ui::sizeOf(mPicture).x, height);
    }
    onResize();
}

void MenuImage2D::setTexture(rt::TexturePtr texture, std::optional<rt::Point> box) {
    if (!texture)
        return;
    mTexture = std::move(texture);
    mBox = box;
    showTexture();
}

void MenuImage2D::showTexture() {
    if (!mImage || !mTexture)
        return;
    mImage->setTexture(mTexture);
    mImage->readjustSize();
    mImage->centrePivot();
    const bool canFit = mBox && mTexture->width() > 0 && mTexture->height() > 0;
    mImage->setScale(canFit ? std::min(mBox->x / mTexture->width(), mBox->y / mTexture->height()) : 1);
}

} // namespace engine
