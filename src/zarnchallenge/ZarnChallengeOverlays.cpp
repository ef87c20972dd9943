// The screens that lie over the current base screen.
#include "mobile/mobileRater.hpp"
#include "zarnchallenge/Data/UserInfo.hpp"
#include "zarnchallenge/Menus/DailyMenu.hpp"
#include "zarnchallenge/Menus/FooterHudMenu.hpp"
#include "zarnchallenge/Menus/HeaderHudMenu.hpp"
#include "zarnchallenge/Menus/HelpMenu.hpp"
#include "zarnchallenge/Menus/LeaderBoardMenu.hpp"
#include "zarnchallenge/Menus/LevelledMenu.hpp"
#include "zarnchallenge/Menus/MainMenu.hpp"
#include "zarnchallenge/Menus/NoticeMenu.hpp"
#include "zarnchallenge/Menus/ProfileMenu.hpp"
#include "zarnchallenge/Menus/SettingsMenu.hpp"
#include "zarnchallenge/Menus/ShopMenu.hpp"
#include "zarnchallenge/Menus/WelcomeMenu.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"
#include "zarnchallenge/ZarnChallengeAds.hpp"

namespace zarn {

void ZarnChallenge::showProfile() {
    takeOff({mFooterHudMenu});
    openOverlay(screen(mProfileMenu), STATE_PROFILE, "profile");
}

void ZarnChallenge::hideProfile() {
    // The rater's event counts only a profile that was really closed, not a repeated or late call.
    if (closeOverlay(mProfileMenu, STATE_PROFILE, "game"))
        mobile::mobileRater::getInstance().doEvent();
}

void ZarnChallenge::showSettings() {
    // openOverlay removes no other overlay, so each method takes off those that could be up.
    takeOff({mProfileMenu, mShopMenu, mFooterHudMenu});
    openOverlay(screen(mSettingsMenu), STATE_SETTINGS, "settings");
}

void ZarnChallenge::hideSettings() {
    // Saves and sends the settings once for each visit: a second call finds another state and gets
    // false.
    if (closeOverlay(mSettingsMenu, STATE_SETTINGS, "menu")) {
        mUser().saveQueued();
        Server::updateUser(mUserData);
    }
}

void ZarnChallenge::showShop() {
    takeOff({mProfileMenu, mSettingsMenu, mLeaderBoardMenu});
    openOverlay(screen(mShopMenu), STATE_SHOP, "shop");
}

void ZarnChallenge::hideShop() {
    closeShopState(mShopMenu);
}

void ZarnChallenge::showLeaderboard() {
    takeOff({mProfileMenu, mSettingsMenu});
    // Shares STATE_SHOP with the shop, which is why closeShopState can close either of them.
    openOverlay(screen(mLeaderBoardMenu), STATE_SHOP, "shop");
}

void ZarnChallenge::hideLeaderboard() {
    closeShopState(mLeaderBoardMenu);
}

void ZarnChallenge::showWelcome() {
    openOverlay(screen(mWelcomeMenu), STATE_WELCOME, "daily");
}

void ZarnChallenge::hideWelcome() {
    returnToList(mWelcomeMenu);
}

// Does openOverlay's work by hand, because the shield has to go in before the help screen and the
// footer must come off.
void ZarnChallenge::showHelp() {
    takeOff({mShopMenu});
    screen(mHudMenu).showMenu("");
    screen(mFooterHudMenu).remove();
    addShield();
    screen(mHelpMenu).add();
    mMenuState = STATE_WELCOME;
    coverCurrentMenu();
}

void ZarnChallenge::hideHelp() {
    removeShield();
    returnToList(mHelpMenu);
    mobile::mobileRater::getInstance().doEvent();
}

void ZarnChallenge::showDaily() {
    // Unlike the other overlays this one is not created on demand; without it there is nothing to
    // show.
    if (!mDailyMenu)
        return;
    screen(mFooterHudMenu).remove();
    openOverlay(*mDailyMenu, STATE_DAILY, "daily");
}

void ZarnChallenge::hideDaily() {
    uncoverCurrentMenu();
    takeOff({mDailyMenu});
    screen(mHudMenu).showMenu("menu");
    screen(mFooterHudMenu).add();
}

void ZarnChallenge::showLevelledUp() {
    // Another level gained while the panel is up must not overwrite the note. Coming from
    // STATE_GAME, the first call notes STATE_GAME; a second would note STATE_LEVELLED, and
    // hideLevelledUp could not find its way back to the match.
    if (mMenuState != STATE_LEVELLED)
        mInterrupted = {.state = mMenuState, .hadFooter = isOnDisplay(mFooterHudMenu)};
    hideList();
    screen(mFooterHudMenu).remove();
    screen(mLevelledUpMenu).add();
    mMenuState = STATE_LEVELLED;
    if (mCurrentMenu)
        mCurrentMenu->setTouchable(false);
}

void ZarnChallenge::hideLevelledUp() {
    ZarnChallengeAds::getInstance().showChartBoostInterstitial("levelled");
    takeOff({mLevelledUpMenu});
    // If another screen has changed the state since, it stays in charge, and nothing is restored
    // over it.
    if (mMenuState != STATE_LEVELLED)
        return;
    // Put back before the steps below, which use it to choose between the list and a running
    // match.
    mMenuState = mInterrupted.state;

    // An overlay that is still up has hidden the picker or the challenge screen, and the list's cards.
    if (mCurrentMenu)
        mCurrentMenu->setTouchable(true);
    if (isListCurrent()) {
        mHudMenu->showMenu("menu");
        reloadList();
        return;
    }

    // The footer returns only if it was up when the panel came.
    if (mInterrupted.hadFooter)
        mFooterHudMenu->add();
    if (mMenuState == STATE_GAME)
        mFooterHudMenu->showXPBar();
    // There is one shield, and the panel took it along.
    if (isOnDisplay(mShopMenu))
        showShop();
    else if (isOnDisplay(mHelpMenu))
        showHelp();
}

// Taking the panel off first lets a second notice replace the first and come in anew. mMenuState
// is left alone, so a notice does not disturb the screen beneath it.
void ZarnChallenge::showNotice(const std::string& title, const std::string& message, const std::string& detail) {
    takeOff({mNoticeMenu});
    screen(mNoticeMenu).say(title, message, detail);
    mNoticeMenu->add();
}

void ZarnChallenge::hideNotice() {
    takeOff({mNoticeMenu});
}

void ZarnChallenge::openOverlay(ZarnMenu& overlay, MenuState state, const std::string& headerGroup) {
    mMenuState = state;
    coverCurrentMenu();
    overlay.add();
    showHeader(headerGroup);
}

// Gives true only if the overlay's own state was current, so callers can tie one-time work to a
// real closing. Otherwise the overlay is left as it is, and at most the list is shown again.
bool ZarnChallenge::closeOverlay(const std::shared_ptr<ZarnMenu>& overlay, MenuState state,
                                 const std::string& headerGroup) {
    if (mMenuState != state) {
        if (isListCurrent())
            showList();
        return false;
    }
    showList();
    uncoverCurrentMenu();
    takeOff({overlay});
    // Any base screen but the list needs the header's way back.
    showHeader(mCurrentMenu == mMainMenu.get() ? headerGroup : "game");
    return true;
}

void ZarnChallenge::closeShopState(const std::shared_ptr<ZarnMenu>& overlay) {
    // The result is ignored on purpose of the check below, which has to run even when the state
    // had already changed.
    closeOverlay(overlay, STATE_SHOP, "menu");
    // After the daily screen, the list may never have been asked for.
    if (mMainMenu && mMainMenu->mState == MainMenu::STATE_NONE)
        mMainMenu->loadChallengeData();
}

// Goes to the menu whatever lay beneath, whereas closeOverlay uncovers the base screen that was
// there.
void ZarnChallenge::returnToList(const std::shared_ptr<ZarnMenu>& overlay) {
    takeOff({overlay});
    showMenu();
}

// The list goes even when there is no base screen. With one, touch is turned off in either case:
// the main menu stays visible, while the challenge screen, for example, is hidden too.
void ZarnChallenge::coverCurrentMenu() {
    hideList();
    if (!mCurrentMenu)
        return;
    mCurrentMenu->setTouchable(false);
    // The list's screen stays, for its backdrop; any other would show through the overlay.
    mCurrentMenu->setVisible(mCurrentMenu == mMainMenu.get());
}

// Touch and visibility are plain flags, not counts, so one call undoes several covers.
void ZarnChallenge::uncoverCurrentMenu() {
    if (!mCurrentMenu)
        return;
    mCurrentMenu->setTouchable(true);
    mCurrentMenu->setVisible(true);
}

} // namespace zarn
