// From the stored account to the login screen: the player-account service, the refresh of the stored player, and the
// game data that the run asks for once.
#include "engine/Guid.hpp"
#include "mobile/platform.hpp"
#include "runtime/core/Log.hpp"
#include "services/PlayerAccount.hpp"
#include "zarnchallenge/Data/Reply.hpp"
#include "zarnchallenge/Data/UserInfo.hpp"
#include "zarnchallenge/Menus/DailyMenu.hpp"
#include "zarnchallenge/Menus/LoginMenu.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"
#include "zarnchallenge/ZarnChallengeFacebook.hpp"
#include "zarnchallenge/ZarnChallengeIAP.hpp"

namespace zarn {

namespace {

using services::PlayerAccount;

constexpr double REFRESH_POLL_SECONDS = 0.1;
constexpr double GAME_DATA_RETRY_SECONDS = 2;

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
        getGameData(rt::tied(this, &ZarnChallenge::gameDataComplete));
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

void ZarnChallenge::getGameData(ReplyCallback callback) {
    rt::log::debug("Getting getGameData");
    Server::gameData(std::move(callback));
}

void ZarnChallenge::gameDataComplete(const std::string& bytes, int /*id*/) {
    const bool isOnLoginScreen = mLoginMenu && mLoginMenu->isOnDisplay();
    if (bytes.empty()) {
        // The server could not be reached. A refusal is final, but the run needs the data once the server is back.
        if (isOnLoginScreen && !mLoginMenu->isConnecting())
            mLoginMenu->displayNetworkIssue();
        rt::Clock::get().cancel(mGameDataRetry);
        mGameDataRetry = rt::Clock::get().after(
            GAME_DATA_RETRY_SECONDS, this, [this] { getGameData(rt::tied(this, &ZarnChallenge::gameDataComplete)); });
        return;
    }
    if (isOnLoginScreen && mLoginMenu->showsNetworkIssue())
        mLoginMenu->displayLogin();
    const Reply reply(bytes);
    if (!reply.ok())
        return;
    setGameData(reply.gameData());
    ZarnChallengeIAP::getInstance().initIAP();
    const bool isLaterRun = !mUser().firstTime() && !mIsFirstRun;
    if (const auto files = mGameData.dailyFiles(); files && !mDailyMenu && isLaterRun)
        screen(mDailyMenu).streamData(*files);
}

} // namespace zarn
