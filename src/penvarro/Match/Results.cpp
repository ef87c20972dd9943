// The panel after a replay, and where the visit goes from there.
#include "penvarro/Menus/GameHudMenu.hpp"
#include "penvarro/Menus/GameMenu.hpp"
#include "penvarro/Menus/Marks.hpp"
#include "penvarro/PenvarroGame.hpp"
#include "zarnchallenge/Menus/FooterHudMenu.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"
#include "zarnchallenge/ZarnChallengeAds.hpp"

#include <fmt/core.h>

namespace penvarro {

using shootout::Outcome;
using shootout::Side;

namespace {

// Both sides merely stand while the match runs or when it is drawn; otherwise the winner holds the
// ball and the loser gets a losing pose. If Player2 won, Player1 gets "Stand_lose_001" and Player2
// "StandWithBall_12blink".
const char* poseOf(Side side, const shootout::MatchView& match) {
    if (!match.isOver() || match.outcome() == Outcome::Drawn)
        return "Stand";
    if (match.outcome() == Outcome::Player1Won)
        return side == Side::Player1 ? "StandWithBall_2blink" : "Stand_lose_000";
    return side == Side::Player1 ? "Stand_lose_001" : "StandWithBall_12blink";
}

} // namespace

void PenvarroGame::gameComplete() {
    footer().showSkip(false);
    changeState(STATE_RESULTS);

    // Player2 reported the round when submitting it.
    if (mRecord.localSide() == Side::Player1)
        reportRound();
    else if (mRecord.isQuickGame() && mRecord.state().isOver())
        completeQuickGame();
}

// Rounds are counted from 0 in the record and from 1 on the panel, so lastRound() 0 reads "Round:
// 1". The score is taken from shownScore, which GameHudMenu::doScore fills, and is not worked out
// afresh from the record.
void PenvarroGame::showRoundAndScore(const std::string& panel) {
    mGameMenu->setText(panel + "/round", fmt::format("Round: {}", mRecord.lastRound() + 1));
    mGameMenu->setText(panel + "/score", fmt::format("{} : {}", shownScore(Side::Player1), shownScore(Side::Player2)));
}

void PenvarroGame::displayResults() {
    const shootout::MatchView match = mRecord.state();
    mGameHud->showRoundInfo(false);
    mGameMenu->show("game");
    mGameMenu->show("game/results");
    showRoundAndScore("game/results");
    // Has to follow showRoundAndScore, which writes the round number into the same element.
    if (match.isOver())
        mGameMenu->setText("game/results/round", "Game Over");

    for (const Side side : shootout::BOTH_SIDES) {
        const std::string panel = numbered("game/results/info", side);
        mGameMenu->showPlayer(panel, mRecord, side);
        // Results are asked for only where the round exists. With match.round() at 2, rows 0 and 1
        // show their marks and row 2 is hidden.
        for (int round = 0; round < ROUND_ROWS; ++round) {
            if (Marks marks(*mGameMenu, panel, round); round < match.round())
                marks.showResult(match.result(side, round));
            else
                marks.show(false);
        }
        showPlayerFigure(side, "game/results/player", poseOf(side, match));
    }
}

void PenvarroGame::displayResultsGain() {
    mGameMenu->setText("game/results/coins", fmt::format("Coins: +{}", mCoinsGain));
    mGameMenu->setText("game/results/xp", fmt::format("XP: +{}", mXPGain));
    mGameMenu->show("game/results/gains");
}

void PenvarroGame::hideResults() {
    if (mState != STATE_RESULTS)
        return;
    clearPitch();
    mGameMenu->hide({"game/results", "game"});
    mGameHud->showRoundInfo();

    // Read before the turn is edited below, so that the branches judge the match as it stood on
    // the panel.
    const bool isOver = mRecord.state().isOver();
    if (mRecord.isQuickGame()) {
        mRecord.edit().setTurn(Side::Player2);
    } else if (mRecord.localSide() == Side::Player2) { // the next picks are player1's
        controller().endGame(isOver);
        doFacebook();
        return;
    }
    if (isOver) {
        controller().endGame(true);
        return;
    }

    // hideShotPicker appends to the positions, and the pickers compare list sizes to know how far
    // they are. Picks left over from the last round would pair with the wrong kicks, and a full
    // list of dives would make pickAction refuse new ones.
    mShotPositions.clear();
    mShotPower.clear();
    mSavePositions.clear();
    mPlayer1->setPlayer(mRecord.entrant(mRecord.localSide()).look); // whose team sets the power bar's speed
    changeState(STATE_PICK_SHOTS);
    if (mRecord.isQuickGame())
        zarn::ZarnChallengeAds::getInstance().showChartBoostInterstitial(
            fmt::format("quickgame{}", mRecord.state().round()));
}

} // namespace penvarro
