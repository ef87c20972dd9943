/*
 * Keeps one tile on the row and lets the list refill it. setOwner() takes the tile off display
 * when the row loses its list and puts it back when it gains one.
 */
#include "zarnchallenge/Menus/listRenderers/ShopListRenderer.hpp"

#include "zarnchallenge/ZarnChallenge.hpp"

namespace zarn {

ShopListRenderer::ShopListRenderer()
    : mInfoBox(std::make_shared<ShopItem>(this, ZarnChallenge::getInstance().mAssetManager)) {
    mInfoBox->add();
}

void ShopListRenderer::setOwner(rt::ui::List* owner) {
    ListItemRenderer::setOwner(owner);
    if (!owner)
        mInfoBox->remove();
    else if (!mInfoBox->isOnDisplay())
        mInfoBox->add();
}

void ShopListRenderer::commitData() {
    // Data that is no ShopRow leaves the tile showing its previous pack.
    if (const auto* row = dataAs<ShopRow>())
        mInfoBox->shopInfo(row->item);
}

void ShopListRenderer::autoSizeIfNeeded() {
    setSizeInternal(mInfoBox->getSize());
}

void ShopListRenderer::layoutChildren() {
    if (const auto* group = mInfoBox->mActiveGroup)
        mInfoBox->setPosition(centreFor({group->width(), group->height()}) + mInfoBox->getPosOffset());
}

} // namespace zarn
