// A screen whose menu file and art come from the game server, shown once in a run when they have arrived.
#pragma once

#include "zarnchallenge/Menus/ZarnMenu.hpp"

namespace zarn {

class DailyMenu : public ZarnMenu {
public:
    DailyMenu(rt::Sprite* parent, rt::AssetManager* assets);

    void add() override;
    void remove() override;

    /// Only http and https addresses are loaded.
    void streamData(const std::vector<std::string>& streamFiles);
    void LoadMenuData() override;

    /// The files have arrived and made a screen that the player can leave.
    bool mIsSteamedComplete = false;
    bool mHasShown = false;

private:
    void streamProgress(double ratio);
};

} // namespace zarn
