// The match. One object serves one visit to a challenge: it walks the player through the panels, sends the picks,
// replays the round that has been resolved, shows the results, and hands back to the controller, which drops it.
//
//     [opponent] -> welcome -> look -> team -> equipment -> shots -> saves -> replay -> results
//
// The rules are in shootout/. Each topic below has a source file of its own in Match/.
#pragma once

#include "penvarro/Errand.hpp"
#include "penvarro/SoccerAvatar.hpp"
#include "penvarro/data/MatchRecord.hpp"

namespace rt {
class AssetManager;
class TouchEvent;
} // namespace rt

namespace zarn {
class FooterHudMenu;
class ZarnChallenge;
} // namespace zarn

namespace penvarro {

class GameHudMenu;
class GameMenu;

class PenvarroGame : public rt::Sprite, public rt::Animatable {
public:
    enum State {
        STATE_INIT,
        STATE_TUTORIAL,
        STATE_CHARACTER,
        STATE_COUNTRY,
        STATE_EQUIPMENT,
        STATE_PICK_SHOTS,
        STATE_PICK_SAVES,
        STATE_GAME, ///< the replay
        STATE_RESULTS,
        STATE_CHALLENGE ///< the player who made the challenge
    };
    enum GameState { GAME_STATE_START, GAME_STATE_SHOOT, GAME_STATE_RESULTS };
    enum EditMode { MODE_HAIR, MODE_EYES, MODE_SKIN, MODE_MOUTH };

    /// Takes the challenge and the game data that the controller holds now.
    explicit PenvarroGame(rt::AssetManager* assets);

    void init();
    /// Nothing of the match moves after this.
    void end();
    /// Jumps to the end of the kicks, when they are playing.
    void skip();
    void advanceTime(double seconds) override;

    [[nodiscard]] State state() const { return mState; }
    [[nodiscard]] const MatchRecord& record() const { return mRecord; }
    /// The total on the board, which lags behind the record's while a round is replayed.
    [[nodiscard]] int& shownScore(shootout::Side side) { return mCurScore[static_cast<std::size_t>(side)]; }

    [[nodiscard]] const std::vector<shootout::GameItem>& getItems() const { return mRecord.items().getItems(); }
    [[nodiscard]] const std::vector<shootout::GameItem>& getCountries() const { return mRecord.items().getCountries(); }
    [[nodiscard]] static shootout::StatsInfo getLevelStats() { return shootout::GameItems::getLevelStats(); }
    [[nodiscard]] shootout::StatsInfo getStats(int country, std::span<const int> purchasedItems) const {
        return mRecord.items().getStats(country, purchasedItems);
    }

    // What the menu's buttons do.

    void doChallengeInfo() { changeState(STATE_TUTORIAL); }
    void doTutorial() { changeState(STATE_CHARACTER); }
    void closeTutorial() { showHint(false); }
    void doSkin() { setEditMode(MODE_SKIN); }
    void doHair() { setEditMode(MODE_HAIR); }
    void doEyes() { setEditMode(MODE_EYES); }
    void doMouth() { setEditMode(MODE_MOUTH); }
    void doLeftClick() { step(Step::Back); }
    void doRightClick() { step(Step::On); }
    void doCharacter() { changeState(STATE_COUNTRY); }
    void doCountry();
    void buyEquipment();
    void doCloseError();
    void doEquipment() { changeState(STATE_PICK_SHOTS); }
    void doShot();
    void doShotComplete() { changeState(STATE_PICK_SAVES); }
    void pickAction(const std::string& direction);
    void doSaves();
    void startGameSession();
    void hideResults();
    void doRetry();
    void doLeave();

private:
    enum class Step { Back, On };

    /// An entity, and the animation set that holds it.
    struct Role {
        const char* set;
        const char* entity;
    };
    static constexpr Role FOOTBALLER{"boy", "Boy"};
    static constexpr Role KEEPER{"boy", "Goalie"};
    static constexpr Role KICKER{"boy_shoot", "Shoot"};

    // Flow.
    [[nodiscard]] static zarn::ZarnChallenge& controller();
    [[nodiscard]] static zarn::FooterHudMenu& footer();
    void startGame();
    void buildScene();
    [[nodiscard]] State entryState() const;
    void changeState(State state);
    /// The current panel's hint, or its own texts and controls.
    void showHint(bool visible);
    void offerHint();
    void displayTutorial();
    void hideTutorial();
    void displayChallengeInfo();
    void hideChallengeInfo();

