// The coin shop: a row of the packs that are on offer. With nothing to offer it says so and closes itself.
#pragma once

#include "zarnchallenge/Data/Item.hpp"
#include "zarnchallenge/Menus/ZarnMenu.hpp"

namespace zarn {

class ShopMenu : public ZarnMenu {
public:
    ShopMenu(rt::Sprite* parent, rt::AssetManager* assets);

    void add() override;
    void remove() override;
    void advanceTime(double seconds) override;

private:
    void fillList(const std::vector<Item>& packs);
};

} // namespace zarn
