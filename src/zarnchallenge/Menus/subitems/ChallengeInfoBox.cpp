// What the cards show. The cards of challenges are in ChallengeInfoBoxMatches.cpp, and what the cards do when
// tapped is in ChallengeInfoBoxActions.cpp.
#include "zarnchallenge/Menus/subitems/ChallengeInfoBox.hpp"

#include "engine/Menu2D/MenuGroup2D.hpp"
#include "engine/Menu2D/MenuImage2D.hpp"
#include "zarnchallenge/Data/FriendInfo.hpp"
#include "zarnchallenge/Data/UserInfo.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

#include <array>
#include <numeric>

namespace zarn {

namespace {

constexpr std::chrono::seconds STILL_PLAYING{180};

constexpr std::array<rt::Color, 6> PLAYER_COLORS{0xFF6B6B, 0x45D56B, 0xFFA63D, 0x4DA0FF, 0x2FDCD2, 0xFF7AC8};

/// Most players share the default picture, so each also gets a colour, and always the same one.
rt::Color colorOf(const FriendInfo& player) {
    // The character codes are added up and the sum picks the colour: "ab" gives 97 + 98 = 195, and
    // 195 % 6 = 3, the fourth entry. An empty id takes the first. Adding or reordering colours
    // gives players other ones.
    const auto mix = [](unsigned sum, unsigned char letter) { return sum + letter; };
    return PLAYER_COLORS[std::accumulate(player.mID.begin(), player.mID.end(), 0U, mix) % PLAYER_COLORS.size()];
}

std::string activityOf(const FriendInfo& player) {
    // Whole seconds are compared, so 179 counts as still playing and 180 as away. A time slightly
    // in the future comes out negative and counts as playing too.
    const auto away = std::chrono::duration_cast<std::chrono::seconds>(engine::Utils::getTime() - player.mLastSeen);
    if (away < STILL_PLAYING)
        return player.mName + " is currently playing!";
    // The duration keeps its closing blank, so the text reads "3m  ago." with two.
    const auto seconds = static_cast<double>(away.count());
    return player.mName + " last played " + engine::Utils::convertToDDHHMMSS(seconds, true, true, false) + " ago.";
}

} // namespace

// The size follows the group now shown, whatever the type, so the card has to be filled before its
// row is measured. With no group it is zero.
rt::Point ChallengeInfoBox::getSize(std::string_view /*type*/) const {
    return mActiveGroup ? rt::Point{mActiveGroup->width(), mActiveGroup->height()} : rt::Point{};
}

void ChallengeInfoBox::setFriendInfo(FriendInfo* player) {
    // Leaving the old player before joining the new one keeps the card listening to a single
    // player, even when the same one is set twice.
    if (mFriendInfo)
        mFriendInfo->removeEventListener(FriendInfo::FRIEND_UPDATE, this);
    // This wipes the record, so openChallenge() stores its own only after openPlayer() has come
    // through here.
    mChallengeData = {};
    if (player) {
        mFriendInfo = player;
        player->addEventListener(FriendInfo::FRIEND_UPDATE, this, &ChallengeInfoBox::friendUpdated);
    }
}

void ChallengeInfoBox::hideInfo() {
    for (const auto& group : mAssets)
        group->setVisible(false);
}

void ChallengeInfoBox::showSearch() {
    if (open("search", STATE_HEADER))
        mActiveGroup->setText("input", "");
}

void ChallengeInfoBox::showGameInfo() {
    if (!open("gameInfo", STATE_HEADER))
        return;
    mActiveGroup->setText("version", "Version: " + controller().version());
    mActiveGroup->setText("developer", controller().developer());
}

void ChallengeInfoBox::showPlayGame(FriendInfo* player) {
    if (openPlayer("playgame", STATE_NEW_GAME, player) && player)
        mActiveGroup->setText("description", activityOf(*player));
}

void ChallengeInfoBox::showInvite(FriendInfo* player) {
    if (openPlayer("invite", STATE_INVITE, player))
        freeze();
}

void ChallengeInfoBox::showFacebook() {
    if (openSocial("facebook", STATE_FACEBOOK))
        freeze();
}

void ChallengeInfoBox::showFacebookInvite() {
    // This card is for everybody, not for whoever it showed last.
    setFriendInfo(nullptr);
    // setFriendInfo() keeps the pointer when given null. Cleared here, it lets play() get past its
    // player branch and invite anybody.
    mFriendInfo = nullptr;
    openSocial("facebookinvite", STATE_INVITE);
}

void ChallengeInfoBox::addFriendSmallImage(engine::MenuImage2D& image, int size) {
    if (mFriendInfo)
        image.setTexture(mFriendInfo->smallTexture(), rt::Point{1, 1} * size);
}

void ChallengeInfoBox::addFriendLargeImage(engine::MenuImage2D& image, int size) {
    if (mFriendInfo)
        image.setTexture(mFriendInfo->largeTexture(), rt::Point{1, 1} * size);
}

void ChallengeInfoBox::friendUpdated() {
    // A card without a parent ignores the news; openPlayer() asks for the picture again when the
    // card is next filled.
    if (parent())
        showPicture();
}

void ChallengeInfoBox::showPicture() {
    auto* image = mActiveGroup ? mActiveGroup->find<engine::MenuImage2D>("image") : nullptr;
    if (!image)
        return;
    addFriendSmallImage(*image, FriendInfo::SMALL_PICTURE_SIZE);
    // Arriving late, the picture meets a group that is already flattened, which has to be
    // flattened again to include it. During openPlayer() the group is still unflattened, and the
    // caller freezes it later.
    if (mActiveGroup->isFlattened())
        freeze();
}

bool ChallengeInfoBox::open(std::string_view group, State state) {
    hideInfo();
    // If the file lacks the group, mActiveGroup becomes null and the card stays blank with its old
    // mState. Callers must check the result before touching the group.
    mActiveGroup = find<engine::MenuGroup2D>(group);
    if (!mActiveGroup)
        return false;
    // A card is used again and again, so this undoes what its last use left: the flattening by
    // freeze(), the touch lock of a spent nudge and the pressed scale.
    mActiveGroup->unflatten();
    mActiveGroup->setVisible(true);
    mActiveGroup->validate();
    mState = state;
    setTouchable(true);
    setScale(1);
    return true;
}

bool ChallengeInfoBox::openSocial(std::string_view group, State state) {
    if (!open(group, state))
        return false;
    // The file's own text promises the bonus.
    if (controller().mUser().facebook())
        mActiveGroup->setText("description", "Play more Friends with Facebook");
    return true;
}

bool ChallengeInfoBox::openPlayer(std::string_view group, State state, FriendInfo* player) {
    if (!open(group, state))
        return false;
    // This must come before showPicture(), which reads mFriendInfo. A null player still opens the
    // group and returns true, but its name and picture are not filled in.
    setFriendInfo(player);
    if (player) {
        mActiveGroup->setText("name", player->mName);
        // The default icon goes in first, so the previous player's face is gone before
        // showPicture() puts in the new one.
        mActiveGroup->setImage("image", texture("friendIcon"));
        showPicture();
        // Cards of running challenges are left out because updateInfo() tints them by whose turn
        // it is.
        if (state == STATE_NEW_GAME || state == STATE_INVITE)
            tintBand(colorOf(*player));
    }
    return true;
}

void ChallengeInfoBox::tintBand(rt::Color color) {
    if (const auto* band = mActiveGroup->find<engine::MenuImage2D>("band"); band && band->mImage)
        band->mImage->setColor(color);
}

// Comes last, once texts, tint and buttons are set; a change made after it needs another call.
void ChallengeInfoBox::freeze() {
    mActiveGroup->validate();
    mActiveGroup->flatten();
}

} // namespace zarn
