/*
 * Draws one round's kicks in a menu that it borrows, so a Marks object must not outlive that menu.
 */
#include "penvarro/Menus/Marks.hpp"

#include <fmt/core.h>

namespace penvarro {

Marks::Marks(engine::MenuContainer2D& menu, const std::string& player, int roundIndex)
    : mMenu(menu), mRow(fmt::format("{}/round{}", player, roundIndex + 1)) {}

void Marks::showEmpty() {
    for (std::size_t kick = 0; kick < shootout::KICKS_PER_ROUND; ++kick)
        mMenu.hide(pathOf(kick));
    show();
}

void Marks::showResult(const shootout::RoundResult& result) {
    for (std::size_t kick = 0; kick < shootout::KICKS_PER_ROUND; ++kick)
        mark(kick, result.scored[kick]);
    show();
}

void Marks::mark(std::size_t kick, bool goal) {
    mMenu.setImage(pathOf(kick), mMenu.texture(goal ? "ball" : "cross"));
    mMenu.show(pathOf(kick));
}

// Kicks count from 0 and elements from 1, so kick 2 of the first round's row ends in
// "round1/ball3".
std::string Marks::pathOf(std::size_t kick) const {
    return fmt::format("{}/ball{}", mRow, kick + 1);
}

} // namespace penvarro
