// What a list row asks of its card. One card shows many items over its life, so each operation starts afresh.
#pragma once

#include "runtime/core/Geometry.hpp"

#include <string_view>

namespace engine {
class MenuBase2D;
class MenuGroup2D;
} // namespace engine

namespace zarn {

class ChallengeRecord;
class FriendInfo;

class ChallengeInfoInterface {
public:
    /// For a list item of that type: the card's size, and a shift from the middle of its row.
    [[nodiscard]] virtual rt::Point getSize(std::string_view type) const = 0;
    [[nodiscard]] virtual rt::Point getPosOffset(std::string_view type) const = 0;

    virtual void showRandom() = 0;
    virtual void showSearch() = 0;
    virtual void showMoreActive() = 0;
    virtual void showMoreInvite() = 0;
    virtual void showYourTurn() = 0;
    virtual void showYourMore() = 0;
    virtual void showTheirTurn() = 0;
    virtual void showTheirMore() = 0;
    virtual void showGameInfo() = 0;
    virtual void showCompleted() = 0;
    virtual void showCompletedMore() = 0;
    virtual void showMoreGames() = 0;
    virtual void showNewGameMenu() = 0;
    /// A running challenge; with `nudge`, one that waits for the opponent.
    virtual void updateInfo(FriendInfo* opponent, ChallengeRecord challengeData, bool nudge) = 0;
    virtual void updateCompleteInfo(FriendInfo* opponent, ChallengeRecord challengeData) = 0;
    virtual void showPlayGame(FriendInfo* player) = 0;
    virtual void showNewGame(FriendInfo* player) = 0;
    virtual void showInvite(FriendInfo* player) = 0;
    virtual void showQuickGame() = 0;
    virtual void showFacebook() = 0;
    virtual void showFacebookSmall() = 0;
    virtual void showFacebookInvite() = 0;

    /// The card as something to add, place and remove.
    [[nodiscard]] virtual engine::MenuBase2D& screen() = 0;

    /// The group now shown, centred on the card's origin; null when there is none.
    engine::MenuGroup2D* mActiveGroup = nullptr;

protected:
    ~ChallengeInfoInterface() = default;
};

} // namespace zarn
