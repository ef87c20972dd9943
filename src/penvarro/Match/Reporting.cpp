// What the match tells the server and the social network, and what it does when the server does not take it.
#include "penvarro/Deployment.hpp"
#include "penvarro/Menus/GameMenu.hpp"
#include "penvarro/PenvarroGame.hpp"
#include "zarnchallenge/Data/Reply.hpp"
#include "zarnchallenge/Data/UserInfo.hpp"
#include "zarnchallenge/Friends.hpp"
#include "zarnchallenge/Menus/FooterHudMenu.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"
#include "zarnchallenge/ZarnChallengeFacebook.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace penvarro {

using shootout::KICKS_PER_ROUND;
using shootout::Side;

namespace {

// These codes run opposite to the numbers of the sides: a match completed by Player1 is sent as 2.
constexpr int COMPLETED_BY_PLAYER2 = 1;
constexpr int COMPLETED_BY_PLAYER1 = 2;

void post(const std::string& action, const std::string& object) {
    zarn::ZarnChallengeFacebook::getInstance().facebookOpenGraph(
        "me/penvarro:" + action, object,
        fmt::format("{}&player={}&type={}", object, Deployment::current().socialPostPlayer, action));
}

} // namespace

void PenvarroGame::doSaves() {
    // The Next button goes with "info" when the picks are submitted, so they are never played twice.
    if (mState == STATE_PICK_SAVES && mSavePositions.size() == KICKS_PER_ROUND &&
        mShotPositions.size() == KICKS_PER_ROUND && mGameMenu->isShown("saves/info"))
        processActions();
}

// Puts the picks into the record and sends it. Whatever describes the turn being played, such as
// the round number and the name in the message, must be read before submit, which moves the match
// on.
void PenvarroGame::processActions() {
    mGameMenu->hide("saves/info");
    mGameMenu->show("loading");

    const bool isFirstSubmission = mRecord.state().round() == 0;
    if (isFirstSubmission)
        zarn::Server::updatePlayerInfo(mPlayer1->look().toJson());

    shootout::RoundPicks picks;
    // The copies do not check for room, so the lists must be no longer than the arrays in picks.
    std::ranges::copy(mShotPositions, picks.shots.begin());
    std::ranges::copy(mShotPower, picks.power.begin());
    std::ranges::copy(mSavePositions, picks.saves.begin());

    const std::string message = mRecord.name(mRecord.state().turn()) + " has selected their Actions.";
    mRecord.edit().submit({mPlayer1->look(), mPurchasesItems}, getStats(mPlayer1->country(), mPurchasesItems), picks);
    simulateAction(message, isFirstSubmission);
}

// doCosts is true for a player's first submission only, so team and equipment are charged once and
// later turns send 0 coins.
void PenvarroGame::simulateAction(const std::string& actionString, bool doCosts) {
    controller().mUser().setFirstGame(false);
    controller().mUser().saveQueued();

    // All that the server wants of a quick game's picks is the charge that comes with the first.
    if (mRecord.isQuickGame() && !doCosts) {
        // A ready-made good reply takes the match along the same path as a server's answer. The
        // callback reads neither argument.
        updateCallback(R"({"status":true})", -1);
        return;
    }
    const int coins = doCosts ? mRecord.items().getCost(mPlayer1->country(), mPurchasesItems) : 0;
    // The command owns copies of the turn and its details, so a retry sends exactly what the first
    // attempt sent.
    startErrand(
        [=, id = mRecord.id(), turn = mRecord.json(), quick = mRecord.isQuickGame()](zarn::ReplyCallback callback) {
            zarn::Server::updateChallangeData(id, turn, coins, actionString, quick, std::move(callback));
        },
        &PenvarroGame::updateCallback);
}

void PenvarroGame::updateCallback(const std::string& /*response*/, int /*id*/) {
    // The server has charged the choices now, and its user data say so.
    footer().holdCoins(0);
    // A late reply can arrive while the trouble notice is up, so both notices are cleared.
    mGameMenu->hide({"loading", "trouble"});
    if (!mRecord.isQuickGame())
        reportRound();

    if (mRecord.state().turn() == Side::Player1) { // player2's picks have resolved a round
        changeState(STATE_GAME);
    } else {
        // The turn has passed to the opponent, so there is nothing to replay and the visit ends.
        controller().endGame();
        doFacebook();
    }
}

