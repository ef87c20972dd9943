/*
 * Passes the game's social requests to the device's social network and turns its events into
 * stored or one-off callbacks. initFacebook registers the listeners and keeps the application's
 * id, name and URL, which later requests read. Login and permission answers go to two long-lived
 * callbacks, while graph, profile and dialog answers go to the callback given with the request.
 * Support is checked before the network is asked to do anything, and an unsupported request drops
 * its callback uncalled.
 */
#include "mobile/mobileFacebook.hpp"

#include "runtime/core/Immortal.hpp"
#include "runtime/core/Log.hpp"
#include "services/Device.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace mobile {
namespace {

using rt::Json;
using services::SocialNetwork;

// The service object must exist even where the network is not supported, because isSupported puts
// its question to that same object.
SocialNetwork& network() {
    return *services::device().social;
}

// An unset callback is skipped, so an event may arrive before anyone has asked for a session.
void tell(const mobileFacebook::SessionCallback& stored, bool success, bool userCancelled) {
    // A copy, since the callback may start another login.
    if (const auto callback = stored)
        callback(success, userCancelled);
}

} // namespace

mobileFacebook& mobileFacebook::getInstance() {
    static rt::Immortal<mobileFacebook> instance;
    return *instance;
}

void mobileFacebook::initFacebook(const std::string& appName, const std::string& /*fbNamespace*/,
                                  const std::string& appID, const std::string& appURL) {
    // Listeners are registered only with support. Elsewhere the session callbacks can still be
    // stored, but nothing calls them.
    if (isSupported()) {
        network().init(appID);
        network().addEventListener(SocialNetwork::LOGGED_IN, this, [this] {
            mIsLoggedIn = true;
            tell(mLoginCallback, true, false);
        });
        network().addEventListener(SocialNetwork::LOGIN_FAILED, this, [this] { tell(mLoginCallback, false, false); });
        network().addEventListener(SocialNetwork::LOGIN_CANCELLED, this, [this] { tell(mLoginCallback, false, true); });
        network().addEventListener(SocialNetwork::READ_PERMISSIONS_UPDATED, this,
                                   [this] { tell(mPermissionsCallback, false, true); });
    }
    // Stored whether or not the network is supported. The id and name go into request dialogs, and
    // facebookOpenGraph builds its object address on the URL.
    mAppID = appID;
    mAppName = appName;
    mAppURL = appURL;
}

bool mobileFacebook::isSupported() const {
    return network().isSupported();
}

// Asks the network afresh and does not read mIsLoggedIn, which the login event sets. The support
// check comes first, so an unsupported network is not asked about authentication.
bool mobileFacebook::isSessionOpen() const {
    return isSupported() && network().isAuthenticated();
}

std::string mobileFacebook::accessToken() const {
    return isSupported() ? network().accessToken() : "";
}

void mobileFacebook::openSessionWithReadPermissions(const std::string& permissons, SessionCallback callback) {
    // Stored before the login starts, so that an answer arriving at once already finds the new
    // callback. It replaces the previous one, which then hears nothing more.
    mLoginCallback = std::move(callback);
    if (isSupported())
        network().authenticate(permissons);
}

void mobileFacebook::reauthorizeSessionWithPublishPermissions(const std::string& permissons, SessionCallback callback) {
    // Kept apart from the login callback, so that a change of permissions does not answer whoever
    // asked for the login.
    mPermissionsCallback = std::move(callback);
    if (isSupported())
        network().requestReadPermissions(permissons);
}

void mobileFacebook::logoutFacebook() {
    if (isSupported())
        network().logOut();
}

void mobileFacebook::requestWithGraphPath(const std::string& path, const Parameters& parameters,
                                          const std::string& httpMethord, ReplyCallback callback) {
    if (isSupported())
        network().graphRequest(path, httpMethord, parameters, std::move(callback));
}

void mobileFacebook::requestMyProfile(ReplyCallback callback) {
    if (!isSupported())
        return;
    // The reply is a list, of which the caller gets element 0. For a reply [A, B] the callback
    // here receives A, while requestFacebookFriends, which makes the same network request, hands
    // on {"data": [A, B]}.
    network().requestProfile([callback = std::move(callback)](const Json& list) {
        if (callback)
            callback(rt::json::element(list, 0));
    });
    // A separate request whose answer is only logged; the profile callback neither waits for it
    // nor sees it.
    network().requestAdvertisingId([](const std::string& id) { rt::log::debug("Ad id is:{}", id); });
}

