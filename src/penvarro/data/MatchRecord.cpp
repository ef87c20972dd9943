/*
 * Joins one challenge with the game data to tell which side is the local player's, who plays each
 * side, and with what look and items, limited to what the game data lists.
 */
#include "penvarro/data/MatchRecord.hpp"

#include "zarnchallenge/Friends.hpp"

namespace penvarro {

using shootout::Side;

MatchRecord::MatchRecord(zarn::ChallengeRecord challenge, const rt::Json& gameData, bool isQuickGame)
    : mChallenge(std::move(challenge)), mItems(gameData), mIsQuickGame(isQuickGame) {}

Side MatchRecord::localSide() const {
    const bool madeChallenge = mChallenge.player1().id == zarn::Friends::getInstance().playerID();
    // In a quick game the local player is Player2, even if the recorded challenge was their own.
    return madeChallenge && !mIsQuickGame ? Side::Player1 : Side::Player2;
}

const zarn::FriendInfo& MatchRecord::player(Side side) const {
    return zarn::Friends::getInstance().getFriend(side == Side::Player1 ? mChallenge.player1() : mChallenge.player2());
}

const std::string& MatchRecord::name(Side side) const {
    return player(side).mName;
}

shootout::Entrant MatchRecord::entrant(Side side) const {
    shootout::Entrant entrant = state().entrant(side);
    entrant.look = withKnownTeam(entrant.look);
    // Items are indexes into the game data's list, so those outside it are dropped.
    std::erase_if(entrant.items, [&](int item) { return item < 0 || item >= std::ssize(mItems.getItems()); });
    return entrant;
}

shootout::Look MatchRecord::withKnownTeam(shootout::Look look) const {
    // Country 0 stands in for an unknown team.
    if (look.country < 0 || look.country >= std::ssize(mItems.getCountries()))
        look.country = 0;
    return look;
}

std::string numbered(std::string_view name, Side side) {
    return std::string(name) + (side == Side::Player1 ? '1' : '2');
}

} // namespace penvarro
