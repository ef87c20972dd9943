// One challenge, from the choice of an opponent to the screen after the match.
#include "runtime/core/Log.hpp"
#include "zarnchallenge/Data/Reply.hpp"
#include "zarnchallenge/Friends.hpp"
#include "zarnchallenge/Menus/ChallengeMenu.hpp"
#include "zarnchallenge/Menus/FooterHudMenu.hpp"
#include "zarnchallenge/Menus/HeaderHudMenu.hpp"
#include "zarnchallenge/Menus/MainMenu.hpp"
#include "zarnchallenge/Menus/NewGame.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"
#include "zarnchallenge/ZarnChallengeFacebook.hpp"

#include <algorithm>

namespace zarn {

namespace {

/// A friend record remembers the last challenge opened with that player, which may since have ended or passed to them.
void forgetStaleChallenge(FriendInfo& opponent, const ChallengeList& list) {
    // The remembered challenge survives only if the active list holds the same id and it is the
    // user's turn there. With 7 remembered, an entry 7 on the user's turn keeps it; an entry 7 on
    // the opponent's turn, or none at all, clears it.
    const bool awaitsUser = std::ranges::any_of(list.active, [&](const ChallengeRecord& challenge) {
        return challenge.myTurn() && challenge.id() == opponent.mActiveChallenge.id();
    });
    if (!awaitsUser)
        opponent.mActiveChallenge = {};
}

} // namespace

// Clearing the remembered challenge is the whole difference from continueGame, which leaves it for
// the challenge screen to take up.
void ZarnChallenge::newGame(FriendInfo& opponent) {
    opponent.mActiveChallenge = {};
    continueGame(opponent);
}

// Keeps the address of the record, not a copy, so the record has to outlive the match.
void ZarnChallenge::continueGame(FriendInfo& opponent) {
    mIsQuickGame = false;
    mActiveFriend = &opponent;
    showLoadMenu();
}

void ZarnChallenge::startQuickGame() {
    mIsQuickGame = true;
    mActiveFriend = nullptr;
    showLoadMenu();
}

// Clearing the friend and the quick flag and putting up the loading screen must come before the
// request: together they are the state by which isSeekingRandomOpponent recognises a search that
// is still wanted.
void ZarnChallenge::randomGame() {
    mIsQuickGame = false;
    mActiveFriend = nullptr;
    showLoadMenu();
    Server::randomGame(rt::tied(this, &ZarnChallenge::randomGameCallback), rt::tied(this, [this] {
                           if (isSeekingRandomOpponent())
                               mChallengeMenu->displayNoAnswer();
                       }));
}

// Other starts break one of these conditions: continueGame sets the friend and startQuickGame the
// flag. A successful answer sets the friend as well, so an overdue notice that comes after it
// changes nothing.
bool ZarnChallenge::isSeekingRandomOpponent() const {
    // The player may have left while the search ran, and opened another match since.
    return isOnDisplay(mChallengeMenu) && !mActiveFriend && !mIsQuickGame &&
           mChallengeMenu->mState == ChallengeMenu::STATE_LOADING_CHALLENGE_INFO;
}

void ZarnChallenge::randomGameCallback(const std::string& bytes, int /*id*/) {
    if (!isSeekingRandomOpponent())
        return;

    const Reply reply(bytes);
    if (const auto opponent = reply.randomOpponent(); reply.ok() && opponent) {
        mActiveFriend = &Friends::getInstance().getFriend(*opponent);
        // The search may pick someone the user already plays with. A challenge that waits for the
        // user is then kept, and one that does not is dropped before the screen loads.
        forgetStaleChallenge(*mActiveFriend, mChallengeInfo);
        mChallengeMenu->loadChallengeInfo();
    } else {
        mChallengeMenu->mState = ChallengeMenu::STATE_RANDOM_ERROR;
        mChallengeMenu->showMenu();
    }
}

void ZarnChallenge::invitePlayer(FriendInfo& opponent) {
    // Set before the dialog opens, because inviteCallback finds the invited player through it.
    mActiveFriend = &opponent;
    ZarnChallengeFacebook::getInstance().addFacebookFriends(std::vector{opponent.mID},
                                                            rt::tied(this, &ZarnChallenge::inviteCallback));
}

void ZarnChallenge::inviteCallback(const rt::Json& result) {
    // The dialog may answer after the player has moved on.
    if (rt::json::isNull(result) || mMenuState != STATE_NEWGAME || !mActiveFriend)
        return;

    // A reply with "cancel" goes back to the friends to choose from; other replies count as an
    // invitation sent and start the match.
    if (rt::json::has(result, "cancel")) {
        mNewGameMenu->fillActiveFriends();
    } else {
        forgetStaleChallenge(*mActiveFriend, mChallengeInfo);
        continueGame(*mActiveFriend);
    }
}

void ZarnChallenge::nudgeGame(const ChallengeRecord& challenge, const std::string& /*title*/,
                              const std::string& /*message*/) {
    Server::nudgeFriend(challenge);
}

void ZarnChallenge::showLoadMenu() {
    takeOff({mNewGameMenu, mFooterHudMenu});
    hideList();
    showChallenge(ChallengeMenu::STATE_LOADING_CHALLENGE_INFO, "loading");
}

// Without a game plugged in there is nobody to judge the data, so they do not count as lacking.
bool ZarnChallenge::lacksGameData() const {
    return mGameClass && !mGameClass->canPlayWith(mGameData);
}

// Tests the game data first, since that failure has a remedy: the data are asked for again. An
// empty challenge, or one the game rejects, just gives false and leaves the reaction to the
// caller.
bool ZarnChallenge::checkPlayable(const ChallengeRecord& challenge) {
    if (lacksGameData()) {
        askForGameData();
        return false;
    }
    return challenge && (!mGameClass || mGameClass->canPlay(challenge));
}

void ZarnChallenge::playGame() {
    mMenuState = STATE_GAME;
    // The footer comes off here and returns after the match has been added, this time with the XP
    // bar.
    takeOff({mHudMenu, mMainMenu, mFooterHudMenu, mChallengeMenu});
    if (!mGameClass)
        return;
    addChild(mGameClass->showGame());
    screen(mFooterHudMenu).add();
    mFooterHudMenu->showXPBar();
}

void ZarnChallenge::endGame(bool completed) {
    if (mGameClass)
        mGameClass->endGame();
    takeOff({mFooterHudMenu});
    mIsQuickGame = false;

    // A new challenge takes precedence over completed: with both true, the player still sees that
    // the challenge was sent.
    if (mIsNewChallenge)
        showChallengeSent();
    else if (!completed)
        showChallengeUpdate();
    else
        showChallengeComplete();
}

void ZarnChallenge::playNextGame() {
    // Takes the finished challenge out of the friend's record and leaves an empty one there, so
    // that it is not opened again from that record. Without a friend, as after a quick game,
    // played is empty.
    const ChallengeRecord played =
        mActiveFriend ? std::exchange(mActiveFriend->mActiveChallenge, {}) : ChallengeRecord();
    // The list may still show the match just played as the user's turn, so its id is passed over.
    // After playing 7, a list with 7 and 9 both waiting gives 9; with played empty, the first
    // waiting entry is taken.
    const auto next = std::ranges::find_if(mChallengeInfo.active, [&](const ChallengeRecord& challenge) {
        return challenge.myTurn() && (!played || challenge.id() != played.id());
    });
    if (next == mChallengeInfo.active.end()) {
        showMenu();
        return;
    }
    FriendInfo& opponent = Friends::getInstance().getOpponent(*next);
    // Must be set before continueGame, which opens whatever challenge the friend's record holds.
    opponent.mActiveChallenge = *next;
    continueGame(opponent);
}

// After a quick game there is no friend to play again, so the player goes to the menu instead.
void ZarnChallenge::rematchGame() {
    if (mActiveFriend)
        newGame(*mActiveFriend);
    else
        showMenu();
}

// This request and the three below hand both callbacks on and keep nothing in the controller, so
// the caller's callback has to check whether its screen still wants the answer.
void ZarnChallenge::getChallengeData(ReplyCallback callback, OverdueCallback overdue) {
    Server::challengeData(std::move(callback), std::move(overdue));
}

void ZarnChallenge::getChallengeInfo(const std::string& id, ReplyCallback callback, OverdueCallback overdue) {
    Server::challengeInfo(id, std::move(callback), std::move(overdue));
}

void ZarnChallenge::getQuickGame(ReplyCallback callback, OverdueCallback overdue) {
    Server::getQuickGame(std::move(callback), std::move(overdue));
}

void ZarnChallenge::challenge(const std::string& friendID, const std::string& friendName, const rt::Json& state,
                              ReplyCallback callback, OverdueCallback overdue) {
    Server::challengeUser(friendID, friendName, state, std::move(callback), std::move(overdue));
}

void ZarnChallenge::facebookWallPostCallback(const std::string& /*status*/, const rt::Json& /*data*/) {
    rt::log::debug("Wall post");
}

} // namespace zarn
