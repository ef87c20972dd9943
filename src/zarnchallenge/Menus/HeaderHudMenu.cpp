/*
 * Turns the bar's buttons into controller calls and switches between its groups of buttons.
 * Profile and settings each close the other before they open.
 */
#include "zarnchallenge/Menus/HeaderHudMenu.hpp"

#include "zarnchallenge/ZarnChallenge.hpp"

namespace zarn {

HeaderHudMenu::HeaderHudMenu(rt::Sprite* parent, rt::AssetManager* assets) : HudBar(parent, assets, "FrontHUD") {
    onAction("profile", [] {
        controller().hideSettings();
        controller().showProfile();
    });
    onAction("leaderboard", [] { controller().showLeaderboard(); });
    onAction("settings", [] {
        controller().hideProfile();
        controller().showSettings();
    });
    // The bar does not ask which screen is open, so it closes all five before the menu returns.
    onAction("back", [] {
        controller().hideProfile();
        controller().hideSettings();
        controller().hideShop();
        controller().hideChallenge();
        controller().hideNewGame();
        controller().showMenu();
    });
}

void HeaderHudMenu::add() {
    HudBar::add();
    place();
}

// At most one group stays visible; a name not listed here hides them all.
void HeaderHudMenu::showMenu(std::string_view menu) {
    for (const char* group : {"default", "menu", "daily", "settings", "shop", "profile", "game", "loading"})
        show(group, group == menu);
}

} // namespace zarn
