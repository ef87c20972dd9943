/*
 * Fills a name field from the controller's user and writes it back through renameUser, on "done"
 * and when the screen is removed. Both ways go through updateName, so an empty name is replaced in
 * either case.
 */
#include "zarnchallenge/Menus/WelcomeMenu.hpp"

#include "zarnchallenge/Data/UserInfo.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"
#include "zarnchallenge/ZarnChallengeAds.hpp"

namespace zarn {

WelcomeMenu::WelcomeMenu(rt::Sprite* parent, rt::AssetManager* assets) : ZarnMenu(parent, assets) {
    loadScreen("WelcomeMenu");
    // The pencil lies over the field and would otherwise take its tap.
    if (auto* pencil = find("pencil"))
        pencil->setTouchable(false);
    onAction("exit", [] { controller().hideWelcome(); });
    onAction("done", [this] { updateName(); });
    onAction("edit", [this] { showEdit(); });
}

void WelcomeMenu::add() {
    ZarnMenu::add();
    showEdit();
}

void WelcomeMenu::remove() {
    ZarnChallengeAds::getInstance().showChartBoostInterstitial("welcome");
    // The field has to be read before the base class takes the screen down.
    updateName();
    ZarnMenu::remove();
}

void WelcomeMenu::showEdit() {
    setText("welcome/nameinput", controller().mUser().name());
}

void WelcomeMenu::updateName() {
    // Only a completely empty field becomes "Guest"; a single space is passed on as typed.
    const std::string typed = textOf("welcome/nameinput");
    controller().renameUser(typed.empty() ? "Guest" : typed);
}

} // namespace zarn
