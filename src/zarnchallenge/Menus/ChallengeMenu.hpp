// The screen before and after a match. Before, it fetches or creates the challenge, shows the players and the score
// table while the game loads, and offers "PLAY!". After, it shows the new table and offers the next match.
#pragma once

#include "zarnchallenge/Data/ChallengeRecord.hpp"
#include "zarnchallenge/Menus/ZarnMenu.hpp"
#include "zarnchallenge/Server.hpp"

namespace engine {
class MenuImage2D;
}

namespace zarn {

class FriendInfo;
class ScoreInfoInterface;

class ChallengeMenu : public ZarnMenu {
public:
    enum State {
        STATE_NONE,
        STATE_LOADING_CHALLENGE_INFO,
        STATE_LOADING_GAME,
        STATE_CHALLENGE_SENT,
        STATE_CHALLENGE_UPDATE,
        STATE_CHALLENGE_COMPLETE,
        STATE_RANDOM_ERROR
    };

    ChallengeMenu(rt::Sprite* parent, rt::AssetManager* assets);

    void add() override;
    void remove() override;
    void advanceTime(double seconds) override;

    /// False after a match.
    [[nodiscard]] bool isLoading() const;
    /// Draws the view of mState.
    void showMenu();

    /// Asks for nothing while a random opponent is being sought; call it again when there is one.
    void loadChallengeInfo();
    void getQuickGameCallback(const std::string& bytes, int id);
    void getChallengeCallback(const std::string& bytes, int id);
    /// The server has not answered the fetch within its patience. The error panel says so over the spinner, and the
    /// screen goes on by itself once the reply comes.
    void displayNoAnswer();
    /// A reply that could not be played for want of the game data is played now, if it is still awaited.
    void gameDataArrived();
    void displayLoadingInfo();

    void displayChallengeSent() { displayResults("sent"); }
    void displayChallengeUpdate() { displayResults("update"); }
    void displayChallengeComplete() { displayResults("complete"); }
    void reloadChallengeData();
    void challengeDataCallback(const std::string& bytes, int id);

    /// The players and the score table. Unless `complete`, a round that player1 has not watched is kept secret.
    void displayInfo(bool complete = false);
    void setPlayerInfo(std::string_view group, FriendInfo& player);
    void friendUpdated(rt::Event& event);
    static void addFriendImage(engine::MenuImage2D& image, FriendInfo& player);

    State mState = STATE_NONE;

private:
    /// A reply of the fetch that is still awaited, unless the player has left the screen or it has fetched again.
    [[nodiscard]] ReplyCallback awaited(void (ChallengeMenu::*callback)(const std::string&, int));
    void takeReply(void (ChallengeMenu::*callback)(const std::string&, int), int fetch, const std::string& bytes,
                   int id);
    [[nodiscard]] OverdueCallback awaitedOverdue();
    [[nodiscard]] bool accept(const ChallengeRecord& challenge);
    void displayResults(std::string_view panel);
    void fillScores(bool complete);
    ScoreInfoInterface& addScoreRow(rt::Sprite& table);

    std::vector<std::shared_ptr<ScoreInfoInterface>> mScoreInfos;
    int mFetches = 0;
    /// Hands the reply of the fetch over again, once the game data have come.
    std::function<void()> mOnGameData;
};

} // namespace zarn
