// A few words for the player over whatever screen they are on, until they close it: a social network that this device
// does not have, say. It brings its own shield, and leaves the screen beneath as it was.
#pragma once

#include "zarnchallenge/Menus/ZarnMenu.hpp"

namespace zarn {

class NoticeMenu : public ZarnMenu {
public:
    NoticeMenu(rt::Sprite* parent, rt::AssetManager* assets);

    void say(const std::string& title, const std::string& message, const std::string& detail);

    void add() override;
    void remove() override;
};

} // namespace zarn
