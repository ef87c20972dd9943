// The social login, in the order of its steps: session, profile, player account, game server, bonus.
#include "runtime/core/Log.hpp"
#include "services/PlayerAccount.hpp"
#include "zarnchallenge/CoinGain.hpp"
#include "zarnchallenge/Data/UserInfo.hpp"
#include "zarnchallenge/Friends.hpp"
#include "zarnchallenge/Menus/LoginMenu.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"
#include "zarnchallenge/ZarnChallengeFacebook.hpp"
#include "zarnchallenge/ZarnSound.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace zarn {
namespace {

using mobile::mobileFacebook;
using rt::json::has;
using rt::json::member;
using rt::json::toText;

ZarnChallenge& controller() {
    return ZarnChallenge::getInstance();
}

void leaveLoginScreen() {
    controller().hideLogin();
    controller().showMenu();
}

// A field the profile lacks keeps its present value, because each call hands that value to toText
// as the fallback. The player thus loses no stored data when the network withholds, say, the
// birthday. The caller must run this before the game server's login, which sends the name and the
// email.
void copyProfile(const rt::Json& profile, UserInfo& user) {
    user.setEmail(toText(member(profile, "email"), user.email()));
    user.setBirthday(toText(member(profile, "birthday"), user.birthday()));
    user.setLast(toText(member(profile, "last_name"), user.last()));
    user.setLocation(toText(member(member(profile, "location"), "name"), user.location()));
    user.setLocale(toText(member(profile, "locale"), user.locale()));
    // A name the player already has wins over the network's. "Guest4217" or an empty name gives
    // way to the profile's first name, while "Anna" stays.
    if (user.name().empty() || user.name().find("Guest") != std::string::npos)
        user.setName(toText(member(profile, "first_name"), user.name()));
}

} // namespace

// Has three ways on. Without a network it ends at once in the test login or the refusal; with an
// open session it goes straight to the profile; otherwise sessionOpened carries on once the
// network has answered. The connecting panel comes after the support check, so a refusal leaves
// the login menu as it was.
void ZarnChallengeFacebook::doFacebookLogin() {
    mobileFacebook& network = mobileFacebook::getInstance();
    if (!network.isSupported()) {
        if (mAllowsTestLogin)
            doTestLogin();
        else
            refuseLogin();
        return;
    }
    if (controller().mLoginMenu)
        controller().mLoginMenu->displayConnecting();
    if (network.isSessionOpen())
        requestProfile();
    else
        network.openSessionWithReadPermissions(READ_PERMISSIONS, rt::tied(this, &ZarnChallengeFacebook::sessionOpened));
}

bool ZarnChallengeFacebook::canLogIn() const {
    return mAllowsTestLogin || mobileFacebook::getInstance().isSupported();
}

void ZarnChallengeFacebook::refuseLogin() {
    rt::log::debug("There is no social network here to log in to");
    controller().removeShield();
    const std::string& name = controller().mUser().name();
    controller().showNotice("Facebook", "Facebook is not available on this device.",
                            name.empty() ? "You can play as a guest."
                                         : fmt::format("You are still playing as {}.", name));
}

// The game sets up the user first, because finishLogin sends the id and name found in mUser to the
// server. This path does not pass facebookLoginComplete, so it pays no login bonus.
void ZarnChallengeFacebook::doTestLogin() {
    controller().removeShield();
    if (ZarnChallengeGame* const game = controller().gameClass())
        game->doFakeLogin();
    controller().finishLogin();
    getFriendInfo();
}

// Cancelling and failing are treated alike; userCancelled goes no further than the log.
void ZarnChallengeFacebook::sessionOpened(bool success, bool userCancelled) {
    rt::log::debug("Read Permissions success:{},userCancelled:{},error:null", success, userCancelled);
    if (success) {
        requestProfile();
        return;
    }
    controller().removeShield();
    // After a logout there is no list to go back to: it would wait for a session for ever.
    if (controller().mMenuState == ZarnChallenge::STATE_LOGIN || !controller().isLoggedIn())
        facebookConnectFailed();
    else
        leaveLoginScreen();
}

void ZarnChallengeFacebook::requestProfile() {
    mobileFacebook::getInstance().requestWithGraphPath("/me", {}, "GET",
                                                       rt::tied(this, &ZarnChallengeFacebook::profileLoaded));
}

