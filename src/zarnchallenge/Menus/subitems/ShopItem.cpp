/*
 * Shows a pack in the tile's "item" group and buys it on a tap. shopInfo() stores the pack that
 * the buy action later reads, so the tap follows the latest one shown. An empty pack is stored as
 * well, which turns buying off.
 */
#include "zarnchallenge/Menus/subitems/ShopItem.hpp"

#include "runtime/core/Text.hpp"
#include "zarnchallenge/ZarnChallengeIAP.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace zarn {
namespace {

constexpr std::array BADGE_PERCENTAGES{5, 10, 15, 20, 25, 30, 50};

} // namespace

ShopItem::ShopItem(rt::Sprite* parent, rt::AssetManager* assets) : ZarnMenu(parent, assets) {
    mScalesToScreen = false;
    loadFile("shopInfo");
    mCreateAll = false;
    const auto buy = [this] {
        if (!mItem)
            return;
        playClick();
        ZarnChallengeIAP::getInstance().buyItem(mItem.iapname());
    };
    onAction("buy", buy, Click::Silent);
}

void ShopItem::shopInfo(const Item& item) {
    mItem = item;
    show("item");
    mActiveGroup = find("item");
    if (!item)
        return;

    setText("item/name", item.name());
    setText("item/cost", item.iapcost());
    setText("item/description", item.description());
    setImage("item/image", texture(item.image()));
    // A bonus of 25 picks "store_sale_25_prcnt"; a bonus of 0 hides the badge below.
    if (std::ranges::count(BADGE_PERCENTAGES, item.bonus()) > 0)
        setImage("item/bonus", texture(fmt::format("store_sale_{}_prcnt", item.bonus())));
    show("item/bonus", item.bonus() > 0);
}

rt::Point ShopItem::getPosOffset(std::string_view /*type*/) const {
    const double width = mActiveGroup ? mActiveGroup->width() : SIZE.x;
    // Half the spare width, in whole units: a group 251 wide leaves 29 of 280, and 29 >> 1 is 14.
    return {static_cast<double>(rt::truncateToInt(SIZE.x - width) >> 1), 0};
}

} // namespace zarn
