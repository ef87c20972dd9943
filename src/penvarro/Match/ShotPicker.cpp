// Five shots: a point of the goal for each, then a ball to stop on the power bar.
#include "engine/Menu2D/MenuText2D.hpp"
#include "penvarro/Menus/GameHudMenu.hpp"
#include "penvarro/Menus/GameMenu.hpp"
#include "penvarro/PenvarroGame.hpp"
#include "runtime/display/InputEvents.hpp"
#include "shootout/Power.hpp"

#include <algorithm>

namespace penvarro {

namespace {

// How long the grade of a shot stays up before doShotTimeout moves on.
constexpr double RESULT_SECONDS = 1;
constexpr rt::Color STRUCK_COLOR = 0xFFC933;
constexpr rt::Color MISSED_COLOR = 0xFF6B6F;

constexpr const char* GOAL_AREA = "shots/goalarea";
constexpr const char* TARGETS = "shots/targets";
constexpr const char* INSTRUCTIONS = "shots/info/instructions";
constexpr const char* INSTRUCTIONS_PLATE = "shots/info/plate";
constexpr const char* NEXT = "shots/info/next";
constexpr const char* POWER_BAR = "shots/powerbar";
constexpr const char* BAR_BALL = "shots/powerbar/ball";
constexpr const char* SHOOT = "shots/powerbar/shoot";
constexpr const char* RESULT = "shots/powerbar/result";

/// The nearest point at which the whole ball is inside the goal.
rt::Point keptInGoal(rt::Point point, const rt::DisplayObject& ball) {
    // Points are measured from the middle of the goal, and the ball's pivot is its centre, so the
    // pivot's offset is half the ball's size. With a goal 400 wide and a pivot of 20, x may run
    // from -180 to 180. The max with 0 keeps the lower bound of clamp from passing the upper one
    // if the ball were larger than the goal.
    const double reachX = std::max(shootout::GOAL_WIDTH_UNITS / 2.0 - ball.pivot().x, 0.0);
    const double reachY = std::max(shootout::GOAL_HEIGHT_UNITS / 2.0 - ball.pivot().y, 0.0);
    return {std::clamp(point.x, -reachX, reachX), std::clamp(point.y, -reachY, reachY)};
}

} // namespace

// The touch listener is added here and removed in hideShotPicker, so the two have to be called in
// pairs. hidePowerBar also puts the goal and its instructions in their starting state, which is
// why it follows the show of the whole panel.
void PenvarroGame::displayShotPicker() {
    mGameMenu->show("shots");
    if (engine::MenuAsset2D* goal = mGameMenu->find(GOAL_AREA))
        goal->addEventListener(rt::TouchEvent::TOUCH, this, &PenvarroGame::onTouchShotPicker);
    mBall->removeFromParent();
    hidePowerBar();
    mGameHud->doScore(*this, true);
    offerHint();
}

void PenvarroGame::hideShotPicker() {
    if (engine::MenuAsset2D* goal = mGameMenu->find(GOAL_AREA))
        goal->removeEventListeners(this);
    mGameMenu->hide("shots");
    // The markers become the stored positions, in the order that mShotPower already has. The cast
    // drops the fraction towards zero, so 37.8 becomes 37 and -37.8 becomes -37. The exchange
    // leaves the list empty for the next round.
    for (const auto& marker : std::exchange(mShotMarkers, {})) {
        mShotPositions.push_back({static_cast<int>(marker->x()), static_cast<int>(marker->y())});
        marker->removeFromParent();
    }
}

// A press shows the ball, a drag moves it and the release leaves a marker and starts the power
// bar. Touches are ignored while the bar is up, because the newest marker has no power yet and the
// two lists would fall out of step.
void PenvarroGame::onTouchShotPicker(rt::TouchEvent& event) {
    if (mDoPowerBar)
        return;
    const rt::Point point = event.location(*mGameMenu->find(GOAL_AREA));
    mBall->setPosition(keptInGoal(point, *mBall));

    switch (event.phase()) {
    case rt::TouchPhase::Began:
        mGameMenu->place(TARGETS, mBall);
        // Tests the raw point and not the ball's limited position, so a marker is picked up by
        // where the finger is. Pressing the second of three markers removes that shot, and the
        // release adds it again as the third.
        pickUpMarkerAt(point);
        break;
    case rt::TouchPhase::Ended:
        mBall->removeFromParent();
        mShotMarkers.push_back(makeBall());
        mShotMarkers.back()->setPosition(mBall->position());
        mGameMenu->place(TARGETS, mShotMarkers.back());
        showPowerBar();
        break;
    case rt::TouchPhase::Cancelled:
        mBall->removeFromParent();
        break;
    case rt::TouchPhase::Hover:
    case rt::TouchPhase::Moved:
        break;
    }
}

// While the bar is down, a marker and its power share the same index. The power is erased first
// because the index is worked out from the iterator, which erasing the marker would invalidate.
void PenvarroGame::pickUpMarkerAt(rt::Point point) {
    const auto marker =
        std::ranges::find_if(mShotMarkers, [&](const auto& placed) { return placed->bounds().contains(point); });
    if (marker == mShotMarkers.end())
        return;
    mShotPower.erase(mShotPower.begin() + (marker - mShotMarkers.begin()));
    (*marker)->removeFromParent();
    mShotMarkers.erase(marker);
}

void PenvarroGame::showPowerBar() {
    mDoPowerBar = true;
    mGameMenu->show(SHOOT);
    mGameMenu->show(POWER_BAR);
    mGameMenu->hide(GOAL_AREA);
    mGameMenu->setText(INSTRUCTIONS, "Stop the ball on the target Line!");

    // The sweep time depends on the accuracy of mPlayer1's country together with the bought items,
    // so mPlayer1 must wear the local player's look by now.
    const int accuracy = getStats(mPlayer1->country(), mPurchasesItems).accuracy;
    if (engine::MenuAsset2D* ball = mGameMenu->find(BAR_BALL))
        moveBall(*ball, -1, shootout::halfSweepSeconds(accuracy), true);
}

void PenvarroGame::hidePowerBar() {
    mDoPowerBar = false;
    mGameMenu->hide({POWER_BAR, RESULT, NEXT});
    for (const char* element : {GOAL_AREA, INSTRUCTIONS, INSTRUCTIONS_PLATE})
        mGameMenu->show(element);
    mGameMenu->setText(INSTRUCTIONS, "Select where you want to Shoot!");
    rt::Clock::get().removeTweens(mGameMenu->find(BAR_BALL));
}

// Sends the ball to one end of the bar and, on arrival, calls itself for the other end. The first
// move is only half a sweep, so the later ones get twice the time: if it takes 0.5 seconds, each
// full crossing takes 1. Nothing in here ends the chain; doShot and hidePowerBar do so by removing
// the ball's tweens.
void PenvarroGame::moveBall(rt::DisplayObject& ball, int direction, double seconds, bool first) {
    rt::Clock::get()
        .tween(ball, seconds, rt::Transition::EaseInOut)
        .x(direction * shootout::POWER_BAR_REACH_UNITS)
        .onComplete(this, [=, this, &ball] { moveBall(ball, -direction, first ? 2 * seconds : seconds); });
}

void PenvarroGame::doShot() {
    const engine::MenuAsset2D* ball = mGameMenu->find(BAR_BALL);
    // The bar runs while there is one marker more than there are powers. With three markers and
    // two powers a press counts; it makes that three and three, so another press before the
    // timeout is ignored.
    const bool isBarRunning = mShotPower.size() < mShotMarkers.size();
    if (!ball || !isBarRunning)
        return;
    rt::Clock::get().removeTweens(ball);

    const shootout::ShotGrade grade = shootout::gradeShot(ball->x());
    mShotPower.push_back(grade.power);
    if (auto* result = mGameMenu->find<engine::MenuText2D>(RESULT)) {
        result->setText(grade.text);
        result->setColor(grade.power == shootout::MISSED_POWER ? MISSED_COLOR : STRUCK_COLOR);
        result->setVisible(true);
    }
    mGameMenu->hide(SHOOT);
    rt::Clock::get().after(RESULT_SECONDS, this, &PenvarroGame::doShotTimeout);
}

// After any shot but the last the goal comes back for the next one. With five kicks, four markers
// lead to hidePowerBar and the fifth to the button that goes on.
void PenvarroGame::doShotTimeout() {
    if (mShotMarkers.size() < shootout::KICKS_PER_ROUND) {
        hidePowerBar();
    } else { // mDoPowerBar stays set, so the markers can no longer be moved
        mGameMenu->hide({RESULT, INSTRUCTIONS, INSTRUCTIONS_PLATE, POWER_BAR});
        mGameMenu->show(NEXT);
    }
}

} // namespace penvarro
