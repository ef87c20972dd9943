// How the game is played. The banner advert makes way for it.
#pragma once

#include "zarnchallenge/Menus/ZarnMenu.hpp"

namespace zarn {

class HelpMenu : public ZarnMenu {
public:
    HelpMenu(rt::Sprite* parent, rt::AssetManager* assets);

    void add() override;
    void remove() override;
};

} // namespace zarn
