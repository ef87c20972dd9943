// The login screen and the three base screens: the challenge list, the opponent picker and the challenge screen.
#include "mobile/mobileRater.hpp"
#include "zarnchallenge/Data/UserInfo.hpp"
#include "zarnchallenge/Menus/ChallengeMenu.hpp"
#include "zarnchallenge/Menus/DailyMenu.hpp"
#include "zarnchallenge/Menus/FooterHudMenu.hpp"
#include "zarnchallenge/Menus/HeaderHudMenu.hpp"
#include "zarnchallenge/Menus/HelpMenu.hpp"
#include "zarnchallenge/Menus/LeaderBoardMenu.hpp"
#include "zarnchallenge/Menus/LoginMenu.hpp"
#include "zarnchallenge/Menus/MainMenu.hpp"
#include "zarnchallenge/Menus/NewGame.hpp"
#include "zarnchallenge/Menus/ProfileMenu.hpp"
#include "zarnchallenge/Menus/SettingsMenu.hpp"
#include "zarnchallenge/Menus/ShopMenu.hpp"
#include "zarnchallenge/Menus/WelcomeMenu.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"
#include "zarnchallenge/ZarnChallengeIAP.hpp"

#include <algorithm>

namespace zarn {

void ZarnChallenge::showLogin() {
    screen(mLoginMenu).add();
    mLoginMenu->showMenu(true);
    mLoginMenu->displayLogin();
    mLoginMenu->hideConnecting();
}

void ZarnChallenge::hideLogin() {
    takeOff({mLoginMenu});
}

void ZarnChallenge::showMenu() {
    mMenuState = STATE_MENU;
    // Every way out of a challenge leads here, those that never reach endGame too.
    mIsQuickGame = false;
    takeOff({mNewGameMenu, mProfileMenu, mSettingsMenu, mLeaderBoardMenu, mShopMenu, mChallengeMenu, mLoginMenu});

    if (!mFooterHudMenu) {
        screen(mFooterHudMenu);
        ZarnChallengeIAP::getInstance().updateStoreButton();
    }
    screen(mHudMenu);
    makeCurrent(screen(mMainMenu));
    mMainMenu->add();
    mHudMenu->add();

    if (mUser().firstTime()) {
        mIsFirstRun = true;
        showWelcome();
        mUser().setFirstTime(false);
        mUser().saveQueued();
    } else if (mDailyMenu && !mDailyMenu->mHasShown && mDailyMenu->mIsSteamedComplete) {
        showDaily();
    } else {
        mHudMenu->showMenu("");
        reloadList();
    }
    mIsNewChallenge = false;
}

void ZarnChallenge::hideMenu() {
    takeOff({mMainMenu, mNewGameMenu, mChallengeMenu, mHudMenu, mFooterHudMenu});
    mobile::mobileRater::getInstance().doEvent();
}

void ZarnChallenge::showNewGame() {
    mIsNewChallenge = true;
    hideList();
    mMenuState = STATE_NEWGAME;
    makeCurrent(screen(mNewGameMenu));
    mNewGameMenu->add();
    showHeader("game");
    screen(mFooterHudMenu).add();
}

void ZarnChallenge::hideNewGame() {
    showList();
    if (mMenuState == STATE_NEWGAME)
        mNewGameMenu->remove();
}

void ZarnChallenge::showChallengeSent() {
    showAfterMatch(ChallengeMenu::STATE_CHALLENGE_SENT);
}

void ZarnChallenge::showChallengeUpdate() {
    showAfterMatch(ChallengeMenu::STATE_CHALLENGE_UPDATE);
}

void ZarnChallenge::showChallengeComplete() {
    showAfterMatch(ChallengeMenu::STATE_CHALLENGE_COMPLETE);
}

void ZarnChallenge::hideChallenge() {
    showList();
    if (mMenuState != STATE_CHALLENGE_INFO)
        return;
    if (mFooterHudMenu)
        mFooterHudMenu->showFreeCoins(false);
    takeOff({mChallengeMenu});
    mobile::mobileRater::getInstance().doEvent();
}

bool ZarnChallenge::isListCurrent() const {
    const Screens covers{mLoginMenu,       mProfileMenu, mSettingsMenu, mShopMenu,
                         mLeaderBoardMenu, mWelcomeMenu, mHelpMenu,     mDailyMenu};
    return isOnDisplay(mMainMenu) && mCurrentMenu == mMainMenu.get() && std::ranges::none_of(covers, isOnDisplay);
}

void ZarnChallenge::showAfterMatch(int challengeState) {
    // The list's screen holds the backdrop.
    if (mMainMenu) {
        mMainMenu->add();
        mMainMenu->hideAll();
    }
    showChallenge(challengeState, "game");
}

void ZarnChallenge::showChallenge(int challengeState, const std::string& headerGroup) {
    mMenuState = STATE_CHALLENGE_INFO;
    makeCurrent(screen(mChallengeMenu));
    mChallengeMenu->mState = static_cast<ChallengeMenu::State>(challengeState);
    mChallengeMenu->add();
    showHeader(headerGroup);
}

void ZarnChallenge::showHeader(const std::string& group) {
    screen(mHudMenu).add();
    mHudMenu->showMenu(group);
}

void ZarnChallenge::showList() {
    if (mMainMenu && mCurrentMenu == mMainMenu.get())
        mMainMenu->show("challengeInfo");
}

void ZarnChallenge::hideList() {
    if (mMainMenu)
        mMainMenu->hideAll();
}

void ZarnChallenge::reloadList() {
    mMainMenu->loadChallengeData();
    mFooterHudMenu->add();
}

void ZarnChallenge::makeCurrent(ZarnMenu& menu) {
    mCurrentMenu = &menu;
    uncoverCurrentMenu();
}

bool ZarnChallenge::isOnDisplay(const std::shared_ptr<ZarnMenu>& menu) {
    return menu && menu->isOnDisplay();
}

void ZarnChallenge::takeOff(Screens screens) {
    for (const auto& menu : screens) {
        if (isOnDisplay(menu))
            menu->remove();
    }
}

} // namespace zarn
