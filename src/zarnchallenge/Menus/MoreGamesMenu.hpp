// A showcase of the studio's other games. Penvarro uses the advertising network's more-apps page instead.
#pragma once

#include "zarnchallenge/Menus/ZarnMenu.hpp"

namespace zarn {

class MoreGamesMenu : public ZarnMenu {
public:
    MoreGamesMenu(rt::Sprite* parent, rt::AssetManager* assets);
};

} // namespace zarn