// An unfinished match only posts the round. A finished one is also reported to the server, whose
// reply brings the gains.
void PenvarroGame::reportRound() {
    const shootout::MatchView match = mRecord.state();
    if (!match.isOver()) {
        post("play", "round");
        return;
    }

    const Side side = mRecord.localSide();
    // A defeat is posted as a game played.
    post(match.score(opponentOf(side)) > match.score(side) ? "play" : "win", "game");

    const int completed = side == Side::Player1 ? COMPLETED_BY_PLAYER1 : COMPLETED_BY_PLAYER2;
    const std::string outcome =
        shootout::outcomeText(match.outcome(), mRecord.name(Side::Player1), mRecord.name(Side::Player2));
    // updateCallback has just hidden this notice, and a second command is about to go out.
    mGameMenu->show("loading");
    startErrand(
        [=, id = mRecord.id()](zarn::ReplyCallback callback) {
            zarn::Server::completeChallange(id, completed, outcome, std::move(callback));
        },
        &PenvarroGame::completeChallangeCallback);
}

// Sends the outcome as its number and shares the callback of an ordinary match, so the gains are
// shown in the same way.
void PenvarroGame::completeQuickGame() {
    const int win = static_cast<int>(mRecord.state().outcome());
    startErrand([win](zarn::ReplyCallback callback) { zarn::Server::completeQuickGame(win, std::move(callback)); },
                &PenvarroGame::completeChallangeCallback);
}

// The errand has stored this reply's user data in the controller before calling here, so the
// footer gets the new totals. The gains are set before displayResultsGain is called.
void PenvarroGame::completeChallangeCallback(const std::string& response, int /*id*/) {
    const zarn::Reply reply(response);
    mCoinsGain = reply.coinGain();
    mXPGain = reply.xpGain();
    mGameMenu->hide({"loading", "trouble"});
    displayResultsGain();
    footer().updateCoins(controller().userData().coins());
    footer().updateXP(controller().userData().xp());
}

// Only an opponent whose mDeviceID carries the Facebook marker is told of the turn here.
void PenvarroGame::doFacebook() const {
    const Side side = mRecord.localSide();
    const zarn::FriendInfo& opponent = mRecord.player(opponentOf(side));
    if (opponent.mDeviceID == zarn::FriendInfo::FRIEND_TYPE_FACEBOOK)
        zarn::ZarnChallengeFacebook::getInstance().updateChallangeData(opponent.mID,
                                                                       mRecord.name(side) + " has played their Turn!");
}

// The match keeps one errand at a time, and a new one replaces the last. It stays in mErrand so
// that doRetry can send the same errand again.
void PenvarroGame::startErrand(Errand::Command command, void (PenvarroGame::*onSuccess)(const std::string&, int)) {
    mErrand = std::make_shared<Errand>(std::move(command), rt::tied(this, onSuccess),
                                       rt::tied(this, &PenvarroGame::showTrouble));
    mErrand->send();
}

// Shows exactly one of the two explanations. After a silence the errand still listens, and a late
// good reply closes the notice.
void PenvarroGame::showTrouble(Errand::Trouble trouble) {
    mGameMenu->hide("loading");
    mGameMenu->show("trouble");
    mGameMenu->show("trouble/refused", trouble == Errand::Trouble::Refused);
    mGameMenu->show("trouble/silent", trouble == Errand::Trouble::NoReply);
}

// The notice must be showing, and it is hidden before the command is sent, so a double tap sends
// only one more attempt.
void PenvarroGame::doRetry() {
    if (!mErrand || !mGameMenu->isShown("trouble"))
        return;
    mGameMenu->hide("trouble");
    mGameMenu->show("loading");
    mErrand->send();
}

// Gives up on the command and returns to the menu.
void PenvarroGame::doLeave() {
    // Not by way of the controller's endGame, which would announce a turn that the server may never have had.
    controller().gameClass()->endGame();
    footer().remove();
    controller().showMenu();
}

} // namespace penvarro
