/*
 * Loads its menu file once, at construction, and passes "settings" on to the controller.
 */
#include "zarnchallenge/Menus/GameInfo.hpp"

#include "zarnchallenge/ZarnChallenge.hpp"

namespace zarn {

GameInfo::GameInfo(rt::Sprite* parent, rt::AssetManager* assets) : ZarnMenu(parent, assets) {
    loadFile("GameInfo");
    onAction("settings", [] { controller().showSettings(); });
    onAction("help", [] {});
}

} // namespace zarn
