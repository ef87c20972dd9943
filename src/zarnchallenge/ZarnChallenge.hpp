// The challenge framework's controller. It owns every framework screen and knows which is current, holds what the
// game server has sent and what the player has chosen, and hands matches to the game and takes them back.
// Each topic below has a source file of its own.
#pragma once

#include "engine/game/Shield.hpp"
#include "runtime/core/Clock.hpp"
#include "runtime/core/Immortal.hpp"
#include "zarnchallenge/Server.hpp"
#include "zarnchallenge/ZarnChallengeGame.hpp"

namespace rt {
class AssetManager;
}

namespace zarn {

class ChallengeInfoInterface;
class ChallengeMenu;
class DailyMenu;
class FooterHudMenu;
class FriendInfo;
class HeaderHudMenu;
class HelpMenu;
class LeaderBoardMenu;
class LevelledMenu;
class LoginMenu;
class MainMenu;
class NewGame;
class NoticeMenu;
class ProfileMenu;
class Reply;
class ScoreInfoInterface;
class SettingsMenu;
class ShopMenu;
class UserInfo;
class WelcomeMenu;
class ZarnMenu;

class ZarnChallenge : public rt::Sprite, public rt::Animatable {
public:
    enum VisualMode { MODE_PORTRAIT, MODE_LANDSCAPE };
    enum MenuState {
        STATE_LOGIN,
        STATE_MENU,
        STATE_PROFILE,
        STATE_SETTINGS,
        STATE_CHALLENGE_INFO,
        STATE_GAME,
        STATE_NEWGAME,
        STATE_WELCOME, ///< also the help screen
        STATE_SHOP,    ///< also the leaderboard
        STATE_DAILY,
        STATE_LEVELLED
    };

    template <class Row>
    using RowClass = std::function<std::shared_ptr<Row>(rt::Sprite* parent, rt::AssetManager* assets)>;

    /// The screen height, in pixels, up to which one design unit is one pixel; taller screens scale up.
    static constexpr double DESIGN_HEIGHT = 768;

    [[nodiscard]] static ZarnChallenge& getInstance();

    /// Shows nothing yet; start() does.
    void init(rt::Sprite* parent, ZarnChallengeGame* gameclass, rt::AssetManager* assetManager, rt::Stage& stage,
              int width, int height, VisualMode mode = MODE_PORTRAIT);

    // What the controller holds.

    [[nodiscard]] UserInfo& mUser() const;
    [[nodiscard]] double screenWidth() const { return mScreenWidth; }
    [[nodiscard]] double screenHeight() const { return mScreenHeight; }
    [[nodiscard]] double screenScale() const { return scaleForHeight(mScreenHeight); }
    [[nodiscard]] static double scaleForHeight(double height) { return std::max(height / DESIGN_HEIGHT, 1.0); }

    [[nodiscard]] FriendInfo* activeFriend() const { return mActiveFriend; }
    void setActiveFriend(FriendInfo* opponent) { mActiveFriend = opponent; }
    [[nodiscard]] ChallengeRecord gameChallengeData() const { return mGameChallengeData; }
    void setGameChallengeData(ChallengeRecord challenge) { mGameChallengeData = std::move(challenge); }
    [[nodiscard]] const ChallengeList& challengeInfo() const { return mChallengeInfo; }
    void setChallengeInfo(ChallengeList list) { mChallengeInfo = std::move(list); }
    [[nodiscard]] const WinRecord& recordData() const { return mRecordData; }
    /// Takes the reply's win record, if it has one and no newer reply's has been taken.
    void setRecordData(const Reply& reply);
    /// Empty until the server has sent them. An empty record never replaces one that is held.
    [[nodiscard]] const GameData& gameData() const { return mGameData; }
    void setGameData(GameData data);
    [[nodiscard]] const UserData& userData() const { return mUserData; }
    /// Takes the reply's user data, if it has any and no newer reply's has been taken, and shows it in the footer
    /// unless the game has stopped the footer's updates.
    void setUserData(const Reply& reply);

