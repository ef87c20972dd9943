/*
 * Connects the Facebook layer with the friends registry and the game server. A loaded friend list
 * is entered in the registry, and then getFriendInfo asks the server page by page when the
 * installed friends were last active, acting as the callback of its own requests. The place
 * reached is kept in mFacebookFriendOffset between replies. The other operations hand their
 * arguments to the platform layer, and a nudge first works out which of the two players is the
 * user.
 */
#include "zarnchallenge/ZarnChallengeFacebook.hpp"

#include "runtime/core/Log.hpp"
#include "zarnchallenge/Data/Reply.hpp"
#include "zarnchallenge/Friends.hpp"
#include "zarnchallenge/Server.hpp"

#include <nlohmann/json.hpp>

namespace zarn {

using mobile::mobileFacebook;

ZarnChallengeFacebook& ZarnChallengeFacebook::getInstance() {
    static rt::Immortal<ZarnChallengeFacebook> instance;
    return *instance;
}

void ZarnChallengeFacebook::initFacebook(const std::string& appName, const std::string& fbNamespace,
                                         const std::string& appID, const std::string& appURL) {
    mobileFacebook::getInstance().initFacebook(appName, fbNamespace, appID, appURL);
}

bool ZarnChallengeFacebook::isFacebookLoggedIn() const {
    return mobileFacebook::getInstance().isFacebookLoggedIn();
}

bool ZarnChallengeFacebook::isMobile() const {
    return mobileFacebook::getInstance().isMobile();
}

void ZarnChallengeFacebook::friendsLoaded(const rt::Json& reply) {
    using namespace rt::json;
    if (!has(reply, "data"))
        return;
    // Entries without an id are passed over, since the registry finds friends by it.
    for (const rt::Json& entry : elements(member(reply, "data")))
        if (const std::string id = toText(member(entry, "id")); !id.empty())
            Friends::getInstance().getFriend(id, std::string(FriendInfo::FRIEND_TYPE_FACEBOOK),
                                             toText(member(entry, "first_name")), toBool(member(entry, "installed")));
    // Called with its default arguments, this sends the first request; it comes after the loop so
    // that the friends just entered can be among those asked about.
    getFriendInfo();
}

void ZarnChallengeFacebook::getFriendInfo(const std::string& response, int /*id*/) {
    // Far beyond any real date, and small enough to be held in milliseconds.
    constexpr std::int64_t LATEST_SECONDS = 1'000'000'000'000;

    Friends& friends = Friends::getInstance();
    // A reply that is not ok updates nobody, but the paging below goes on, so one failed page does
    // not hold up the rest. Times are clamped before conversion: a negative one becomes 0, and a
    // huge one the limit above.
    if (const Reply reply(response); reply.ok())
        for (const PlayerActivity& activity : reply.friends())
            friends.getFriend(activity.userid, activity.deviceid).mLastSeen =
                engine::DateTime(std::chrono::seconds(std::clamp<std::int64_t>(activity.lastTime, 0, LATEST_SECONDS)));

    const Friends::List& installed = friends.installedFriends();
    std::vector<std::string> page;
    // The offset moves on as the page is filled, before any answer comes, and is not reset here.
    // If a page held 20, 45 installed friends would go out as 20, 20 and 5. It counts positions,
    // so it relies on friends already passed keeping their places in the list.
    while (page.size() < FRIENDS_PER_PAGE && mFacebookFriendOffset < installed.size())
        page.push_back(installed[mFacebookFriendOffset++]->mID);
    // An empty page ends the chain. Otherwise the reply calls this method again, so one request is
    // out at a time.
    if (!page.empty())
        Server::getFriendInfo(page, rt::tied(this, &ZarnChallengeFacebook::getFriendInfo));
}

void ZarnChallengeFacebook::addFacebookFriends(const mobileFacebook::FriendIDs& friends, Callback callback) {
    mobileFacebook::getInstance().addFacebookFriends(friends, "", std::move(callback));
}

void ZarnChallengeFacebook::facebookOpenGraph(const std::string& action, const std::string& object,
                                              const std::string& args, bool isExplicit, Callback callback) {
    mobileFacebook::getInstance().facebookOpenGraph(action, object, args, isExplicit, std::move(callback));
}

void ZarnChallengeFacebook::updateChallangeData(const std::string& friendID, const std::string& action) {
    mobileFacebook::getInstance().updateChallangeData(friendID, action);
}

void ZarnChallengeFacebook::completeChallange(const std::string& gameID, int completed, const std::string& action) {
    mobileFacebook::getInstance().completeChallange(gameID, completed, action);
}

void ZarnChallengeFacebook::nudgeGame(const ChallengeRecord& game) {
    rt::log::debug("nudge");
    Friends& friends = Friends::getInstance();
    const FriendInfo& player1 = friends.getFriend(game.player1());
    const FriendInfo& player2 = friends.getFriend(game.player2());
    // The user's id decides the direction: if it matches player1, player2 receives the nudge. In
    // any other case player2 is taken as the sender, without checking that it is the user.
    const bool isPlayer1 = player1.mID == friends.playerID();
    const FriendInfo& sender = isPlayer1 ? player1 : player2;
    const FriendInfo& receiver = isPlayer1 ? player2 : player1;
    // A receiver of any other type gets nothing from this method. The message opens with the
    // sender's name, because the receiver is the one who reads it.
    if (receiver.mDeviceID == FriendInfo::FRIEND_TYPE_FACEBOOK)
        updateChallangeData(receiver.mID, sender.mName + " Has nudged you");
}

} // namespace zarn
