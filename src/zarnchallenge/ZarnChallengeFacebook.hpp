// The framework's face towards the social network: the social login with its one-time bonus, the user's friends and
// when they last played, and the posts, invitations and notices that screens send.
#pragma once

#include "mobile/mobileFacebook.hpp"
#include "zarnchallenge/Data/ChallengeRecord.hpp"

namespace zarn {

class ZarnChallengeFacebook : public rt::Owner {
public:
    using Callback = mobile::mobileFacebook::ReplyCallback;

    static constexpr const char* READ_PERMISSIONS = "public_profile,user_friends,email";
    static constexpr int LOGIN_BONUS_COINS = 500;
    static constexpr std::size_t FRIENDS_PER_PAGE = 30;

    [[nodiscard]] static ZarnChallengeFacebook& getInstance();

    void initFacebook(const std::string& appName, const std::string& fbNamespace, const std::string& appID,
                      const std::string& appURL = {});
    [[nodiscard]] bool isFacebookLoggedIn() const;
    [[nodiscard]] bool isMobile() const;

    /// However it ends, the controller's shield comes down. Without a social network it tells the player so, and they
    /// stay who they are, unless the deployment allows the game's test login, which makes every such player one user.
    void doFacebookLogin();
    void allowTestLogin(bool allowed) { mAllowsTestLogin = allowed; }
    /// Whether doFacebookLogin would begin a login, rather than tell the player that there is none here.
    [[nodiscard]] bool canLogIn() const;
    void doFacebookLogout();
    void facebookConnectFailed();
    void facebookUserLoaded();
    void facebookLoggedOut() {}

    /// Notes the activity in the reply, if any, and asks the game server about the next page of installed players.
    void getFriendInfo(const std::string& response = {}, int id = 0);

    /// The invitation dialog: for these ids or, without a list, for any friends who lack the game.
    void addFacebookFriends(const mobile::mobileFacebook::FriendIDs& friends = {}, Callback callback = {});
    void facebookOpenGraph(const std::string& action, const std::string& object, const std::string& args,
                           bool isExplicit = false, Callback callback = {});
    void updateChallangeData(const std::string& friendID, const std::string& action);
    void completeChallange(const std::string& gameID, int completed, const std::string& action);
    void nudgeGame(const ChallengeRecord& game);

    /// How many of the registry's installed players the game server has been asked about in this run.
    std::size_t mFacebookFriendOffset = 0;

private:
    void doTestLogin();
    void refuseLogin();
    void sessionOpened(bool success, bool userCancelled);
    void requestProfile();
    void profileLoaded(const rt::Json& profile);
    void loggedIn(const rt::Json& profile, const std::string& oldID);
    void facebookLoginComplete(const std::string& bytes, int id);
    void bonusPaid(const std::string& bytes, int id);
    void friendsLoaded(const rt::Json& reply);

    bool mAllowsTestLogin = false;
};

} // namespace zarn