void ZarnChallengeFacebook::profileLoaded(const rt::Json& profile) {
    if (profile.is_null()) {
        controller().removeShield();
        // The connecting panel has no button, so left up it would trap the player.
        if (controller().mLoginMenu && controller().mLoginMenu->isOnDisplay())
            facebookConnectFailed();
        return;
    }
    // The error may sit at the top level or inside "body". Either way the player returns to the
    // login screen before the user record has been touched.
    if (has(profile, "error") || has(member(profile, "body"), "error")) {
        controller().removeShield();
        controller().showLogin();
        return;
    }

    // This is a reference to the live user, so the old type and id must be copied out before
    // identifyUser overwrites them. Both proceed and giveUp depend on those copies.
    const UserInfo& user = controller().mUser();
    const std::string oldType = user.idType();
    const std::string oldID = user.gameID();
    controller().identifyUser(UserInfo::ID_FACEBOOK, toText(member(profile, "id"), oldID));

    mobileFacebook& network = mobileFacebook::getInstance();
    // The friends are fetched alongside the login, and neither waits for the other.
    network.requestWithGraphPath("/me/friends?access_token=" + network.accessToken() +
                                     "&&fields=id,first_name,installed",
                                 {}, "GET", rt::tied(this, &ZarnChallengeFacebook::friendsLoaded));

    // The old id travels on only when the kind of login changes. A device user "d1" passes "d1" to
    // the server's login; someone who was a Facebook user already passes an empty text. The
    // profile is captured by value because the account may answer after this method has returned.
    auto proceed = rt::tied(this, [=, this] { loggedIn(profile, oldType != UserInfo::ID_FACEBOOK ? oldID : ""); });
    // Only a guest needs the account login by key; other users go on at once.
    if (user.authType() != UserInfo::AUTH_GUEST) {
        proceed();
        return;
    }
    // Undoes identifyUser, so a failed account login leaves the player with the type and id they
    // had before.
    auto giveUp = rt::tied(this, [=, this](const std::string& /*message*/) {
        controller().restoreUser(oldType, oldID);
        controller().removeShield();
        facebookConnectFailed();
    });
    // By now gameID() gives the id from the profile, since identifyUser has run.
    services::PlayerAccount::getInstance().loginWithKey(user.gameID(), proceed, giveUp);
}

void ZarnChallengeFacebook::loggedIn(const rt::Json& profile, const std::string& oldID) {
    ZarnSound::getInstance().playMusic();
    UserInfo& user = controller().mUser();
    copyProfile(profile, user);
    Friends::getInstance().updateUser(user);

    // The request takes its values from mUser, hence the profile is copied before it. It also
    // names facebookLoginComplete as the callback, which replaces the default loginComplete.
    controller().finishLogin(oldID, rt::tied(this, &ZarnChallengeFacebook::facebookLoginComplete));
    user.saveQueued();
}

// Runs loginComplete first, so that the bonus check sees the user as the server's reply left them.
// The flag goes up before the coins are requested, so another login in the meantime asks for no
// second bonus.
void ZarnChallengeFacebook::facebookLoginComplete(const std::string& bytes, int id) {
    controller().loginComplete(bytes, id);
    if (UserInfo& user = controller().mUser(); !user.facebook()) {
        user.setFacebook(true);
        Server::gainCoins(LOGIN_BONUS_COINS, rt::tied(this, &ZarnChallengeFacebook::bonusPaid));
    }
    controller().removeShield();
}

void ZarnChallengeFacebook::bonusPaid(const std::string& bytes, int /*id*/) {
    applyCoinGain(bytes);
    controller().mUser().saveQueued();
}

void ZarnChallengeFacebook::doFacebookLogout() {
    mobileFacebook::getInstance().logoutFacebook();
    // Closing the settings brings the list back up, so hideMenu has to follow it and showLogin
    // comes last.
    controller().hideSettings();
    controller().hideMenu();
    controller().showLogin();
}

// The email login ends here too when it fails. This does not lower the shield, so callers that
// have one up do so themselves.
void ZarnChallengeFacebook::facebookConnectFailed() {
    if (controller().mLoginMenu)
        controller().mLoginMenu->showConnectionFailed();
}

void ZarnChallengeFacebook::facebookUserLoaded() {
    if (controller().mIsStarted)
        leaveLoginScreen();
}

} // namespace zarn
