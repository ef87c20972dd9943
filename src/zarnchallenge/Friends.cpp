/*
 * Keeps one record for each id in a map, whose entries never move in memory, so mPlayer and the
 * lists can point into it. addUser and getFriend look an id up with find and call enter only for a
 * new one.
 */
#include "zarnchallenge/Friends.hpp"

#include "zarnchallenge/Data/UserInfo.hpp"

#include <algorithm>

namespace zarn {

Friends& Friends::getInstance() {
    static rt::Immortal<Friends> instance;
    return *instance;
}

Friends::Friends() {
    addEventListener(FriendInfo::FRIEND_UPDATE, this, &Friends::friendUpdated);
}

void Friends::addUser(const UserInfo& user) {
    FriendInfo* known = find(user.gameID());
    // The user may already be known through getFriend. A record made here joins mFriends but none
    // of the three groups.
    mPlayer = known ? known : &enter(user.gameID(), user.name());
    mPlayer->mPlayer = true;
    mPlayer->mInstalled = true;
    mPlayer->loadSmallImageFromURL();
    mPlayer->loadLargeImageFromURL();
}

void Friends::updateUser(const UserInfo& user) {
    if (mPlayer)
        mPlayer->mName = user.name();
}

FriendInfo& Friends::getFriend(const std::string& fid, const std::string& deviceid, const std::string& name,
                               bool installed, bool random) {
    if (FriendInfo* known = find(fid)) {
        if (!name.empty())
            known->mName = name;
        // Once false it stays false: a later random meeting does not set it again.
        known->mRandom = known->mRandom && random;
        return *known;
    }

    FriendInfo& player = enter(fid, name);
    player.mDeviceID = deviceid;
    player.mInstalled = installed;
    player.mRandom = random;
    if (random)
        mRandomFriends.push_back(&player);
    else if (installed)
        mInstalledFriends.push_back(&player);
    else
        mNewFriends.push_back(&player);
    return player;
}

Friends::List Friends::unchallengedFriends() const {
    List result;
    // The user's own record can be among the installed ones if getFriend made it before addUser,
    // hence the test against mPlayer.
    std::ranges::copy_if(mInstalledFriends, std::back_inserter(result), [this](const FriendInfo* player) {
        return player != mPlayer && player->challengeInfo().empty();
    });
    return result;
}

int Friends::orderName(const FriendInfo& a, const FriendInfo& b) {
    // Compares bytes, so "Zoe" comes before "adam".
    return std::clamp(a.mName.compare(b.mName), -1, 1);
}

void Friends::sortFriends(const Order& sort) {
    std::ranges::stable_sort(mFriends, [&](const FriendInfo* a, const FriendInfo* b) { return sort(*a, *b) < 0; });
    friendUpdated();
}

FriendInfo* Friends::find(const std::string& id) {
    const auto found = mFriendDict.find(id);
    return found == mFriendDict.end() ? nullptr : &found->second;
}

FriendInfo& Friends::enter(const std::string& id, const std::string& name) {
    // An id already present would keep its record but enter mFriends twice, so callers must try
    // find first.
    FriendInfo& player = mFriendDict.try_emplace(id, id, name).first->second;
    mFriends.push_back(&player);
    return player;
}

} // namespace zarn
