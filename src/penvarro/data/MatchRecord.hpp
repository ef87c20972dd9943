// The challenge that a match is played on, joined with what its numbers refer to: the players' names, the teams and
// the equipment. It shares the controller's record, so a turn played here shows on the screens that follow.
#pragma once

#include "shootout/GameItems.hpp"
#include "shootout/MatchState.hpp"
#include "zarnchallenge/Data/ChallengeRecord.hpp"

namespace zarn {
class FriendInfo;
}

namespace penvarro {

class MatchRecord {
public:
    MatchRecord(zarn::ChallengeRecord challenge, const rt::Json& gameData, bool isQuickGame);

    [[nodiscard]] std::string id() const { return mChallenge.id(); }
    [[nodiscard]] bool isQuickGame() const { return mIsQuickGame; }
    [[nodiscard]] const shootout::GameItems& items() const { return mItems; }

    [[nodiscard]] const rt::Json& json() const { return mChallenge.state(); }
    [[nodiscard]] shootout::MatchView state() const { return shootout::MatchView(json()); }
    [[nodiscard]] shootout::MatchState edit() { return shootout::MatchState(mChallenge.editState()); }
    /// The index of the newest resolved round: the one that is replayed.
    [[nodiscard]] int lastRound() const { return std::max(state().round(), 1) - 1; }

    [[nodiscard]] shootout::Side localSide() const;
    [[nodiscard]] const zarn::FriendInfo& player(shootout::Side side) const;
    [[nodiscard]] const std::string& name(shootout::Side side) const;

    /// That side's look and equipment. They come from another device, so a team that the game data lack becomes the
    /// first team, and an unknown item is dropped.
    [[nodiscard]] shootout::Entrant entrant(shootout::Side side) const;
    [[nodiscard]] shootout::Look withKnownTeam(shootout::Look look) const;

private:
    zarn::ChallengeRecord mChallenge;
    shootout::GameItems mItems;
    bool mIsQuickGame;
};

/// The name with the side's number after it, as the menu files have them: "player1", "info2".
[[nodiscard]] std::string numbered(std::string_view name, shootout::Side side);

} // namespace penvarro
