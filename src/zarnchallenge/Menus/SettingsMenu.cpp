/*
 * Ties the switches to the controller's volumes and notification setting, in both directions. A
 * player's switch arrives as a token with a value, which is parsed and passed to the controller;
 * add goes the other way and sets the checks from the stored settings. mUpdate keeps the second
 * path from setting off the first. The social button logs out, logs in or only gives a notice,
 * depending on the login state.
 */
#include "zarnchallenge/Menus/SettingsMenu.hpp"

#include "engine/Menu2D/MenuCheck2D.hpp"
#include "runtime/core/Text.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"
#include "zarnchallenge/ZarnChallengeAds.hpp"
#include "zarnchallenge/ZarnChallengeFacebook.hpp"

namespace zarn {
namespace {

// Text that is no number counts as 0, and fractions are cut off: "100" gives 100, "0.9" gives 0.
int integer(const std::string& token) {
    return rt::truncateToInt(rt::parseNumber(token).value_or(0));
}

} // namespace

SettingsMenu::SettingsMenu(rt::Sprite* parent, rt::AssetManager* assets) : ZarnMenu(parent, assets) {
    loadScreen("SettingsMenu");
    onActionWithValue("sounds", [](const std::string& value) { controller().setSoundVolume(integer(value)); });
    onActionWithValue("music", [](const std::string& value) { controller().setMusicVolume(integer(value)); });
    onActionWithValue("notifications",
                      [](const std::string& value) { controller().setSendNotifications(integer(value)); });
    onAction("facebook", [this] { switchSocialLogin(); });
}

void SettingsMenu::add() {
    ZarnMenu::add();
    const bool loggedIn = ZarnChallengeFacebook::getInstance().isFacebookLoggedIn();
    show("settings/facebook/on", !loggedIn);
    show("settings/connected", loggedIn);
    updateIcons();
}

void SettingsMenu::remove() {
    ZarnMenu::remove();
    ZarnChallengeAds::getInstance().showChartBoostInterstitial("settings");
}

// While updateIcons runs, the action is returned whole and no handler is called. Otherwise setting
// a check could write its on or off value over the stored one, and a volume of 40 would be lost
// just by opening the screen.
std::string SettingsMenu::doMenuAction(const std::string& action, rt::Event* event) {
    return mUpdate ? action : ZarnMenu::doMenuAction(action, event);
}

void SettingsMenu::updateIcons() {
    const auto select = [this](const char* path, bool selected) {
        if (auto* const check = find<engine::MenuCheck2D>(path))
            check->setSelected(selected);
    };
    mUpdate = true;
    // A check knows only on and off, so any volume other than 0 shows as on.
    select("settings/audio_check", controller().soundVolume() != 0);
    select("settings/music_check", controller().musicVolume() != 0);
    select("settings/notification_check", controller().sendNotifications() != 0);
    mUpdate = false;
}

void SettingsMenu::switchSocialLogin() {
    ZarnChallengeFacebook& social = ZarnChallengeFacebook::getInstance();
    if (social.isFacebookLoggedIn()) {
        social.doFacebookLogout();
    } else if (!social.canLogIn()) {
        // It only says so, over this screen.
        social.doFacebookLogin();
        return;
    } else {
        // The login screen takes the place of this one before the login starts.
        controller().hideSettings();
        controller().showLogin();
        social.doFacebookLogin();
    }
    // Reached after a logout or a started login, but not after the mere notice, where the button
    // has to stay as it was.
    if (auto* const group = find("settings/facebook"))
        group->setAlpha(DISABLED_ALPHA);
}

} // namespace zarn
