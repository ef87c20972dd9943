// The challenge screen before a match: fetching the challenge and loading the game. What follows a match is in
// ChallengeMenuResults.cpp, the players and the score table in ChallengeMenuScores.cpp.
#include "zarnchallenge/Menus/ChallengeMenu.hpp"

#include "engine/Menu2D/MenuProgress2D.hpp"
#include "zarnchallenge/Data/Reply.hpp"
#include "zarnchallenge/Friends.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"
#include "zarnchallenge/ZarnChallengeAds.hpp"

#include <nlohmann/json.hpp>

namespace zarn {

namespace {

constexpr const char* PROGRESS_BAR = "loadGameInfo/loading/progress";

/// The advert for leaving the screen; only the states after a match have one.
const std::map<ChallengeMenu::State, const char*> AD_LOCATIONS{
    {ChallengeMenu::STATE_CHALLENGE_SENT, "challengeSent"},
    {ChallengeMenu::STATE_CHALLENGE_UPDATE, "challengeUpdate"},
    {ChallengeMenu::STATE_CHALLENGE_COMPLETE, "challengeComplete"},
};

} // namespace

ChallengeMenu::ChallengeMenu(rt::Sprite* parent, rt::AssetManager* assets) : ZarnMenu(parent, assets) {
    loadScreen("ChallengeMenu");
    onAction("rematch", [] {
        controller().hideChallenge();
        controller().rematchGame();
        ZarnChallengeAds::getInstance().showChartBoostInterstitial("game_complete");
    });
    onAction("playnext", [] {
        controller().hideChallenge();
        controller().playNextGame();
    });
    onAction(
        "play", [] { controller().playGame(); }, Click::Silent);
    onAction(
        "error", [] { controller().showMenu(); }, Click::Silent);
}

void ChallengeMenu::add() {
    ZarnMenu::add();
    showMenu();
}

void ChallengeMenu::remove() {
    ZarnMenu::remove();
    if (const auto location = AD_LOCATIONS.find(mState); location != AD_LOCATIONS.end())
        ZarnChallengeAds::getInstance().showChartBoostInterstitial(location->second);
}

void ChallengeMenu::advanceTime(double seconds) {
    if (mState == STATE_LOADING_CHALLENGE_INFO)
        spin("loading/spinner", seconds);
    if (mState != STATE_LOADING_GAME || !controller().gameClass())
        return;

    const double progress = controller().gameClass()->isGameLoaded();
    if (auto* bar = find<engine::MenuProgress2D>(PROGRESS_BAR))
        bar->setValue(progress);
    if (progress >= 1) {
        if (!isShown("loadGameInfo/play")) {
            hide("loadGameInfo/loading");
            show("loadGameInfo/play");
        }
        playAnimation("loadGameInfo/play/playButton");
    }
}

bool ChallengeMenu::isLoading() const {
    return mState < STATE_CHALLENGE_SENT || mState > STATE_CHALLENGE_COMPLETE;
}

void ChallengeMenu::showMenu() {
    hide({"loading", "loadGameInfo", "results", "error", "info", "randomerror"});
    switch (mState) {
    case STATE_LOADING_CHALLENGE_INFO:
        return loadChallengeInfo();
    case STATE_CHALLENGE_SENT:
        return displayChallengeSent();
    case STATE_CHALLENGE_UPDATE:
        return displayChallengeUpdate();
    case STATE_CHALLENGE_COMPLETE:
        return displayChallengeComplete();
    case STATE_RANDOM_ERROR:
        return show("randomerror");
    case STATE_NONE:
    case STATE_LOADING_GAME:
        return;
    }
}

void ChallengeMenu::loadChallengeInfo() {
    mState = STATE_LOADING_CHALLENGE_INFO;
    // A random opponent found late follows a search that has said that the server did not answer.
    hide("error");
    show("loading");

    ZarnChallenge& zarn = controller();
    const FriendInfo* opponent = zarn.activeFriend();
    ++mFetches;
    const ReplyCallback onChallenge = awaited(&ChallengeMenu::getChallengeCallback);
    if (!opponent) {
        if (zarn.mIsQuickGame)
            zarn.getQuickGame(awaited(&ChallengeMenu::getQuickGameCallback), awaitedOverdue());
    } else if (opponent->mActiveChallenge) {
        zarn.getChallengeInfo(opponent->mActiveChallenge.id(), onChallenge, awaitedOverdue());
    } else if (const ZarnChallengeGame* game = zarn.gameClass()) {
        const rt::Json state = game->getInitialChallengeState(Friends::getInstance().playerID(), opponent->mID);
        zarn.challenge(opponent->mID, opponent->mName, state, onChallenge, awaitedOverdue());
    } else {
        show("error");
    }
}

void ChallengeMenu::getQuickGameCallback(const std::string& bytes, int /*id*/) {
    const Reply reply(bytes);
    ChallengeRecord game = reply.ok() ? reply.quickGame() : ChallengeRecord();
    if (const ZarnChallengeGame* played = controller().gameClass(); game && played)
        game = played->prepareQuickGame(std::move(game));
    if (!accept(game))
        return;
    FriendInfo& opponent = Friends::getInstance().getFriend(game.player1().id);
    if (opponent.mName.empty())
        opponent.mName = game.player1().name;
    controller().setActiveFriend(&opponent);
    displayLoadingInfo();
}

void ChallengeMenu::getChallengeCallback(const std::string& bytes, int /*id*/) {
    const Reply reply(bytes);
    if (accept(reply.ok() ? reply.challenge() : ChallengeRecord()))
        displayLoadingInfo();
}

ReplyCallback ChallengeMenu::awaited(void (ChallengeMenu::*callback)(const std::string&, int)) {
    // On a bad line a reply can come long after the player has given up on it, gone back and opened another match.
    return rt::tied(this, [this, callback, fetch = mFetches](const std::string& bytes, int id) {
        takeReply(callback, fetch, bytes, id);
    });
}

void ChallengeMenu::takeReply(void (ChallengeMenu::*callback)(const std::string&, int), int fetch,
                              const std::string& bytes, int id) {
    if (fetch != mFetches || !parent())
        return;
    (this->*callback)(bytes, id);
    // The game data are on their way: the reply is taken again when they come, unless the player has moved on.
    if (mState == STATE_LOADING_CHALLENGE_INFO && controller().lacksGameData())
        mOnGameData = [this, callback, fetch, bytes, id] { takeReply(callback, fetch, bytes, id); };
}

void ChallengeMenu::gameDataArrived() {
    if (const auto handOver = std::exchange(mOnGameData, {}))
        handOver();
}

OverdueCallback ChallengeMenu::awaitedOverdue() {
    return rt::tied(this, [this, fetch = mFetches] {
        if (fetch == mFetches && parent())
            displayNoAnswer();
    });
}

void ChallengeMenu::displayNoAnswer() {
    // Its button leads back to the list; the spinner under it turns on, as the fetch does.
    if (mState == STATE_LOADING_CHALLENGE_INFO)
        show("error");
}

bool ChallengeMenu::accept(const ChallengeRecord& challenge) {
    // Only the first reply counts: a second one would swap the record under a match that is about to start, or has.
    if (mState != STATE_LOADING_CHALLENGE_INFO)
        return false;
    const bool isPlayable = challenge && controller().checkPlayable(challenge);
    show("error", !isPlayable);
    if (isPlayable)
        controller().setGameChallengeData(challenge);
    return isPlayable;
}

void ChallengeMenu::displayLoadingInfo() {
    mState = STATE_LOADING_GAME;
    if (!controller().mIsQuickGame)
        setText("info/round", "Rd " + std::to_string(controller().gameChallengeData().round() + 1LL));
    displayInfo();

    hide({"loading", "loadGameInfo/play"});
    show("loadGameInfo");
    show("loadGameInfo/loading");
    if (auto* bar = find<engine::MenuProgress2D>(PROGRESS_BAR)) {
        bar->setMinimum(0);
        bar->setMaximum(1);
        bar->setValue(0);
    }
    if (ZarnChallengeGame* game = controller().gameClass())
        game->loadGame();
}

} // namespace zarn
