// The start and the end of a visit, the way from panel to panel, and the two panels that only greet the player.
#include "penvarro/Menus/GameHudMenu.hpp"
#include "penvarro/Menus/GameMenu.hpp"
#include "penvarro/PenvarroGame.hpp"
#include "zarnchallenge/Data/UserInfo.hpp"
#include "zarnchallenge/Menus/FooterHudMenu.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

namespace penvarro {

using shootout::Side;

PenvarroGame::PenvarroGame(rt::AssetManager* assets)
    : mAssetManager(assets),
      mRecord(controller().gameChallengeData(), controller().gameData().json(), controller().mIsQuickGame) {}

zarn::ZarnChallenge& PenvarroGame::controller() {
    return zarn::ZarnChallenge::getInstance();
}

zarn::FooterHudMenu& PenvarroGame::footer() {
    return *controller().mFooterHudMenu; // made with the challenge list, which every visit starts from
}

void PenvarroGame::init() {
    if (mState != STATE_INIT)
        return;
    startGame();
    rt::Clock::get().add(this);
}

void PenvarroGame::end() {
    rt::Clock::get().remove(this);
    mErrand = nullptr;
    footer().holdCoins(0); // what was chosen and never sent goes with the match
    if (mState != STATE_INIT)
        clearPitch();
}

void PenvarroGame::startGame() {
    footer().showFreeCoins(true);
    footer().showSkip(false);
    buildScene();
    wearOwnLook();

    // A later visit plays on with the team this match was entered with, though the player may have chosen another
    // since; that team sets the power bar's speed.
    if (const Side side = mRecord.localSide(); mRecord.state().hasPlayer(side))
        mPlayer1->setPlayer(mRecord.entrant(side).look);
    for (const Side side : shootout::BOTH_SIDES)
        mGameHud->showFlag(side, mRecord.entrant(side).look.country, mRecord.state().hasPlayer(side));
    mGameHud->doScore(*this);
    changeState(entryState());
}

PenvarroGame::State PenvarroGame::entryState() const {
    const shootout::MatchView match = mRecord.state();
    if (match.round() == 0)
        return match.hasPlayer(Side::Player1) ? STATE_CHALLENGE : STATE_TUTORIAL;
    // Player1 has yet to see the round that player2's picks resolved.
    return match.turn() == Side::Player1 ? STATE_GAME : STATE_PICK_SHOTS;
}

void PenvarroGame::changeState(State state) {
    struct Panel {
        State state;
        void (PenvarroGame::*open)();
        void (PenvarroGame::*close)();
    };
    static constexpr auto PANELS = std::to_array<Panel>({
        {STATE_CHALLENGE, &PenvarroGame::displayChallengeInfo, &PenvarroGame::hideChallengeInfo},
        {STATE_TUTORIAL, &PenvarroGame::displayTutorial, &PenvarroGame::hideTutorial},
        {STATE_CHARACTER, &PenvarroGame::displayCharacter, &PenvarroGame::hideCharacter},
        {STATE_COUNTRY, &PenvarroGame::displayCountry, &PenvarroGame::hideCountry},
        {STATE_EQUIPMENT, &PenvarroGame::displayEquipment, &PenvarroGame::hideEquipment},
        {STATE_PICK_SHOTS, &PenvarroGame::displayShotPicker, &PenvarroGame::hideShotPicker},
        {STATE_PICK_SAVES, &PenvarroGame::displaySavesPicker, &PenvarroGame::hideSavesPicker},
        {STATE_GAME, &PenvarroGame::displayGame, &PenvarroGame::hideGame},
        {STATE_RESULTS, &PenvarroGame::displayResults, nullptr},
    });

    for (const Panel& panel : PANELS)
        if (panel.state == mState && panel.close)
            (this->*panel.close)();
    mState = state;
    mTimer = 0;
    for (const Panel& panel : PANELS)
        if (panel.state == mState)
            (this->*panel.open)();

    // The new panel has come to the front, where these two belong.
    for (const char* notice : {"loading", "trouble"})
        if (mGameMenu->isShown(notice))
            mGameMenu->show(notice);
}

void PenvarroGame::advanceTime(double seconds) {
    mGameMenu->spin("loading/spinner", seconds);
    mTimer += seconds;
    if (mState == STATE_GAME)
        processGame(seconds);
}

void PenvarroGame::offerHint() {
    showHint(controller().mUser().firstGame());
}

void PenvarroGame::showHint(bool visible) {
    struct Hint {
        State state;
        std::string panel;
        std::vector<const char*> controls;
    };
    const std::array<Hint, 5> hints{{
        {STATE_CHARACTER, "character/", {"skin", "mouth", "eyes", "hair"}},
        {STATE_COUNTRY, "country/", {}},
        {STATE_EQUIPMENT, "equipment/", {}},
        {STATE_PICK_SHOTS, "shots/", {"goalarea"}},
        {STATE_PICK_SAVES, "saves/", {"left", "center", "right"}},
    }};

    for (const Hint& hint : hints) {
        if (hint.state != mState)
            continue;
        mGameMenu->show(hint.panel + "tutorialInfo", visible);
        mGameMenu->show(hint.panel + "info", !visible);
        for (const char* control : hint.controls)
            mGameMenu->enable(hint.panel + control, !visible);
    }
}

void PenvarroGame::displayTutorial() {
    mGameMenu->hide("loading");
    showWithOwnFigure("tutorial", "StandWithBall_2blink");
}

void PenvarroGame::hideTutorial() {
    hideWithOwnFigure("tutorial");
}

void PenvarroGame::displayChallengeInfo() {
    mGameMenu->show("challenge");
    mGameMenu->showPlayer("challenge", mRecord, Side::Player1);
    act(*mPlayer1, FOOTBALLER, mRecord.entrant(Side::Player1).look, "StandWithBall_2blink");
    putOnStage(*mPlayer1, "challenge/player");
}

void PenvarroGame::hideChallengeInfo() {
    mGameMenu->hide("challenge");
    wearOwnLook();
}

} // namespace penvarro
