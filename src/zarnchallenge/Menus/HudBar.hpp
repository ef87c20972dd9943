// What the header and the footer share. Their files are laid out for the narrowest screen; on a wider one, elements
// anchored "l" or "r" move outwards and keep their distance from that edge.
#pragma once

#include "zarnchallenge/Menus/ZarnMenu.hpp"

namespace zarn {

class HudBar : public ZarnMenu {
protected:
    HudBar(rt::Sprite* parent, rt::AssetManager* assets, const std::string& file);

    /// Puts the bar that many design units below its place in the file.
    void place(double drop = 0);
};

} // namespace zarn
