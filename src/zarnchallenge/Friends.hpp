// The registry of every player the user has met, by id. Nothing is ever removed from it, so a pointer to a record
// stays good for the whole run.
#pragma once

#include "runtime/core/Immortal.hpp"
#include "zarnchallenge/Data/FriendInfo.hpp"

#include <map>

namespace zarn {

class UserInfo;

class Friends : public rt::EventDispatcher {
public:
    using List = std::vector<FriendInfo*>;
    /// Negative, zero or positive, as the first comes before, with or after the second.
    using Order = std::function<int(const FriendInfo&, const FriendInfo&)>;

    [[nodiscard]] static Friends& getInstance();

    /// Makes the user's own record mPlayer, and starts to load its pictures.
    void addUser(const UserInfo& user);
    void updateUser(const UserInfo& user);

    /// The record of that id, made when it is new. A known record only takes a new name, and stops being random.
    FriendInfo& getFriend(const std::string& fid, const std::string& deviceid = {}, const std::string& name = {},
                          bool installed = true, bool random = false);
    FriendInfo& getFriend(const PlayerRef& player) { return getFriend(player.id, player.deviceid, player.name); }
    /// The player of that challenge who is not the user.
    FriendInfo& getOpponent(const ChallengeRecord& challenge) { return getFriend(challenge.opponentOf(playerID())); }

    /// The user's own id; empty before the first login.
    [[nodiscard]] std::string playerID() const { return mPlayer ? mPlayer->mID : std::string(); }

    [[nodiscard]] const List& friends() const { return mFriends; }
    /// A record enters one of these three when it is made, and never moves.
    [[nodiscard]] const List& installedFriends() const { return mInstalledFriends; }
    [[nodiscard]] const List& randomFriends() const { return mRandomFriends; }
    [[nodiscard]] const List& newFriends() const { return mNewFriends; }
    /// The installed players with whom the user has no running challenge.
    [[nodiscard]] List unchallengedFriends() const;

    [[nodiscard]] static int orderName(const FriendInfo& a, const FriendInfo& b);
    void sortFriends(const Order& sort = orderName);
    void friendImageLoaded(const FriendInfo&) { friendUpdated(); }

    /// Null before the first login.
    FriendInfo* mPlayer = nullptr;

private:
    friend class rt::Immortal<Friends>;
    Friends();

    [[nodiscard]] FriendInfo* find(const std::string& id);
    FriendInfo& enter(const std::string& id, const std::string& name);
    void friendUpdated() {}

    std::map<std::string, FriendInfo> mFriendDict;
    List mFriends;
    List mInstalledFriends;
    List mRandomFriends;
    List mNewFriends;
};

} // namespace zarn
