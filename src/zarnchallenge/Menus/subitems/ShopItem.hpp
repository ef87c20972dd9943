// One tile of the coin shop: shows a pack, and buys it when tapped.
#pragma once

#include "zarnchallenge/Data/Item.hpp"
#include "zarnchallenge/Menus/ZarnMenu.hpp"

namespace zarn {

class ShopItem : public ZarnMenu {
public:
    static constexpr rt::Point SIZE{280, 340};

    ShopItem(rt::Sprite* parent, rt::AssetManager* assets);

    void shopInfo(const Item& item);

    /// Every type of row has the same size.
    [[nodiscard]] rt::Point getSize(std::string_view /*type*/ = {}) const { return SIZE; }
    /// Centres the tile's group in that size.
    [[nodiscard]] rt::Point getPosOffset(std::string_view type = {}) const;

    /// Both are empty until the first shopInfo().
    engine::MenuAsset2D* mActiveGroup = nullptr;
    Item mItem;
};

} // namespace zarn