    [[nodiscard]] ZarnChallengeGame* gameClass() const { return mGameClass; }
    void setGameClass(ZarnChallengeGame* game) { mGameClass = game; }
    [[nodiscard]] const RowClass<ChallengeInfoInterface>& challengeInfoClass() const { return mChallengeInfoClass; }
    void setChallengeInfoClass(RowClass<ChallengeInfoInterface> make) { mChallengeInfoClass = std::move(make); }
    [[nodiscard]] const RowClass<ScoreInfoInterface>& scoreInfoClass() const { return mScoreInfoClass; }
    void setScoreInfoClass(RowClass<ScoreInfoInterface> make) { mScoreInfoClass = std::move(make); }

    [[nodiscard]] int maxRounds() const { return mMaxRounds; }
    void setMaxRounds(int rounds) { mMaxRounds = rounds; }
    [[nodiscard]] const std::string& version() const { return mVersion; }
    void setVersion(std::string version) { mVersion = std::move(version); }
    [[nodiscard]] const std::string& appID() const { return mAppID; }
    void setAppID(std::string id) { mAppID = std::move(id); }
    [[nodiscard]] const std::string& developer() const { return mDeveloper; }
    void setDeveloper(std::string credit) { mDeveloper = std::move(credit); }

    /// The user's settings; volumes are in percent. They live in the user data and, until that arrives, in the
    /// player record.
    [[nodiscard]] double soundVolume() const;
    void setSoundVolume(double percent);
    [[nodiscard]] double musicVolume() const;
    void setMusicVolume(double percent);
    [[nodiscard]] int sendNotifications() const;
    void setSendNotifications(int wanted);

    void skip();
    [[nodiscard]] rt::Bitmap getSmallIcon() const;
    [[nodiscard]] rt::Bitmap getLargeIcon() const;

    // The shield: a tint over the whole screen that swallows touches. Screens added after it lie above it.

    void addShield(bool spinner = false, rt::Color color = engine::Shield::DEFAULT_COLOR,
                   double alpha = engine::Shield::DEFAULT_ALPHA);
    void removeShield();
    void advanceTime(double seconds) override;

    // Screens. A show operation sets mMenuState and a hide operation leaves it alone; most hide operations act only
    // when their screen was the last one shown, so the header's back button can call them all.

    void showLogin();
    void hideLogin();
    void showMenu();
    void hideMenu();
    void showNewGame();
    void hideNewGame();
    void showChallengeSent();
    void showChallengeUpdate();
    void showChallengeComplete();
    void hideChallenge();
    /// The challenge list is what the player is looking at, if perhaps through the level-up panel. A list that
    /// arrives at any other time leaves the header and the footer alone.
    [[nodiscard]] bool isListCurrent() const;

    // Overlays: screens that lie over mCurrentMenu.

    void showProfile();
    void hideProfile();
    void showSettings();
    void hideSettings();
    void showShop();
    void hideShop();
    void showLeaderboard();
    void hideLeaderboard();
    void showWelcome();
    void hideWelcome();
    void showHelp();
    void hideHelp();
    void showDaily();
    void hideDaily();
    void showLevelledUp();
    /// Puts back whatever the panel interrupted, screen state included.
    void hideLevelledUp();
    /// Over whatever is showing, screen state and all, until the player closes it.
    void showNotice(const std::string& title, const std::string& message, const std::string& detail = {});
    void hideNotice();

    // Login.

