// The score board across the top of a match: names, flags, the score, and a mark for every kick so far.
#pragma once

#include "shootout/Round.hpp"
#include "zarnchallenge/Menus/ZarnMenu.hpp"

namespace penvarro {

class PenvarroGame;

class GameHudMenu : public zarn::ZarnMenu {
public:
    GameHudMenu(PenvarroGame& match, rt::AssetManager* assets);

    void add() override;

    void showRoundInfo(bool state = true);
    /// Shows the totals and, with `doBalls`, the mark of one kick of the newest round.
    void updateScore(int s1, int s2, std::size_t kick, shootout::Side shooter, bool doBalls);
    /// Redraws the board from the record. A round that is about to be replayed is left out, unless `complete`.
    void doScore(PenvarroGame& game, bool complete = false);
    void showFlag(shootout::Side side, int country, bool visible);

private:
    void showTotals(int s1, int s2);

    PenvarroGame& mMatch; // the owner
};

} // namespace penvarro
