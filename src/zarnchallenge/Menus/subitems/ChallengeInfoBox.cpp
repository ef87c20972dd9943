// What the cards show. What they do when tapped is in ChallengeInfoBoxActions.cpp.
#include "zarnchallenge/Menus/subitems/ChallengeInfoBox.hpp"

#include "engine/Menu2D/MenuGroup2D.hpp"
#include "engine/Menu2D/MenuImage2D.hpp"
#include "zarnchallenge/Data/UserInfo.hpp"
#include "zarnchallenge/Friends.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

#include <array>
#include <numeric>

namespace zarn {

namespace {

constexpr std::chrono::seconds STILL_PLAYING{180};

constexpr rt::Color YOUR_TURN_COLOR = 0x45D56B;
constexpr rt::Color THEIR_TURN_COLOR = 0x4DA0FF;
constexpr std::array<rt::Color, 6> PLAYER_COLORS{0xFF6B6B, 0x45D56B, 0xFFA63D, 0x4DA0FF, 0x2FDCD2, 0xFF7AC8};

/// Most players share the default picture, so each also gets a colour, and always the same one.
rt::Color colorOf(const FriendInfo& player) {
    const auto mix = [](unsigned sum, unsigned char letter) { return sum + letter; };
    return PLAYER_COLORS[std::accumulate(player.mID.begin(), player.mID.end(), 0U, mix) % PLAYER_COLORS.size()];
}

std::string roundLabel(const ChallengeRecord& challenge, int maxRounds) {
    if (maxRounds <= 1)
        return {};
    if (challenge.round() >= maxRounds)
        return "Final";
    return "Rd " + std::to_string(challenge.round() + (challenge.turn() == 1 ? 1 : 0));
}

std::string activityOf(const FriendInfo& player) {
    const auto away = std::chrono::duration_cast<std::chrono::seconds>(engine::Utils::getTime() - player.mLastSeen);
    if (away < STILL_PLAYING)
        return player.mName + " is currently playing!";
    const auto seconds = static_cast<double>(away.count());
    return player.mName + " last played " + engine::Utils::convertToDDHHMMSS(seconds, true, true, false) + " ago.";
}

} // namespace

rt::Point ChallengeInfoBox::getSize(std::string_view /*type*/) const {
    return mActiveGroup ? rt::Point{mActiveGroup->width(), mActiveGroup->height()} : rt::Point{};
}

void ChallengeInfoBox::setFriendInfo(FriendInfo* player) {
    if (mFriendInfo)
        mFriendInfo->removeEventListener(FriendInfo::FRIEND_UPDATE, this);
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

void ChallengeInfoBox::updateInfo(FriendInfo* opponent, ChallengeRecord challengeData, bool nudge) {
    if (!openChallenge("active", nudge ? STATE_THEIR_TURN : STATE_YOUR_TURN, opponent, std::move(challengeData)))
        return;
    const int maxRounds = controller().maxRounds();
    mActiveGroup->setText("round", roundLabel(mChallengeData, maxRounds));
    // At any other time player1 has still to watch the newest round, and the score would give it away.
    showScores(mChallengeData.round() < maxRounds && mChallengeData.turn() == 1);
    tintBand(nudge ? THEIR_TURN_COLOR : YOUR_TURN_COLOR);

    const bool isSpent = nudge && mChallengeData.lastNudge() != 0;
    mActiveGroup->show("play", !nudge);
    if (auto* button = mActiveGroup->find("nudge")) {
        button->setVisible(nudge);
        button->setTouchable(false);
        button->setAlpha(isSpent ? DISABLED_ALPHA : 1);
    }
    setTouchable(!isSpent);
    freeze();
}

void ChallengeInfoBox::updateCompleteInfo(FriendInfo* opponent, ChallengeRecord challengeData) {
    if (!openChallenge("completedGame", STATE_GAME_COMPLETED, opponent, std::move(challengeData)))
        return;
    showScores(true);
    mActiveGroup->setText("result", mChallengeData.lastAction());
    if (auto* rematch = mActiveGroup->find("rematch")) {
        rematch->setVisible(true);
        rematch->setAlpha(opponent && !opponent->challengeInfo().empty() ? DISABLED_ALPHA : 1);
    }
    freeze();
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
    auto* image = mActiveGroup ? mActiveGroup->find<engine::MenuImage2D>("image") : nullptr;
    if (!image)
        return;
    addFriendSmallImage(*image, FriendInfo::SMALL_PICTURE_SIZE);
    if (mActiveGroup->isFlattened())
        freeze();
}

bool ChallengeInfoBox::open(std::string_view group, State state) {
    hideInfo();
    mActiveGroup = find<engine::MenuGroup2D>(group);
    if (!mActiveGroup)
        return false;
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
    setFriendInfo(player);
    if (player) {
        mActiveGroup->setText("name", player->mName);
        mActiveGroup->setImage("image", texture("friendIcon"));
        friendUpdated();
        if (state == STATE_NEW_GAME || state == STATE_INVITE)
            tintBand(colorOf(*player));
    }
    return true;
}

bool ChallengeInfoBox::openChallenge(std::string_view group, State state, FriendInfo* opponent,
                                     ChallengeRecord challenge) {
    if (!openPlayer(group, state, opponent))
        return false;
    mChallengeData = std::move(challenge);
    Friends& friends = Friends::getInstance();
    mActiveGroup->setText("name1", friends.getFriend(mChallengeData.player1().id).mName);
    mActiveGroup->setText("name2", friends.getFriend(mChallengeData.player2().id).mName);
    return true;
}

void ChallengeInfoBox::showScores(bool revealed) {
    mActiveGroup->setText("score1", revealed ? std::to_string(mChallengeData.score1()) : "???");
    mActiveGroup->setText("score2", revealed ? std::to_string(mChallengeData.score2()) : "???");
}

void ChallengeInfoBox::tintBand(rt::Color color) {
    if (const auto* band = mActiveGroup->find<engine::MenuImage2D>("band"); band && band->mImage)
        band->mImage->setColor(color);
}

void ChallengeInfoBox::freeze() {
    mActiveGroup->validate();
    mActiveGroup->flatten();
}

} // namespace zarn
