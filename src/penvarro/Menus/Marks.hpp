// The rows of balls and crosses that the score board and the results both show.
#pragma once

#include "engine/Menu2D/MenuContainer2D.hpp"
#include "shootout/Round.hpp"

namespace penvarro {

/// The menu files have rows for this many rounds.
inline constexpr int ROUND_ROWS = 3;

/// One round's row, "round1" to "round3" within a player's group.
class Marks {
public:
    Marks(engine::MenuContainer2D& menu, const std::string& player, int roundIndex);

    void show(bool visible = true) { mMenu.show(mRow, visible); }
    void showEmpty();
    void showResult(const shootout::RoundResult& result);
    void mark(std::size_t kick, bool goal);

private:
    [[nodiscard]] std::string pathOf(std::size_t kick) const;

    engine::MenuContainer2D& mMenu;
    std::string mRow;
};

} // namespace penvarro
