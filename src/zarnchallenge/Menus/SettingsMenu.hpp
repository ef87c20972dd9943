// The switches for sound, music and notifications, and the way to the social login.
#pragma once

#include "zarnchallenge/Menus/ZarnMenu.hpp"

namespace zarn {

class SettingsMenu : public ZarnMenu {
public:
    SettingsMenu(rt::Sprite* parent, rt::AssetManager* assets);

    void add() override;
    void remove() override;
    std::string doMenuAction(const std::string& action, rt::Event* event) override;

    void updateIcons();

private:
    void switchSocialLogin();

    /// The screen is setting its own checks, so their actions are not the player's.
    bool mUpdate = false;
};

} // namespace zarn
