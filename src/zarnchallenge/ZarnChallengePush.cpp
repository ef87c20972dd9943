// Registers the device for push notifications, so that the game server can tell the player of a turn or a nudge.
#include "runtime/core/Log.hpp"
#include "services/Device.hpp"
#include "zarnchallenge/Data/UserInfo.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

namespace zarn {
namespace {

using services::PushService;

PushService& service() {
    return *services::device().push;
}

/// "<0a1b 2c3d>" gives "0A1B2C3D".
std::string normalise(std::string token) {
    std::erase(token, ' ');
    for (const char bracket : {'<', '>'})
        if (const auto at = token.find(bracket); at != std::string::npos)
            token.erase(at, 1);
    for (char& c : token)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return token;
}

/// Enough to recognise a token in the log, and too little to use it.
std::string abbreviate(const std::string& token) {
    return token.substr(0, std::min<std::size_t>(token.size() / 4, 6)) + "...";
}

} // namespace

void ZarnChallenge::initPush(const std::string& key, const std::string& secret, const std::string& senderProject,
                             bool debug) {
    mPush.key = key;
    mPush.secret = secret;
    mPush.senderProject = senderProject;
    mPush.debug = debug;
}

void ZarnChallenge::startPush() {
    PushService& push = service();
    if (!push.isSupported() || !push.areNotificationsAvailable() || mPush.isInitialised)
        return;
    push.init(mPush.appID, mPush.senderProject);
    push.observe(PushService::TOKEN_REGISTERED, this, &ZarnChallenge::onTokenRegistered);
    push.addEventListener(PushService::REGISTRATION_FAILED, this, &ZarnChallenge::onTokenRegisteredFailed);
    push.observe(PushService::ALERT_DISMISSED, this, &ZarnChallenge::onAlertDismissed);
    push.observe(PushService::FOREGROUND_NOTIFICATION, this, &ZarnChallenge::onPushNotification);
    push.observe(PushService::RESUMED_FROM_NOTIFICATION, this, &ZarnChallenge::onPushNotification);
    mPush.isInitialised = true;
}

void ZarnChallenge::updatePushAlias(const std::string& alias) {
    if (service().isSupported() && service().areNotificationsEnabled())
        service().setTags({{"userAlias", alias}});
}

void ZarnChallenge::onTokenRegistered(const std::string& reported) {
    const std::string token = normalise(reported);
    UserInfo& user = mUser();
    user.saveQueued();
    Server::updateToken(token);
    updatePushAlias(user.email().empty() ? user.gameID() : user.email());
    rt::log::debug("Registered: {}", abbreviate(token));
}

void ZarnChallenge::onTokenRegisteredFailed() {
    rt::log::debug("Registered Failed");
}

void ZarnChallenge::onAlertDismissed(const std::string& alert) {
    rt::log::debug("dismissed alert {}", alert);
}

void ZarnChallenge::onPushNotification(const std::string& /*payload*/) {
    // The list is fetched afresh whenever it is shown, so a notification has nothing to add.
}

} // namespace zarn
