#include "engine/Menu2D/MenuImage2D.hpp"

#include "engine/Menu2D/Attributes.hpp"
#include "engine/Menu2D/MenuArt.hpp"
#include "engine/Menu2D/MenuStyle2D.hpp"
#include "runtime/ui/Scale3Image.hpp"
#include "runtime/ui/TiledImage.hpp"

#include <algorithm>

namespace engine {

void MenuImage2D::processXML(const pugi::xml_node& xml) {
    if (const MenuStyle2D* style = inheritStyle(xml))
        mAsset = style->mButton.mAsset;
    MenuAsset2D::processXML(xml);
    const Attributes attributes(xml);
    attributes.readAssetName("asset", mAsset);
    attributes.read("tiled", mIsTiled);
    attributes.read("width", mWidth);
    attributes.read("height", mHeight);
    attributes.readTrueOrOne("slice9", mIs9Slice);
    attributes.readGrid("slice9", m9SliceRect);
    attributes.read("slice3", mIs3Slice);
    attributes.readRegions("slice3", m3Slice);
    attributes.read("animate", mAnimate);
    attributes.read("fps", mFPS);
}

void MenuImage2D::create() {
    MenuAsset2D::create();
    if (mIs9Slice || mIsTiled || mIs3Slice) {
        mPicture = makePatchImage();
        mPicture->setWidth(mWidth);
        mPicture->setHeight(mHeight);
    } else {
        const MenuArt art(*this);
        mImage = std::static_pointer_cast<rt::Image>(mAnimate == 1 ? art.animation(mAsset, mFPS) : art.picture(mAsset));
        if (!mImage)
            mImage = std::make_shared<rt::Image>();
        mPicture = mImage;
    }
    mPicture->centrePivot();
    mPicture->setColor(mColor);
    addChild(mPicture);
    showTexture();
    setTouchable(false);
    updatePos();
}

rt::ui::Skin MenuImage2D::makePatchImage() const {
    const rt::TexturePtr texture = MenuArt(*this).texture(mAsset);
    if (mIs9Slice)
        return std::make_shared<rt::ui::Scale9Image>(texture, m9SliceRect);
    if (mIsTiled)
        return std::make_shared<rt::ui::TiledImage>(texture);
    return std::make_shared<rt::ui::Scale3Image>(texture, m3Slice.x, m3Slice.y);
}

void MenuImage2D::play(bool loop) {
    playClip(mImage, loop);
}

void MenuImage2D::stop() {
    stopClip(mImage);
}

void MenuImage2D::onResize() {
    if (mPicture)
        mPicture->setPivot(halved(width(), height()));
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