    void initPlayerAccount(const std::string& appID, const std::string& key);
    void doRefresh();
    void playerAccountRefresh();
    /// Shows the login screen, and resumes the stored login or offers the buttons.
    void start();
    [[nodiscard]] bool isLoggedIn() const;
    void doGuestLogin();
    void doEmailLogin(const std::string& email = {});
    void showEmailConfirmation();
    /// Without a callback the reply goes to loginComplete.
    void loginUser(const std::string& oldID = {}, ReplyCallback callback = {});
    /// What ends every login but the guest's: loginUser, the game's hook, and the list.
    void finishLogin(const std::string& oldID = {}, ReplyCallback callback = {});
    void loginComplete(const std::string& bytes, int id);
    /// In the player record and the friends registry; the server learns of it from loginUser.
    void identifyUser(const std::string& idType, const std::string& gameID);
    /// After a login that failed before the game server heard of the new id.
    void restoreUser(const std::string& idType, const std::string& gameID);
    /// In the player record, in the friends registry and on the server.
    void renameUser(const std::string& name);
    void getGameData(ReplyCallback callback, OverdueCallback overdue = {});
    /// Asks for the game data, unless they are on their way already: a slow answer still comes, and the same question
    /// again would only meet the same delay.
    void askForGameData();
    void gameDataComplete(const std::string& bytes, int id);
    /// The game data have not come within the server's patience; they are still asked for.
    void gameDataOverdue();

    // The flow of a challenge, from the choice of an opponent to the screen after the match.

    void newGame(FriendInfo& opponent);
    /// Opens the opponent's mActiveChallenge.
    void continueGame(FriendInfo& opponent);
    void startQuickGame();
    void randomGame();
    void randomGameCallback(const std::string& bytes, int id);
    /// The challenge screen waits for the random opponent that randomGame asked for.
    [[nodiscard]] bool isSeekingRandomOpponent() const;
    void invitePlayer(FriendInfo& opponent);
    /// Null is no result.
    void inviteCallback(const rt::Json& result);
    void nudgeGame(const ChallengeRecord& challenge, const std::string& title = {}, const std::string& message = {});
    void showLoadMenu();
    /// Whether a match can be played on this record. When it is the game data that are wanting, asks for them again.
    [[nodiscard]] bool checkPlayable(const ChallengeRecord& challenge);
    /// The game cannot be played with the game data held, if any.
    [[nodiscard]] bool lacksGameData() const;
    void playGame();
    /// For the game to call: `completed` when the match is over, not only the user's turn.
    void endGame(bool completed = false);
    void playNextGame();
    void rematchGame();

    void getChallengeData(ReplyCallback callback, OverdueCallback overdue = {});
    void getChallengeInfo(const std::string& id, ReplyCallback callback, OverdueCallback overdue = {});
    void getQuickGame(ReplyCallback callback, OverdueCallback overdue = {});
    void challenge(const std::string& friendID, const std::string& friendName, const rt::Json& state,
                   ReplyCallback callback, OverdueCallback overdue = {});
    void facebookWallPostCallback(const std::string& status, const rt::Json& data);

    // Push notifications.

    void setPushAppID(std::string id) { mPush.appID = std::move(id); }
    void initPush(const std::string& key, const std::string& secret, const std::string& senderProject = {},
                  bool debug = false);
    void updatePushAlias(const std::string& alias);

    MenuState mMenuState = STATE_LOGIN;
    VisualMode mVisualMode = MODE_PORTRAIT;
    bool mIsNewChallenge = false;
    bool mIsStarted = false;
    bool mHasQuickGame = false;
    bool mIsQuickGame = false;
    bool isRefeshing = false;
    rt::AssetManager* mAssetManager = nullptr;

