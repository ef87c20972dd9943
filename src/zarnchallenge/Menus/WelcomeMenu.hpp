// Shown once, after the first login: it greets the player and lets them choose a name.
#pragma once

#include "zarnchallenge/Menus/ZarnMenu.hpp"

namespace zarn {

class WelcomeMenu : public ZarnMenu {
public:
    WelcomeMenu(rt::Sprite* parent, rt::AssetManager* assets);

    void add() override;
    /// Saves the name, however the screen is left.
    void remove() override;

    void showEdit();
    void updateName();
};

} // namespace zarn