void mobileFacebook::requestFacebookFriends(ReplyCallback callback) {
    // Without a callback no request is made, unlike in requestMyProfile, which still asks and then
    // ignores the reply.
    if (isSupported() && callback)
        network().requestProfile([callback = std::move(callback)](const Json& list) { callback({{"data", list}}); });
}

void mobileFacebook::facebookOpenGraph(const std::string& action, const std::string& object, const std::string& args,
                                       bool /*isExplicit*/, ReplyCallback callback) {
    rt::log::debug("facebookOpenGraph");
    // The object's name becomes the parameter's key. With object "coin", args "5" and a page P,
    // the POST carries coin = P?opengraph=5.
    if (isSessionOpen())
        requestWithGraphPath(action, {{object, mAppURL + "?opengraph=" + args}}, "POST", std::move(callback));
}

void mobileFacebook::addFacebookFriends(const FriendIDs& friends, const std::string& message, ReplyCallback callback) {
    // What decides is whether a list was given, not whether it has entries. With 45 friends, `to`
    // holds the first 40 ids joined by commas; an empty list still sets `to`, as empty text; with
    // no list at all, the filter is set instead.
    Json request{{"app_id", mAppID}, {"title", mAppName}, {"message", message}};
    if (friends)
        request["to"] =
            fmt::to_string(fmt::join(std::span(*friends).first(std::min(friends->size(), MAX_INVITED)), ","));
    else
        request["filters"] = Json::array({"app_non_users"});
    showRequestDialog(message, mAppName, request, std::move(callback));
}

void mobileFacebook::inviteFriends(const std::string& message) {
    if (!isSupported())
        return;
    // Goes straight to the network and not through the private showRequestDialog, since that
    // helper hides a failed ending and this method logs each ending separately.
    network().showRequestDialog(mAppName, message, Json::object(), [](auto ending, const Json& data) {
        using namespace rt::json;
        if (ending == SocialNetwork::DialogEnding::Cancelled) {
            rt::log::debug("The Request Dialog was canceled.");
        } else if (ending == SocialNetwork::DialogEnding::Failed) {
            // The reason is looked up two levels down in the reply, as `message` inside `error`.
            rt::log::debug("The Request Dialog has failed:{}", toText(member(member(data, "error"), "message")));
        } else {
            std::vector<std::string> ids;
            for (const Json& id : elements(member(data, "to")))
                ids.push_back(toText(id));
            rt::log::debug("These ids were invited:{}", fmt::join(ids, ","));
        }
    });
}

void mobileFacebook::shareDialog(const std::string& message, const std::string& title, const std::string& data,
                                 const std::string& filters, const std::string& to, const std::string& excludeIds,
                                 bool frictionless, const std::string& actionType, const std::string& objectID,
                                 const std::string& suggestions, ReplyCallback callback) {
    // Every field is sent, even when its text is empty. Message and title travel as separate
    // arguments and are not repeated in the request, as they are in addFacebookFriends.
    const Json request{{"data", data},
                       {"filters", filters},
                       {"to", to},
                       {"exclude_ids", excludeIds},
                       {"frictionless", frictionless},
                       {"action_type", actionType},
                       {"object_id", objectID},
                       {"suggestions", suggestions}};
    showRequestDialog(message, title, request, std::move(callback));
}

void mobileFacebook::showRequestDialog(const std::string& message, const std::string& title, const Json& request,
                                       ReplyCallback callback) {
    if (!isSupported())
        return;
    // A cancelled dialog still reaches the callback if it brought data. A failure or null data
    // gives no call at all, so a caller must not wait for an answer.
    network().showRequestDialog(message, title, request,
                                [callback = std::move(callback)](auto ending, const Json& data) {
                                    // Callers take any result without `cancel` for a sent request.
                                    if (callback && !data.is_null() && ending != SocialNetwork::DialogEnding::Failed)
                                        callback(data);
                                });
}

void mobileFacebook::updateChallangeData(const std::string& friendID, const std::string& action) {
    dialog("apprequests",
           {{"app_id", mAppID},
            {"title", mAppName},
            {"message", action},
            {"action_type", "turn"},
            {"to", friendID},
            {"frictionless", "1"}},
           {});
}

void mobileFacebook::facebookWallPost(const std::string& /*caption*/, const std::string& /*image*/,
                                      const ReplyCallback& /*callback*/) {
    rt::log::debug("facebookWallPost");
}

} // namespace mobile
