// From the stored account to a session with the game server.
#include "engine/Guid.hpp"
#include "mobile/platform.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Random.hpp"
#include "services/PlayerAccount.hpp"
#include "zarnchallenge/Data/Reply.hpp"
#include "zarnchallenge/Data/UserInfo.hpp"
#include "zarnchallenge/Friends.hpp"
#include "zarnchallenge/Menus/DailyMenu.hpp"
#include "zarnchallenge/Menus/LoginMenu.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"
#include "zarnchallenge/ZarnChallengeFacebook.hpp"
#include "zarnchallenge/ZarnChallengeIAP.hpp"
#include "zarnchallenge/ZarnSound.hpp"

namespace zarn {

namespace {

using services::PlayerAccount;

constexpr double REFRESH_POLL_SECONDS = 0.1;
constexpr int GUEST_NUMBERS = 100000;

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

bool ZarnChallenge::isLoggedIn() const {
    const bool isSocial = mUser().authType() == UserInfo::AUTH_KEY && mUser().idType() == UserInfo::ID_FACEBOOK;
    return !isSocial || ZarnChallengeFacebook::getInstance().isFacebookLoggedIn();
}

void ZarnChallenge::doGuestLogin() {
    UserInfo& user = mUser();
    user.setIdType(UserInfo::ID_DEVICE);
    if (user.name().empty())
        user.setName("Guest" + std::to_string(rt::Random::get().below(GUEST_NUMBERS)));
    if (mLoginMenu)
        mLoginMenu->displayConnecting();
    user.saveQueued();
    Friends::getInstance().addUser(user);

    mGameClass->loginComplete();
    loginUser();
    hideLogin();
    showMenu();
    ZarnSound::getInstance().playMusic();
}

void ZarnChallenge::doEmailLogin(const std::string& email) {
    UserInfo& user = mUser();
    if (!email.empty()) {
        user.setEmail(email);
        user.setName(email.substr(0, email.find('@')));
    }
    if (user.email().empty()) {
        showLogin();
        return;
    }

    const std::string oldType = user.idType();
    const std::string oldID = user.gameID();
    identifyUser(UserInfo::ID_EMAIL, user.email());
    if (mLoginMenu)
        mLoginMenu->displayConnecting();

    const auto finish = [=, this] { finishEmailLogin(oldType == UserInfo::ID_EMAIL ? std::string() : oldID); };
    const auto failed = [=, this](const std::string& /*message*/, bool confirmationSent = false) {
        // The game server has not heard of the address; keeping it would part the player from coins and matches.
        identifyUser(oldType, oldID);
        mUser().saveQueued();
        if (confirmationSent)
            showEmailConfirmation();
        else
            ZarnChallengeFacebook::getInstance().facebookConnectFailed();
    };
    const auto saved = [=, this] {
        if (mUser().authType() == UserInfo::AUTH_GUEST)
            PlayerAccount::getInstance().loginWithEmail(mUser().email(), rt::tied(this, finish),
                                                        rt::tied(this, failed));
        else
            finish();
    };
    user.save(rt::tied(this, saved), rt::tied(this, failed));
}

void ZarnChallenge::identifyUser(const std::string& idType, const std::string& gameID) {
    mUser().setIdType(idType);
    mUser().setGameID(gameID);
    Friends::getInstance().addUser(mUser());
}

void ZarnChallenge::finishEmailLogin(const std::string& oldID) {
    loginUser(oldID);
    mGameClass->loginComplete();
    hideLogin();
    showMenu();
}

void ZarnChallenge::showEmailConfirmation() {
    if (mLoginMenu)
        mLoginMenu->showEmailConfirmation();
}

void ZarnChallenge::loginUser(const std::string& oldID, ReplyCallback callback) {
    if (!callback)
        callback = rt::tied(this, &ZarnChallenge::loginComplete);
    const UserInfo& user = mUser();
    Server::loginUser(user.gameID(), oldID, user.name(), mAppID, mPlatform, user.idType(), user.email(),
                      std::move(callback));
}

void ZarnChallenge::loginComplete(const std::string& bytes, int /*id*/) {
    const Reply reply(bytes);
    if (!reply.ok())
        return;
    startPush();
    setUserData(reply);
    setRecordData(reply.record());
}

void ZarnChallenge::renameUser(const std::string& name) {
    mUser().setName(name);
    mUser().saveQueued();
    Friends::getInstance().updateUser(mUser());
    Server::updateName(name);
}

void ZarnChallenge::getGameData(ReplyCallback callback) {
    rt::log::debug("Getting getGameData");
    Server::gameData(std::move(callback));
}

void ZarnChallenge::gameDataComplete(const std::string& bytes, int /*id*/) {
    const Reply reply(bytes);
    if (!reply.ok())
        return;
    setGameData(reply.gameData());
    ZarnChallengeIAP::getInstance().initIAP();
    if (const auto files = mGameData.dailyFiles(); files && !mDailyMenu && !mUser().firstTime())
        screen(mDailyMenu).streamData(*files);
}

} // namespace zarn
