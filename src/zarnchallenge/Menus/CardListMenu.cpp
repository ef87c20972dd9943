/*
 * Fills the card list and centres a row that is too short for it: showCards sets the smallest
 * margins, measures the cards, then widens the margins if room is left.
 */
#include "zarnchallenge/Menus/CardListMenu.hpp"

#include "engine/Menu2D/MenuList2D.hpp"
#include "zarnchallenge/Menus/listRenderers/MenuListRenderer.hpp"

#include <cmath>

namespace zarn {

namespace {

/// Room before the first card and after the last, in the list's units.
constexpr double END_MARGIN = 12;

void setEndMargins(rt::ui::List& list, double margin) {
    list.setPadding({.left = margin, .right = margin});
    list.validate();
}

} // namespace

engine::MenuList2D* CardListMenu::cardList() const {
    return find<engine::MenuList2D>("list");
}

void CardListMenu::prepareCardList() {
    if (auto* list = cardList())
        prepareList(*list, [] { return std::make_shared<MenuListRenderer>(); });
}

void CardListMenu::showCards(rt::ui::ListItems cards) {
    auto* element = cardList();
    if (!element)
        return;
    element->addData(std::move(cards));

    rt::ui::List& list = *element->mList;
    if (list.layout().direction != rt::ui::Direction::Horizontal)
        return;
    // Also takes back the wider margins of an earlier, shorter row.
    setEndMargins(list, END_MARGIN);
    double spare = list.size().x;
    for (const auto& row : list.renderers())
        spare -= row->size().x;
    // In a list 320 wide, cards of 200 in all get 60 on each side; with 300, half the rest is 10,
    // so 12 stays.
    if (spare / 2 > END_MARGIN)
        setEndMargins(list, std::floor(spare / 2));
}

} // namespace zarn