    /// Each is null until it is first needed, and is then kept for the run.
    std::shared_ptr<MainMenu> mMainMenu;
    std::shared_ptr<NewGame> mNewGameMenu;
    std::shared_ptr<HeaderHudMenu> mHudMenu;
    std::shared_ptr<FooterHudMenu> mFooterHudMenu;
    std::shared_ptr<LoginMenu> mLoginMenu;
    std::shared_ptr<WelcomeMenu> mWelcomeMenu;
    std::shared_ptr<ChallengeMenu> mChallengeMenu;
    std::shared_ptr<ProfileMenu> mProfileMenu;
    std::shared_ptr<SettingsMenu> mSettingsMenu;
    std::shared_ptr<ShopMenu> mShopMenu;
    std::shared_ptr<DailyMenu> mDailyMenu;
    std::shared_ptr<LevelledMenu> mLevelledUpMenu;
    std::shared_ptr<HelpMenu> mHelpMenu;
    std::shared_ptr<LeaderBoardMenu> mLeaderBoardMenu;
    std::shared_ptr<NoticeMenu> mNoticeMenu;
    engine::Shield mShield;
    /// The screen beneath any overlay: the challenge list, the opponent picker or the challenge screen.
    ZarnMenu* mCurrentMenu = nullptr;

private:
    struct PushSettings {
        std::string appID;
        std::string key;
        std::string secret;
        std::string senderProject;
        bool debug = false;
        bool isInitialised = false;
    };

    /// What the level-up panel has to put back.
    struct Interrupted {
        MenuState state = STATE_MENU;
        bool hadFooter = false;
    };
    using Screens = std::initializer_list<std::shared_ptr<ZarnMenu>>;

    friend class rt::Immortal<ZarnChallenge>;
    ZarnChallenge();

    void onActivate();
    void onDeactivate();

    /// The screen in that slot, made when missing.
    template <class Screen>
    Screen& screen(std::shared_ptr<Screen>& slot) {
        if (!slot)
            slot = std::make_shared<Screen>(this, mAssetManager);
        return *slot;
    }
    [[nodiscard]] static bool isOnDisplay(const std::shared_ptr<ZarnMenu>& menu);
    /// Removes those that are on display.
    static void takeOff(Screens screens);
    void makeCurrent(ZarnMenu& menu);
    void showHeader(const std::string& group);
    void showList();
    void hideList();
    void reloadList();
    void showChallenge(int challengeState, const std::string& headerGroup);
    void showAfterMatch(int challengeState);

    void openOverlay(ZarnMenu& overlay, MenuState state, const std::string& headerGroup);
    /// Returns false, and leaves the overlay alone, unless that state is current.
    bool closeOverlay(const std::shared_ptr<ZarnMenu>& overlay, MenuState state, const std::string& headerGroup);
    void closeShopState(const std::shared_ptr<ZarnMenu>& overlay);
    void returnToList(const std::shared_ptr<ZarnMenu>& overlay);
    void coverCurrentMenu();
    void uncoverCurrentMenu();

    void resumeLogin();

    void startPush();
    void onTokenRegistered(const std::string& reported);
    void onTokenRegisteredFailed();
    void onAlertDismissed(const std::string& alert);
    void onPushNotification(const std::string& payload);

    rt::Sprite* mParent = nullptr;
    ZarnChallengeGame* mGameClass = nullptr;
    RowClass<ChallengeInfoInterface> mChallengeInfoClass;
    RowClass<ScoreInfoInterface> mScoreInfoClass;
    double mScreenWidth = 960;
    double mScreenHeight = 640;
    int mMaxRounds = 1;
    std::string mVersion = "1.0.2";
    std::string mAppID = "Zarn";
    std::string mDeveloper = "Penvarro Team 2026";
    std::string mPlatform = "desktop";
    PushSettings mPush;
    Interrupted mInterrupted;
    /// This run welcomed the player, so it is their first, which has no daily screen, even when the game data come
    /// after the welcome.
    bool mIsFirstRun = false;
    bool mIsAskingGameData = false;

    FriendInfo* mActiveFriend = nullptr;
    ChallengeRecord mGameChallengeData;
    ChallengeList mChallengeInfo;
    GameData mGameData;
    UserData mUserData;
    std::int64_t mUserDataServed = 0; ///< `served` of the reply that gave `mUserData`
    std::int64_t mRecordServed = 0;   ///< and of the one that gave `mRecordData`
    WinRecord mRecordData;
};

} // namespace zarn