    // The figures and the ball.
    void wearOwnLook();
    static void act(SoccerAvatar& figure, Role role, const shootout::Look& look, std::string_view animation);
    /// Puts the figure at the group's origin, at full size, and on the clock.
    void putOnStage(SoccerAvatar& figure, std::string_view group);
    /// Shows the panel with the player's own figure in its "player" group.
    void showWithOwnFigure(const std::string& panel, std::string_view animation);
    void hideWithOwnFigure(const std::string& panel);
    /// Dresses the side's figure, the first for player1 and the second for player2, in the group that is named with
    /// the side's number.
    void showPlayerFigure(shootout::Side side, std::string_view group, std::string_view animation);
    static void takeOffStage(spriter::Spriter& player);
    [[nodiscard]] std::shared_ptr<rt::Image> makeBall() const;

    // Customisation.
    void displayCharacter();
    void hideCharacter();
    void setEditMode(EditMode mode);
    void step(Step direction);
    void displayCountry();
    void displayFlag();
    void hideCountry();
    void displayEquipment();
    void displayEquipmentItem();
    void displayPurchasedEquipmentItem();
    void hideEquipment();
    /// Sets the coins aside, when the player has that many left.
    [[nodiscard]] bool commitCoins(int cost);
    void showError(const std::string& panel, const std::string& error);

    // Pickers.
    void displayShotPicker();
    void hideShotPicker();
    void onTouchShotPicker(rt::TouchEvent& event);
    void pickUpMarkerAt(rt::Point point);
    void showPowerBar();
    void hidePowerBar();
    void moveBall(rt::DisplayObject& ball, int direction, double seconds, bool first = false);
    void doShotTimeout();
    void displaySavesPicker();
    void hideSavesPicker();
    void showSaveControls();
    void doSaveCallback(spriter::Spriter& keeper);

    // The server and the social network.
    void processActions();
    void simulateAction(const std::string& actionString, bool doCosts);
    void updateCallback(const std::string& response, int id);
    void reportRound();
    void completeQuickGame();
    void completeChallangeCallback(const std::string& response, int id);
    void doFacebook() const;
    void startErrand(Errand::Command command, void (PenvarroGame::*onSuccess)(const std::string&, int));
    void showTrouble(Errand::Trouble trouble);

    // Replay.
    void displayGame();
    void hideGame();
    void resetGame();
    void showStartPanel();
    void setUpKick();
    void processGame(double seconds);
    void processShoot(double seconds);
    [[nodiscard]] shootout::Kick currentKick() const;
    void doDive(shootout::Dive dive, int power, bool goal);
    void shotDone();
    void playGoal() { playEffect("Goal!", completeGoal); }
    void playMiss() { playEffect("Missed!", completeMiss); }
    void playEffect(std::string_view animation, spriter::Spriter::Callback onEnd);
    static void completeGoal(spriter::Spriter& player) { takeOffStage(player); }
    static void completeMiss(spriter::Spriter& player) { takeOffStage(player); }
    void roundOver();
    /// Cancels every timer and tween of the match, and takes everything that moves off the display.
    void clearPitch();

    // Results.
    void gameComplete();
    void displayResults();
    void displayResultsGain();
    void showRoundAndScore(const std::string& panel);

    rt::AssetManager* mAssetManager;
    MatchRecord mRecord;
    State mState = STATE_INIT;
    double mTimer = 0; ///< seconds since the state changed or the kick was set up

    std::shared_ptr<GameMenu> mGameMenu;
    std::shared_ptr<GameHudMenu> mGameHud;
    std::unique_ptr<SoccerAvatar> mPlayer1; ///< the local player until the replay; then the kicker, or player1
    std::unique_ptr<SoccerAvatar> mPlayer2; ///< the keeper, or player2
    std::shared_ptr<rt::Image> mBall;       ///< also the shot picker's cursor
    std::shared_ptr<rt::Image> mBallShadow;
    std::shared_ptr<spriter::Spriter> mEffects;

    EditMode mEditMode = MODE_HAIR;
    int mCurItem = 0;
    std::vector<int> mPurchasesItems;
    int mPurchaseCosts = 0;

    std::vector<std::shared_ptr<rt::Image>> mShotMarkers;
    std::vector<shootout::Shot> mShotPositions; ///< where the markers stood when the picker was left
    std::vector<int> mShotPower;
    std::vector<shootout::Dive> mSavePositions;
    bool mDoPowerBar = false;

    std::shared_ptr<Errand> mErrand; ///< the submission or the completion; never both at once
    int mCoinsGain = 0;
    int mXPGain = 0;

    GameState mGameState = GAME_STATE_START;
    std::size_t mGameRound = 0; ///< which pair of kicks
    shootout::Side mPlayerTurn = shootout::Side::Player1;
    bool mDoShot = false; ///< the kick has begun
    std::array<int, 2> mCurScore{};
};

} // namespace penvarro
