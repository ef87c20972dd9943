#include "engine/Menu2D/MenuProgress2D.hpp"

#include "engine/Menu2D/Attributes.hpp"
#include "engine/Menu2D/MenuArt.hpp"
#include "runtime/ui/Scale3Image.hpp"

namespace engine {

using rt::ui::Direction;

MenuProgress2D::MenuProgress2D(rt::Sprite* parent)
    : MenuControl2D(parent), mProgressBar(std::make_shared<rt::ui::ProgressBar>()) {
    setMaximum(100);
}

void MenuProgress2D::processXML(const pugi::xml_node& xml) {
    MenuControl2D::processXML(xml);
    const Attributes attributes(xml);
    attributes.readAssetName("asset", mAsset);
    attributes.readAssetName("fill", mFillAsset);
    const std::string_view type = attributes.text("type");
    mFillType = type == "9" || type == "fill9" ? TYPE_TEXTURE_9 : TYPE_TEXTURE_3;
    const std::string_view direction = attributes.text("dir");
    mDirection = direction == "vert" || direction == "vertical" ? Direction::Vertical : Direction::Horizontal;
    attributes.read("sidewidth", mFillWidth);
    attributes.readGrid("rect", mFillRect);
}

void MenuProgress2D::create() {
    MenuControl2D::create();
    const MenuArt art(*this);
    mProgressBar->setDirection(mDirection);
    mProgressBar->setBackgroundSkin(art.picture(mAsset));

    const rt::TexturePtr fill = art.texture(mFillAsset);
    if (!fill) {
        mProgressBar->setFillSkin(rt::ui::plainSkin(oriented(mDirection, 240, 24), rt::ui::PLAIN_SELECTED), 0);
    } else if (mFillType == TYPE_TEXTURE_9) {
        mProgressBar->setFillSkin(std::make_shared<rt::ui::Scale9Image>(fill, mFillRect),
                                  along(mDirection, {2 * mFillRect.x, fill->height()}));
    } else {
        const double middle = along(mDirection, {fill->width(), fill->height()}) - 2 * mFillWidth;
        mProgressBar->setFillSkin(std::make_shared<rt::ui::Scale3Image>(fill, mFillWidth, middle, mDirection),
                                  2 * mFillWidth);
    }
    adopt(mProgressBar);
}

} // namespace engine
