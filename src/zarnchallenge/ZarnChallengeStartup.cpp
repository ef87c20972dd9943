// From the stored account to the login screen: the player-account service, the refresh of the stored player, and the
// game data that the run asks for once.
#include "engine/Guid.hpp"
#include "mobile/platform.hpp"
#include "runtime/core/Log.hpp"
#include "services/PlayerAccount.hpp"
#include "zarnchallenge/Data/Reply.hpp"
#include "zarnchallenge/Data/UserInfo.hpp"
#include "zarnchallenge/Menus/ChallengeMenu.hpp"
#include "zarnchallenge/Menus/DailyMenu.hpp"
#include "zarnchallenge/Menus/LoginMenu.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"
#include "zarnchallenge/ZarnChallengeFacebook.hpp"
#include "zarnchallenge/ZarnChallengeIAP.hpp"

namespace zarn {

namespace {

using services::PlayerAccount;

constexpr double REFRESH_POLL_SECONDS = 0.1;

std::string platformName() {
    if (mobile::platform::isOnIOS())
        return "ios";
    return mobile::platform::isOnAndroid() ? "android" : "desktop";
}

} // namespace

UserInfo& ZarnChallenge::mUser() const {
    static rt::Immortal<UserInfo> beforeAccountStarts;
    UserInfo* current = PlayerAccount::getInstance().currentPlayer<UserInfo>();
    return current ? *current : *beforeAccountStarts;
}

void ZarnChallenge::initPlayerAccount(const std::string& appID, const std::string& key) {
    PlayerAccount::getInstance().setPlayerClass<UserInfo>();
    PlayerAccount::getInstance().init(appID, key, mVersion + "_" + platformName());
    doRefresh();
}

void ZarnChallenge::doRefresh() {
    isRefeshing = true;
    const auto refreshed = [this] {
        rt::log::debug("player refresh");
        playerAccountRefresh();
    };
    const auto failed = [this](const std::string& message) {
        rt::log::debug("player refresh error: {}", message);
        playerAccountRefresh();
    };
    mUser().refresh(rt::tied(this, refreshed), rt::tied(this, failed));
}

void ZarnChallenge::playerAccountRefresh() {
    mPlatform = platformName();
    if (mUser().gameID().empty())
        mUser().setGameID(mPlatform == "desktop" ? engine::Guid::create() : mobile::platform::getID());
    mUser().saveQueued();
    isRefeshing = false;
}

void ZarnChallenge::start() {
    if (!mIsStarted) {
        mIsStarted = true;
        mParent->addChild(rt::share(this));
        showLogin();
        askForGameData();
    }

    if (isRefeshing) {
        mLoginMenu->showMenu(false);
        mLoginMenu->displayConnecting();
        rt::Clock::get().after(REFRESH_POLL_SECONDS, this, &ZarnChallenge::start);
        return;
    }

    mLoginMenu->hideConnecting();
    mLoginMenu->showMenu(true);
    mLoginMenu->displayLogin(false);
    resumeLogin();
}

void ZarnChallenge::resumeLogin() {
    ZarnChallengeFacebook& social = ZarnChallengeFacebook::getInstance();
    if (mUser().authType() == UserInfo::AUTH_KEY && social.isFacebookLoggedIn())
        social.doFacebookLogin();
    else if (mUser().authType() == UserInfo::AUTH_EMAIL)
        doEmailLogin(mUser().authId());
    else
        mLoginMenu->displayLogin();
}

void ZarnChallenge::getGameData(ReplyCallback callback, OverdueCallback overdue) {
    rt::log::debug("Getting getGameData");
    Server::gameData(std::move(callback), std::move(overdue));
}

void ZarnChallenge::askForGameData() {
    if (std::exchange(mIsAskingGameData, true))
        return;
    getGameData(rt::tied(this, &ZarnChallenge::gameDataComplete), rt::tied(this, &ZarnChallenge::gameDataOverdue));
}

void ZarnChallenge::gameDataOverdue() {
    if (mLoginMenu && mLoginMenu->isOnDisplay() && !mLoginMenu->isConnecting())
        mLoginMenu->displayNetworkIssue();
}

void ZarnChallenge::gameDataComplete(const std::string& bytes, int /*id*/) {
    mIsAskingGameData = false;
    if (mLoginMenu && mLoginMenu->isOnDisplay() && mLoginMenu->showsNetworkIssue())
        mLoginMenu->displayLogin();
    // A refusal is final for now; a match that finds the data missing asks again.
    const Reply reply(bytes);
    if (!reply.ok())
        return;
    setGameData(reply.gameData());
    if (mChallengeMenu)
        mChallengeMenu->gameDataArrived();
    ZarnChallengeIAP::getInstance().initIAP();
    const bool isLaterRun = !mUser().firstTime() && !mIsFirstRun;
    if (const auto files = mGameData.dailyFiles(); files && !mDailyMenu && isLaterRun)
        screen(mDailyMenu).streamData(*files);
}

} // namespace zarn
