// The one place that talks to the social network: login, graph requests, open-graph posts and invitations, with its
// events turned into plain callbacks. Where the network is not supported the getters give false and nothing starts.
#pragma once

#include "services/SocialNetwork.hpp"

#include <optional>
#include <vector>

namespace mobile {

class mobileFacebook : public rt::Owner {
public:
    using Parameters = services::SocialNetwork::Parameters;
    using ReplyCallback = services::SocialNetwork::ReplyCallback;
    using SessionCallback = std::function<void(bool success, bool userCancelled)>;
    using FriendIDs = std::optional<std::vector<std::string>>;

    /// The request dialog takes no more.
    static constexpr std::size_t MAX_INVITED = 40;

    [[nodiscard]] static mobileFacebook& getInstance();

    void initFacebook(const std::string& appName, const std::string& fbNamespace, const std::string& appID,
                      const std::string& appURL = {});

    [[nodiscard]] bool isSupported() const;
    [[nodiscard]] bool isSessionOpen() const;
    [[nodiscard]] bool isFacebookLoggedIn() const { return isSessionOpen(); }
    [[nodiscard]] std::string accessToken() const;
    [[nodiscard]] bool isMobile() const { return true; }

    /// Permissions are separated by commas. The callback stays set, and hears of later logins too.
    void openSessionWithReadPermissions(const std::string& permissons, SessionCallback callback);
    void reauthorizeSessionWithPublishPermissions(const std::string& permissons, SessionCallback callback);
    void logoutFacebook();

    /// Failures reach the callback like replies.
    void requestWithGraphPath(const std::string& path, const Parameters& parameters, const std::string& httpMethord,
                              ReplyCallback callback);
    void requestMyProfile(ReplyCallback callback);
    void requestFacebookFriends(ReplyCallback callback);
    /// Dropped without an open session.
    void facebookOpenGraph(const std::string& action, const std::string& object, const std::string& args,
                           bool isExplicit = false, ReplyCallback callback = {});

    /// The invitation dialog: for these friends or, without a list, for any who lack the game.
    void addFacebookFriends(const FriendIDs& friends = {}, const std::string& message = {},
                            ReplyCallback callback = {});
    void inviteFriends(const std::string& message = {});
    void shareDialog(const std::string& message, const std::string& title, const std::string& data,
                     const std::string& filters, const std::string& to, const std::string& excludeIds,
                     bool frictionless, const std::string& actionType, const std::string& objectID,
                     const std::string& suggestions, ReplyCallback callback);

    /// None of these leaves the device: players hear of turns and results through the game server.
    void updateChallangeData(const std::string& friendID, const std::string& action);
    void dialog(const std::string& /*method*/, const Parameters& /*parameters*/, const ReplyCallback& /*callback*/) {}
    void completeChallange(const std::string& /*gameID*/, int /*completed*/, const std::string& /*action*/) {}
    void facebookWallPost(const std::string& caption, const std::string& image, const ReplyCallback& callback = {});

    std::string mAppID;
    std::string mAppName;
    /// The game's canvas page, which is the base of its open-graph objects.
    std::string mAppURL;
    bool mIsLoggedIn = false;

private:
    void showRequestDialog(const std::string& message, const std::string& title, const rt::Json& request,
                           ReplyCallback callback);

    SessionCallback mLoginCallback;
    SessionCallback mPermissionsCallback;
};

} // namespace mobile
