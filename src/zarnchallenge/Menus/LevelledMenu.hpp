// Celebrates the level in the player's record, with its icon and its reward. It brings its own shield.
#pragma once

#include "zarnchallenge/Menus/ZarnMenu.hpp"

namespace zarn {

class LevelledMenu : public ZarnMenu {
public:
    LevelledMenu(rt::Sprite* parent, rt::AssetManager* assets);

    void add() override;
    void remove() override;
    void advanceTime(double seconds) override;

private:
    void showLevel(int level);
};

} // namespace zarn
