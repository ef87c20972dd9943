// The player's picture, name and win record. The name is saved whenever it is confirmed or the screen is left.
#pragma once

#include "zarnchallenge/Menus/ZarnMenu.hpp"

namespace zarn {

class ProfileMenu : public ZarnMenu {
public:
    ProfileMenu(rt::Sprite* parent, rt::AssetManager* assets);

    void add() override;
    void remove() override;

    void showEdit();
    void updateName();

private:
    void friendUpdated();
};

} // namespace zarn
