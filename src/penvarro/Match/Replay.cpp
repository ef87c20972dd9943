// The ten kicks of the newest round, acted out. Their outcomes are read from the record; nothing is decided here.
#include "penvarro/Match/BallFlight.hpp"
#include "penvarro/Match/Dives.hpp"
#include "penvarro/Menus/GameHudMenu.hpp"
#include "penvarro/Menus/GameMenu.hpp"
#include "penvarro/PenvarroGame.hpp"
#include "runtime/core/Random.hpp"
#include "shootout/Power.hpp"
#include "shootout/Saturate.hpp"
#include "zarnchallenge/Menus/FooterHudMenu.hpp"

#include <fmt/core.h>

namespace penvarro {

using shootout::Side;

namespace {

// From the setting up of a kick.
constexpr double CAPTION_SECONDS = 1.5;
constexpr double KICK_START_SECONDS = 2;
// From its start.
constexpr double RUN_UP_SECONDS = 0.4;
constexpr double CONTACT_SECONDS = 0.85;
// The ball leaves at 0.85 and arrives 0.4 later, or 0.5 when it goes wide, so the score changes
// after the outcome has been seen.
constexpr double SCORED_SECONDS = 1.5;
// The reaction begins at 1.5 + 1.5 = 3 seconds, which leaves it 1.25 before the next kick is set
// up.
constexpr double NEXT_KICK_SECONDS = 4.25;
// From the change of the score.
constexpr double EFFECT_SECONDS = 1;
constexpr double REACTION_SECONDS = 1.5;

// The run-up ends at the origin of the kicker's place on the panel.
constexpr rt::Point RUN_UP_START{-50, 100};
constexpr double RUN_UP_START_SCALE = 0.8;
constexpr double KICKER_SCALE = 0.7;
constexpr double KEEPER_SCALE = 0.5;
constexpr double EFFECT_SCALE = 0.4;

// Both lists must have the same length, or shotDone could not bind either of them to one
// reference.
constexpr std::array CELEBRATIONS{"ThumbsUp_Blink", "ThumbsUp2_Blink"};
constexpr std::array DESPAIRS{"Stand_lose_000", "Stand_lose_001"};

constexpr const char* GOAL_MOUTH = "game/goalie";
constexpr const char* CAPTION = "game/shotinfo";

} // namespace

// Rewinds the replay to Player1's first kick. The kicks wait behind the start panel until
// startGameSession.
void PenvarroGame::displayGame() {
    footer().showFreeCoins(false);
    mGameMenu->hide("loading");
    mGameMenu->show("game");
    mGameRound = 0;
    mPlayerTurn = Side::Player1;
    mGameState = GAME_STATE_START;
    mGameHud->doScore(*this);
    resetGame();
}

void PenvarroGame::hideGame() {
    clearPitch();
    mGameMenu->hide({"game/start", CAPTION, "game"});
}

// Works only from the start panel, so a repeated tap cannot set up a kick that is already under
// way.
void PenvarroGame::startGameSession() {
    if (mState != STATE_GAME || mGameState != GAME_STATE_START)
        return;
    footer().showSkip(true);
    mGameState = GAME_STATE_SHOOT;
    resetGame();
}

// Sets up either the start panel or the next kick. The timer must return to zero here, since
// processShoot measures the caption and the kick from this moment.
void PenvarroGame::resetGame() {
    mTimer = 0;
    mDoShot = false;
    if (mGameState == GAME_STATE_START)
        showStartPanel();
    else
        setUpKick();

    // The last kick left the ball shrunken and, after a goal, behind the keeper, so its position,
    // scale and place are all set anew.
    for (const auto& image : {mBallShadow, mBall}) {
        image->setPosition(PENALTY_SPOT);
        image->setScale(1);
        mGameMenu->place(GOAL_MOUTH, image);
    }
}

void PenvarroGame::showStartPanel() {
    mGameMenu->show("game/start");
    showRoundAndScore("game/start");
    for (const Side side : shootout::BOTH_SIDES) {
        mGameMenu->showPlayer(numbered("game/start/info", side), mRecord, side);
        showPlayerFigure(side, "game/start/player", "Stand");
    }
}

// mPlayer1 is the kicker and mPlayer2 the keeper whichever side is shooting. Only their looks
// follow mPlayerTurn, so these figures do not stand for the sides of the same number.
void PenvarroGame::setUpKick() {
    act(*mPlayer1, KICKER, mRecord.entrant(mPlayerTurn).look, "B.Stand Waiting");
    putOnStage(*mPlayer1, "game/player");
    mPlayer1->mAvatar->setPosition(RUN_UP_START);
    mPlayer1->mAvatar->setScale(RUN_UP_START_SCALE);

    act(*mPlayer2, KEEPER, mRecord.entrant(opponentOf(mPlayerTurn)).look, "Stand_Sway");
    putOnStage(*mPlayer2, GOAL_MOUTH);
    mPlayer2->mAvatar->setScale(KEEPER_SCALE);

    mGameMenu->hide("game/start");
    mGameMenu->show(CAPTION);
    mGameMenu->setText("game/shotinfo/shot", fmt::format("{}'s Shot: {}", mRecord.name(mPlayerTurn), mGameRound + 1));
}

// Depends on mPlayerTurn and mGameRound, so it names the kick on show only until roundOver moves
// them on.
shootout::Kick PenvarroGame::currentKick() const {
    return mRecord.state().kick(mPlayerTurn, mRecord.lastRound(), static_cast<int>(mGameRound));
}

void PenvarroGame::processGame(double seconds) {
    if (mGameState == GAME_STATE_SHOOT)
        processShoot(seconds);
}

// Called as time advances. The caption goes after 1.5 seconds and the kick starts after 2; mDoShot
// then keeps later calls from starting it again.
void PenvarroGame::processShoot(double /*seconds*/) {
    if (mTimer > CAPTION_SECONDS && mGameMenu->isShown(CAPTION)) {
        mGameMenu->hide(CAPTION);
        return;
    }
    if (mTimer <= KICK_START_SECONDS || mDoShot)
        return;
    mDoShot = true;

    const shootout::Kick kick = currentKick();
    // The count goes up at once, but the board shows it only when shotDone runs.
    if (kick.goal)
        shownScore(mPlayerTurn) = shootout::saturatingAdd(shownScore(mPlayerTurn), 1);

    rt::Clock& clock = rt::Clock::get();
    mPlayer1->mAvatar->playAnim("B.Running_Loop");
    // The kick is captured by value, so the swing and the dive match the flight queued below.
    clock.tween(*mPlayer1->mAvatar, RUN_UP_SECONDS).x(0).y(0).scale(KICKER_SCALE).onComplete(this, [this, kick] {
        mPlayer1->mAvatar->playAnim(kick.power == shootout::MISSED_POWER ? "B.Kick_Fail" : "B.Kick", "B.Stand Waiting");
        doDive(kick.dive, kick.power, kick.goal);
    });
    flyBall(*mBall, *mBallShadow, kick, CONTACT_SECONDS);
    clock.after(SCORED_SECONDS, this, &PenvarroGame::shotDone);
    clock.after(NEXT_KICK_SECONDS, this, &PenvarroGame::roundOver);
}

// The keeper looks beaten only by a goal; a saved or a wide shot both lead to the animation that
// follows a save.
void PenvarroGame::doDive(shootout::Dive dive, int power, bool goal) {
    const DiveMotion motion = motionOf(dive);
    const bool beaten = goal && power != shootout::MISSED_POWER;
    const auto leap = [=, this] {
        mPlayer2->mAvatar->playAnim(motion.dive, beaten ? motion.afterGoal : motion.afterSave);
    };
    if (motion.delaySeconds > 0)
        rt::Clock::get().after(motion.delaySeconds, this, leap);
    else
        leap();
}

// Runs 1.5 seconds into the kick, so the effect comes at 2.5 and the kicker's reaction at 3, both
// before roundOver at 4.25.
void PenvarroGame::shotDone() {
    mGameHud->updateScore(shownScore(Side::Player1), shownScore(Side::Player2), mGameRound, mPlayerTurn, true);

    const bool goal = currentKick().goal;
    const auto& reactions = goal ? CELEBRATIONS : DESPAIRS;
    const char* reaction = reactions[rt::Random::get().below(static_cast<int>(reactions.size()))];
    rt::Clock::get().after(EFFECT_SECONDS, this, goal ? &PenvarroGame::playGoal : &PenvarroGame::playMiss);
    rt::Clock::get().after(REACTION_SECONDS, this,
                           [this, reaction] { act(*mPlayer1, FOOTBALLER, mPlayer1->look(), reaction); });
}

void PenvarroGame::playEffect(std::string_view animation, spriter::Spriter::Callback onEnd) {
    mEffects->playAnim(animation, {}, std::move(onEnd), true);
    mEffects->advanceTime(0);
    mEffects->setScale(EFFECT_SCALE);
    mGameMenu->place("game/effects", mEffects);
    rt::Clock::get().add(mEffects.get());
}

// The sides alternate, and the kick number rises only after Player2's turn: Player1 kick 0,
// Player2 kick 0, Player1 kick 1. At KICKS_PER_ROUND there is no further kick to read, so the
// replay ends.
void PenvarroGame::roundOver() {
    if (mPlayerTurn == Side::Player2)
        ++mGameRound;
    mPlayerTurn = opponentOf(mPlayerTurn);
    if (mGameRound < shootout::KICKS_PER_ROUND)
        resetGame();
    else
        gameComplete();
}

// Kicks not yet shown are missing from the running score, so the board is redrawn from the match
// before the round is completed.
void PenvarroGame::skip() {
    if (mState != STATE_GAME || mGameState != GAME_STATE_SHOOT)
        return;
    mGameHud->doScore(*this, true);
    gameComplete();
}

} // namespace penvarro
