// What the challenge list and the opponent picker share: an element "list" of cards, as wide as the screen.
#pragma once

#include "runtime/ui/ListItem.hpp"
#include "zarnchallenge/Menus/ZarnMenu.hpp"

namespace engine {
class MenuList2D;
}

namespace zarn {

class CardListMenu : public ZarnMenu {
protected:
    using ZarnMenu::ZarnMenu;

    /// Null when the menu file has none.
    [[nodiscard]] engine::MenuList2D* cardList() const;
    void prepareCardList();
    /// Replaces the cards. When they do not fill the list they stand in its middle.
    void showCards(rt::ui::ListItems cards);
};

} // namespace zarn
