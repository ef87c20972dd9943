// Five dives, each tried out by the player's own figure in goal.
#include "penvarro/Match/Dives.hpp"
#include "penvarro/Menus/GameMenu.hpp"
#include "penvarro/PenvarroGame.hpp"
#include "runtime/core/Random.hpp"

#include <fmt/core.h>

namespace penvarro {

using shootout::KICKS_PER_ROUND;

namespace {

/// The marker is drawn pointing left, and turns this much further for each dive after the first.
constexpr double MARKER_TURN_DEGREES = 90;

// Both lists need the same length, because doSaveCallback picks one of them through a single
// reference and so they must be of one array type.
constexpr std::array WAITING{"Stand_Blink", "Stand_Sway", "Stand", "Stand_Blink_000"};
constexpr std::array READY{"ThumbsUp", "ThumbsUp_Blink", "ThumbsUp2", "ThumbsUp2_Blink"};

std::string markerOf(std::size_t kick) {
    return fmt::format("saves/pick{}", kick + 1);
}

} // namespace

// mPlayer2 serves as the keeper whoever is picking. It wears the look of the side whose turn it
// is, or that of mPlayer1 while the record has no player for that side.
void PenvarroGame::displaySavesPicker() {
    mGameMenu->show("saves");
    for (std::size_t kick = 0; kick < KICKS_PER_ROUND; ++kick)
        mGameMenu->hide(markerOf(kick));
    showSaveControls();

    const shootout::Side side = mRecord.state().turn();
    act(*mPlayer2, KEEPER, mRecord.state().hasPlayer(side) ? mRecord.entrant(side).look : mPlayer1->look(),
        "Stand_Sway");
    putOnStage(*mPlayer2, "saves/player");
    offerHint();
}

void PenvarroGame::hideSavesPicker() {
    takeOffStage(*mPlayer2->mAvatar);
    mGameMenu->hide("saves");
}

// Switches the panel between picking and finished, by the number of dives stored. It therefore has
// to run again after each change to mSavePositions.
void PenvarroGame::showSaveControls() {
    const bool isFull = mSavePositions.size() >= KICKS_PER_ROUND;
    for (const char* control : {"left", "center", "right", "instructions", "plate"})
        mGameMenu->show(std::string("saves/") + control, !isFull);
    mGameMenu->show("saves/info/next", isFull);
}

// An unknown direction, a press in another state and a dive beyond the last kick are dropped
// without a trace.
void PenvarroGame::pickAction(const std::string& direction) {
    const std::optional<shootout::Dive> dive = shootout::parseDive(direction);
    if (mState != STATE_PICK_SAVES || !dive || mSavePositions.size() >= KICKS_PER_ROUND)
        return;

    // The size before the push is the index of this dive: with two dives stored, the third one
    // turns and shows "saves/pick3". The push therefore has to come after this block.
    if (engine::MenuAsset2D* marker = mGameMenu->find(markerOf(mSavePositions.size()))) {
        marker->mRotate = static_cast<int>(*dive) * MARKER_TURN_DEGREES;
        marker->updatePos();
        marker->setVisible(true);
    }
    mSavePositions.push_back(*dive);
    mPlayer2->mAvatar->playAnim(motionOf(*dive).dive, {}, rt::tied(this, &PenvarroGame::doSaveCallback), true);
    showSaveControls();
}

// Runs when the dive's animation ends. The dive is already in the list by then, so the last one is
// followed by a pose from READY and the earlier ones by a pose from WAITING.
void PenvarroGame::doSaveCallback(spriter::Spriter& keeper) {
    const auto& poses = mSavePositions.size() >= KICKS_PER_ROUND ? READY : WAITING;
    keeper.playAnim(poses[rt::Random::get().below(static_cast<int>(poses.size()))]);
}

} // namespace penvarro
