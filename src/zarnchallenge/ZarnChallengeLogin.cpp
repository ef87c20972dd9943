// The three kinds of login, and what every login ends with: the game server's login, the game's hook and the list.
#include "runtime/core/Random.hpp"
#include "services/PlayerAccount.hpp"
#include "zarnchallenge/Data/Reply.hpp"
#include "zarnchallenge/Data/UserInfo.hpp"
#include "zarnchallenge/Friends.hpp"
#include "zarnchallenge/Menus/LoginMenu.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"
#include "zarnchallenge/ZarnChallengeFacebook.hpp"
#include "zarnchallenge/ZarnSound.hpp"

namespace zarn {

namespace {

constexpr int GUEST_NUMBERS = 100000;

} // namespace

// Only a Facebook user with a key login can count as logged out, namely when the network's session
// is gone. Guests and email users give true without a look at the network.
bool ZarnChallenge::isLoggedIn() const {
    const bool isSocial = mUser().authType() == UserInfo::AUTH_KEY && mUser().idType() == UserInfo::ID_FACEBOOK;
    return !isSocial || ZarnChallengeFacebook::getInstance().isFacebookLoggedIn();
}

void ZarnChallenge::doGuestLogin() {
    UserInfo& user = mUser();
    user.setIdType(UserInfo::ID_DEVICE);
    // The "Guest" in the name matters: the social login looks for it to decide whether the
    // profile's first name may replace it. A stored name is kept.
    if (user.name().empty())
        user.setName("Guest" + std::to_string(rt::Random::get().below(GUEST_NUMBERS)));
    if (mLoginMenu)
        mLoginMenu->displayConnecting();
    user.saveQueued();
    Friends::getInstance().addUser(user);

    if (mGameClass)
        mGameClass->loginComplete();
    loginUser();
    hideLogin();
    showMenu();
    ZarnSound::getInstance().playMusic();
}

// Goes through identify, save and, for a guest, the account login before finishLogin. An empty
// argument means the stored address; if there is none either, the login screen returns with
// nothing changed.
void ZarnChallenge::doEmailLogin(const std::string& email) {
    UserInfo& user = mUser();
    // A login that fails leaves the player as they were, name and address too: the next login would rename them at
    // the server.
    const UserInfo::Identity before = user.clone();
    if (!email.empty()) {
        user.setEmail(email);
        // Takes the part before the '@'. Without one, find gives npos and substr returns the whole
        // text.
        user.setName(email.substr(0, email.find('@')));
    }
    if (user.email().empty()) {
        showLogin();
        return;
    }

    identifyUser(UserInfo::ID_EMAIL, user.email());
    if (mLoginMenu)
        mLoginMenu->displayConnecting();

    // The old id goes to the server only when the kind of login changes, so an email user logging
    // in again sends none. The lambdas copy before, as they run after this method has returned.
    const auto finish = [=, this] { finishLogin(before.idType == UserInfo::ID_EMAIL ? std::string() : before.gameID); };
    // Serves both the save and the account login; a failed save leaves confirmationSent at false.
    // The whole identity is copied back first, then restoreUser registers it with Friends and
    // queues the save.
    const auto failed = [=, this](const std::string& /*message*/, bool confirmationSent = false) {
        mUser().copy(before);
        restoreUser(before.idType, before.gameID);
        if (confirmationSent)
            showEmailConfirmation();
        else
            ZarnChallengeFacebook::getInstance().facebookConnectFailed();
    };
    // The authType is read after the save has finished, not when the login began.
    const auto saved = [=, this] {
        if (mUser().authType() == UserInfo::AUTH_GUEST)
            services::PlayerAccount::getInstance().loginWithEmail(mUser().email(), rt::tied(this, finish),
                                                                  rt::tied(this, failed));
        else
            finish();
    };
    user.save(rt::tied(this, saved), rt::tied(this, failed));
}

void ZarnChallenge::showEmailConfirmation() {
    if (mLoginMenu)
        mLoginMenu->showEmailConfirmation();
}

// Sets type and id together before the registry sees the user. Nothing is saved here; that is left
// to the caller, as in restoreUser.
void ZarnChallenge::identifyUser(const std::string& idType, const std::string& gameID) {
    mUser().setIdType(idType);
    mUser().setGameID(gameID);
    Friends::getInstance().addUser(mUser());
}

void ZarnChallenge::restoreUser(const std::string& idType, const std::string& gameID) {
    // Keeping an id that the game server does not know would part the player from their coins and matches.
    identifyUser(idType, gameID);
    mUser().saveQueued();
}

void ZarnChallenge::renameUser(const std::string& name) {
    mUser().setName(name);
    mUser().saveQueued();
    Friends::getInstance().updateUser(mUser());
    Server::updateName(name);
}

// A caller's own callback replaces loginComplete, so it has to call that itself, as
// facebookLoginComplete does, or the reply's data are not taken over.
void ZarnChallenge::loginUser(const std::string& oldID, ReplyCallback callback) {
    if (!callback)
        callback = rt::tied(this, &ZarnChallenge::loginComplete);
    const UserInfo& user = mUser();
    Server::loginUser(user.gameID(), oldID, user.name(), mAppID, mPlatform, user.idType(), user.email(),
                      std::move(callback));
}

// Does not wait for the server: the menu appears at once, and loginComplete fills in the data when
// the reply comes.
void ZarnChallenge::finishLogin(const std::string& oldID, ReplyCallback callback) {
    loginUser(oldID, std::move(callback));
    if (mGameClass)
        mGameClass->loginComplete();
    hideLogin();
    showMenu();
}

void ZarnChallenge::loginComplete(const std::string& bytes, int /*id*/) {
    const Reply reply(bytes);
    // After a failed reply push is not started, and the data at hand stay as they are.
    if (!reply.ok())
        return;
    startPush();
    setUserData(reply);
    setRecordData(reply);
}

} // namespace zarn
