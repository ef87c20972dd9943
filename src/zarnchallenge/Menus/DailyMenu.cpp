/*
 * Streams a screen's files from given addresses and opens it by itself once it proves usable.
 * streamData() queues the files, and streamProgress() waits for the full ratio, builds the screen
 * through LoadMenuData() and looks for a button that leaves it. Only then is mIsSteamedComplete
 * set, and the controller shows the screen if the game is in its menu state.
 */
#include "zarnchallenge/Menus/DailyMenu.hpp"

#include "engine/Menu2D/MenuButton2D.hpp"
#include "mobile/platform.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Text.hpp"
#include "zarnchallenge/Menus/MainMenu.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"
#include "zarnchallenge/ZarnChallengeAds.hpp"

#include <algorithm>

namespace zarn {
namespace {

/// Whether a visible button closes the screen. There is no other way out: header and footer make way for it.
bool offersWayOut(const engine::MenuAsset2D::Assets& elements) {
    // A hidden group counts for nothing, whatever it holds. An action may have several tokens, so
    // "click:exit" passes; "freecoins" does not, as it leaves the screen open.
    return std::ranges::any_of(elements, [](const auto& element) {
        if (!element->visible())
            return false;
        if (const auto* group = dynamic_cast<const engine::MenuContainer2D*>(element.get()))
            return offersWayOut(group->mAssets);
        const auto* button = dynamic_cast<const engine::MenuButton2D*>(element.get());
        return button && button->width() > 0 &&
               std::ranges::any_of(rt::split(button->action(), ':'),
                                   [](const std::string& token) { return token == "exit" || token == "store"; });
    });
}

} // namespace

DailyMenu::DailyMenu(rt::Sprite* parent, rt::AssetManager* assets) : ZarnMenu(parent, assets) {
    onAction("exit", [] {
        // Hiding comes first: the main menu drops replies while this screen is on display, so it
        // has to ask again afterwards.
        controller().hideDaily();
        if (controller().mMainMenu)
            controller().mMainMenu->loadChallengeData();
    });
    onAction("store", [] {
        controller().hideDaily();
        controller().showShop();
    });
    onAction("freecoins", [] { ZarnChallengeAds::getInstance().playAdColonyVideo(); });
}

void DailyMenu::add() {
    ZarnMenu::add();
    mHasShown = true;
}

void DailyMenu::remove() {
    ZarnChallengeAds::getInstance().showChartBoostInterstitial("daily");
    ZarnMenu::remove();
}

void DailyMenu::streamData(const std::vector<std::string>& streamFiles) {
    // Cleared first, so that an earlier success does not vouch for files still on their way.
    mIsSteamedComplete = false;
    for (const std::string& url : streamFiles)
        mAssetManager->enqueueUrl(url);
    mAssetManager->loadQueue(rt::tied(this, &DailyMenu::streamProgress));
}

void DailyMenu::LoadMenuData() {
    if (!mIsLoaded)
        loadScreen("DailyMenu");
    // One file serves every platform, and only a phone has a store or videos to offer.
    if (!mobile::platform::isOnIOS() && !mobile::platform::isOnAndroid())
        hide("offers");
}

void DailyMenu::streamProgress(double ratio) {
    if (ratio < 1)
        return;
    // This hides the offers off a phone, so it must run before the search for visible buttons.
    LoadMenuData();
    mIsSteamedComplete = mIsLoaded && offersWayOut(mAssets);
    if (!mIsSteamedComplete)
        rt::log::debug("The daily files make no screen that can be left, so it is not shown");
    else if (controller().mMenuState == ZarnChallenge::STATE_MENU)
        controller().showDaily();
}

} // namespace zarn
