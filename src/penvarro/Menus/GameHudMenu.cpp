/*
 * Keeps the score board in step with the match, addressing its elements by paths built from a
 * side. doScore redraws the names, totals and rows from the record and also writes the totals into
 * the match's shownScore, which the results panel reads later. During a replay updateScore then
 * changes the totals and fills in single marks, relying on doScore to have laid out an empty row.
 * The flags are handled apart from both.
 */
#include "penvarro/Menus/GameHudMenu.hpp"

#include "penvarro/Menus/Marks.hpp"
#include "penvarro/PenvarroGame.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

#include <cmath>

namespace penvarro {

using shootout::BOTH_SIDES;
using shootout::Side;

namespace {

constexpr double EDGE_MARGIN_UNITS = 20;
/// How far a name stands off its plate's middle to make room for the flag.
constexpr double FLAG_ROOM_UNITS = 24;

std::string blockOf(Side side) {
    return numbered("game/player", side);
}

} // namespace

GameHudMenu::GameHudMenu(PenvarroGame& match, rt::AssetManager* assets) : ZarnMenu(&match, assets), mMatch(match) {
    mCreateAll = false;
    loadFile("gamehud");
    onAction("left", [] {});
}

// The blocks are moved to the screen's edges after the base class has added the menu. With a width
// of 1025 and a scale of 2, the half is cut to 512 and gives 256 menu units; less the margin of
// 20, Player1's block lands at -236 and Player2's at 236.
void GameHudMenu::add() {
    ZarnMenu::add();
    const double halfWidth = std::trunc(std::trunc(controller().screenWidth() / 2) / controller().screenScale());
    for (const Side side : BOTH_SIDES) {
        if (engine::MenuAsset2D* block = find(blockOf(side))) {
            block->mPos.x = (halfWidth - EDGE_MARGIN_UNITS) * (side == Side::Player1 ? -1 : 1);
            block->updatePos();
        }
    }
}

void GameHudMenu::showRoundInfo(bool state) {
    for (const Side side : BOTH_SIDES)
        for (int round = 0; round < ROUND_ROWS; ++round)
            Marks(*this, blockOf(side), round).show(state);
}

void GameHudMenu::updateScore(int s1, int s2, std::size_t kick, Side shooter, bool doBalls) {
    showTotals(s1, s2);
    // A kick index past the end of the round updates the totals alone, which also keeps the lookup
    // in scored within range.
    if (doBalls && kick < shootout::KICKS_PER_ROUND) {
        const int round = mMatch.record().lastRound();
        Marks(*this, blockOf(shooter), round).mark(kick, mMatch.record().state().result(shooter, round).scored[kick]);
    }
}

void GameHudMenu::doScore(PenvarroGame& game, bool complete) {
    const MatchRecord& record = game.record();
    const shootout::MatchView state = record.state();
    // Player1's turn means that the newest round is still to be watched, so its outcome must not
    // show yet. With two rounds in the record, the totals are then those before the second, row 1
    // has its marks, row 2 is empty and row 3 is hidden.
    const bool awaitsReplay = state.turn() == Side::Player1 && !complete;

    for (const Side side : BOTH_SIDES) {
        setText(blockOf(side) + "/name", record.name(side));
        // shownScore gives access to the match's own value, so these assignments change what
        // showRoundAndScore prints later.
        if (state.resolvedRounds() == 0)
            game.shownScore(side) = 0;
        else
            game.shownScore(side) =
                awaitsReplay ? state.result(side, record.lastRound()).scoreBefore : state.score(side);

        for (int round = 0; round < ROUND_ROWS; ++round) {
            Marks marks(*this, blockOf(side), round);
            if (round >= state.round())
                marks.show(false);
            else if (round == record.lastRound() && awaitsReplay)
                marks.showEmpty();
            else
                marks.showResult(state.result(side, round));
        }
    }
    showTotals(game.shownScore(Side::Player1), game.shownScore(Side::Player2));
}

void GameHudMenu::showFlag(Side side, int country, bool visible) {
    const std::string flag = blockOf(side) + "/flag";
    if (visible)
        setImage(flag, texture(mMatch.record().items().country(country).image));
    show(flag, visible);

    // Without a flag the name takes the middle of its plate.
    if (engine::MenuAsset2D* name = find(blockOf(side) + "/name")) {
        // Going back to the menu file's position first keeps repeated calls from adding up.
        // Without a flag, Player1's name then moves 24 units left and Player2's 24 units right.
        name->resetPos();
        if (!visible)
            name->mPos.x += side == Side::Player1 ? -FLAG_ROOM_UNITS : FLAG_ROOM_UNITS;
        name->updatePos();
    }
}

void GameHudMenu::showTotals(int s1, int s2) {
    setText("game/score/score1", std::to_string(s1));
    setText("game/score/score2", std::to_string(s2));
}

} // namespace penvarro
