// The members of a match's state that come in pairs, one for each side.
#pragma once

#include "shootout/Round.hpp"

namespace shootout {

struct SideKeys {
    const char* player;
    const char* score;
    const char* scoreEnd;
    const char* goals;
};

[[nodiscard]] constexpr SideKeys keysOf(Side side) {
    return side == Side::Player1 ? SideKeys{"player1", "score1", "score1end", "goals1"}
                                 : SideKeys{"player2", "score2", "score2end", "goals2"};
}

} // namespace shootout
