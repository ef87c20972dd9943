// The card of the challenge list and the opponent picker. Its menu file has a group for each kind of card; it shows
// one at a time, and its mode decides what a tap does.
#pragma once

#include "runtime/display/InputEvents.hpp"
#include "zarnchallenge/Data/ChallengeRecord.hpp"
#include "zarnchallenge/Menus/ZarnMenu.hpp"
#include "zarnchallenge/Menus/subitems/ChallengeInfoInterface.hpp"

namespace engine {
class MenuImage2D;
}

namespace zarn {

class ChallengeInfoBox : public ZarnMenu, public ChallengeInfoInterface {
public:
    enum State {
        STATE_HEADER = -1,
        STATE_CHALLENGE,
        STATE_YOUR_TURN,
        STATE_THEIR_TURN,
        STATE_GAME_COMPLETED,
        STATE_NEW_GAME,
        STATE_INVITE,
        STATE_MORE_GAMES,
        STATE_FACEBOOK,
        STATE_QUICK_GAME,
        STATE_FACEBOOK_SMALL,
        STATE_RANDOM
    };

    ChallengeInfoBox(rt::Sprite* parent, rt::AssetManager* assets);

    [[nodiscard]] rt::Point getSize(std::string_view type) const override;
    [[nodiscard]] rt::Point getPosOffset(std::string_view /*type*/) const override { return {}; }
    [[nodiscard]] engine::MenuBase2D& screen() override { return *this; }

    [[nodiscard]] FriendInfo* friendInfo() const { return mFriendInfo; }
    /// Forgets the challenge, and waits for this player's picture. Null only stops the waiting.
    void setFriendInfo(FriendInfo* player);
    void hideInfo();

    void showRandom() override { open("random", STATE_RANDOM); }
    void showSearch() override;
    void showMoreActive() override { open("moreActive", STATE_HEADER); }
    void showMoreInvite() override { open("moreInvite", STATE_HEADER); }
    void showYourTurn() override { open("yourTurn", STATE_HEADER); }
    void showYourMore() override { open("yourMore", STATE_HEADER); }
    void showTheirTurn() override { open("theirTurn", STATE_HEADER); }
    void showTheirMore() override { open("theirMore", STATE_HEADER); }
    void showGameInfo() override;
    void showCompleted() override { open("completed", STATE_HEADER); }
    void showCompletedMore() override { open("completedMore", STATE_HEADER); }
    void showMoreGames() override { open("moreGames", STATE_HEADER); }
    void showNewGameMenu() override { open("challenge", STATE_CHALLENGE); }
    void updateInfo(FriendInfo* opponent, ChallengeRecord challengeData, bool nudge) override;
    void updateCompleteInfo(FriendInfo* opponent, ChallengeRecord challengeData) override;
    void showPlayGame(FriendInfo* player) override;
    void showNewGame(FriendInfo* player) override { openPlayer("newgame", STATE_NEW_GAME, player); }
    void showInvite(FriendInfo* player) override;
    void showQuickGame() override { open("quickGame", STATE_QUICK_GAME); }
    void showFacebook() override;
    void showFacebookSmall() override { openSocial("facebooksmall", STATE_FACEBOOK_SMALL); }
    void showFacebookInvite() override;

    void addFriendSmallImage(engine::MenuImage2D& image, int size);
    void addFriendLargeImage(engine::MenuImage2D& image, int size);
    void friendUpdated();

    State mState = STATE_CHALLENGE;
    ChallengeRecord mChallengeData;

private:
    /// Each shows the group, and tells whether the file has it.
    bool open(std::string_view group, State state);
    bool openSocial(std::string_view group, State state);
    bool openPlayer(std::string_view group, State state, FriendInfo* player);
    bool openChallenge(std::string_view group, State state, FriendInfo* opponent, ChallengeRecord challenge);
    void showScores(bool revealed);
    /// The player's picture, once it has arrived.
    void showPicture();
    void tintBand(rt::Color color);
    void freeze();

    void onTouch(const rt::TouchEvent& event);
    void play();
    void playWith(FriendInfo& player);

    FriendInfo* mFriendInfo = nullptr;
};

} // namespace zarn
