// What the cards do when they are tapped.
#include "zarnchallenge/Data/FriendInfo.hpp"
#include "zarnchallenge/Menus/subitems/ChallengeInfoBox.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"
#include "zarnchallenge/ZarnChallengeFacebook.hpp"

namespace zarn {

namespace {

/// A card's clear margin covers what it loses by this, so a finger on its edge stays on it.
constexpr double PRESSED_SCALE = 0.96;

void inviteAnybody() {
    ZarnChallengeFacebook::getInstance().addFacebookFriends({}, [](const auto&) {});
}

} // namespace

ChallengeInfoBox::ChallengeInfoBox(rt::Sprite* parent, rt::AssetManager* assets) : ZarnMenu(parent, assets) {
    mCreateAll = false;
    mScalesToScreen = false;
    loadFile("GameChallengeInfo");

    onAction("play", [this] { play(); });
    onAction("facebookfriends", inviteAnybody);
    onAction("facebook", [] {
        controller().addShield(true);
        ZarnChallengeFacebook::getInstance().doFacebookLogin();
    });
    onAction("random", [] { controller().randomGame(); });
    onAction("rematch", [this] {
        // In any other mode the tap does nothing; here play() goes on to playWith(), which starts
        // a new game against the same opponent.
        if (mState == STATE_GAME_COMPLETED)
            play();
    });
    onAction("settings", [] { controller().showSettings(); });
    addEventListener(rt::TouchEvent::TOUCH, this, &ChallengeInfoBox::onTouch);
}

void ChallengeInfoBox::onTouch(const rt::TouchEvent& event) {
    // Moves are skipped, so a held card stays small until the touch changes phase. Headers never
    // shrink.
    if (event.phase() != rt::TouchPhase::Moved)
        setScale(event.phase() == rt::TouchPhase::Began && mState != STATE_HEADER ? PRESSED_SCALE : 1);
}

void ChallengeInfoBox::play() {
    // These three modes need no player and are tested first, because mFriendInfo may still hold
    // one from an earlier card. An invite card reaches inviteAnybody() only when it has no player.
    if (mState == STATE_CHALLENGE)
        controller().showNewGame();
    else if (mState == STATE_QUICK_GAME)
        controller().startQuickGame();
    else if (mState == STATE_FACEBOOK_SMALL)
        ZarnChallengeFacebook::getInstance().doFacebookLogin();
    else if (mFriendInfo)
        playWith(*mFriendInfo);
    else if (mState == STATE_INVITE)
        inviteAnybody();
}

void ChallengeInfoBox::playWith(FriendInfo& player) {
    switch (mState) {
    case STATE_YOUR_TURN:
        // The challenge goes onto the player first, since continueGame() is handed nothing else.
        player.mActiveChallenge = mChallengeData;
        controller().continueGame(player);
        break;
    case STATE_THEIR_TURN:
        controller().nudgeGame(mChallengeData);
        // A nudge time other than zero makes updateInfo() dim the button and switch off touch, so
        // the same card can't nudge twice.
        mChallengeData.setLastNudge(std::chrono::duration<double>(engine::Utils::getTime().time_since_epoch()).count());
        // updateInfo() takes the record by value, and must: on its way setFriendInfo() clears
        // mChallengeData, which would wipe a record passed by reference before it could be stored
        // again.
        updateInfo(&player, mChallengeData, true);
        break;
    case STATE_GAME_COMPLETED:
    case STATE_NEW_GAME:
        controller().newGame(player);
        break;
    case STATE_INVITE:
        controller().invitePlayer(player);
        player.mInvited = true;
        break;
    default:
        break;
    }
}

} // namespace zarn
