// A panel about the game, for a game that ships the menu file of this name. Penvarro does not.
#pragma once

#include "zarnchallenge/Menus/ZarnMenu.hpp"

namespace zarn {

class GameInfo : public ZarnMenu {
public:
    GameInfo(rt::Sprite* parent, rt::AssetManager* assets);
};

} // namespace zarn
