// The place for a leaderboard. The game server keeps none, so the screen is empty and no button leads to it.
#pragma once

#include "zarnchallenge/Menus/ZarnMenu.hpp"

namespace zarn {

class LeaderBoardMenu : public ZarnMenu {
public:
    LeaderBoardMenu(rt::Sprite* parent, rt::AssetManager* assets);

    void remove() override;
};

} // namespace zarn
