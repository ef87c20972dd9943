/*
 * Loads a single menu file that serves portrait and landscape alike.
 */
#include "zarnchallenge/Menus/MoreGamesMenu.hpp"

namespace zarn {

MoreGamesMenu::MoreGamesMenu(rt::Sprite* parent, rt::AssetManager* assets) : ZarnMenu(parent, assets) {
    loadFile("MoreGames");
}

} // namespace zarn
