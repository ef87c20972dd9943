// The top bar: the title, and the home and profile buttons that suit the screen below it.
#pragma once

#include "zarnchallenge/Menus/HudBar.hpp"

namespace zarn {

class HeaderHudMenu : public HudBar {
public:
    HeaderHudMenu(rt::Sprite* parent, rt::AssetManager* assets);

    void add() override;
    /// Shows that group of buttons alone; none for the empty text.
    void showMenu(std::string_view menu);
};

} // namespace zarn
