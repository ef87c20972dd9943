/*
 * Loads the help screen once and pairs its banner calls: add() takes the banner down, and remove()
 * asks for an interstitial and then brings the banner back.
 */
#include "zarnchallenge/Menus/HelpMenu.hpp"

#include "mobile/mobileAdsAppLovin.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"
#include "zarnchallenge/ZarnChallengeAds.hpp"

namespace zarn {

HelpMenu::HelpMenu(rt::Sprite* parent, rt::AssetManager* assets) : ZarnMenu(parent, assets) {
    loadScreen("HelpMenu");
    onAction("exit", [] { controller().hideHelp(); });
}

void HelpMenu::add() {
    ZarnMenu::add();
    mobile::mobileAdsAppLovin::getInstance().showAppLovinBanner(false);
}

void HelpMenu::remove() {
    ZarnMenu::remove();
    ZarnChallengeAds::getInstance().showChartBoostInterstitial("help");
    mobile::mobileAdsAppLovin::getInstance().showAppLovinBanner(true);
}

} // namespace zarn
