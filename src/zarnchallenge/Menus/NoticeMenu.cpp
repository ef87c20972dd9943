/*
 * Shows three texts and an exit button over a shield of its own. The texts are set through say,
 * apart from add, and exit asks the controller to hide the notice.
 */
#include "zarnchallenge/Menus/NoticeMenu.hpp"

#include "zarnchallenge/ZarnChallenge.hpp"

namespace zarn {

NoticeMenu::NoticeMenu(rt::Sprite* parent, rt::AssetManager* assets) : ZarnMenu(parent, assets) {
    loadScreen("NoticeMenu");
    onAction("exit", [] { controller().hideNotice(); });
}

void NoticeMenu::say(const std::string& title, const std::string& message, const std::string& detail) {
    setText("notice/title", title);
    setText("notice/message", message);
    setText("notice/detail", detail);
}

// The shield is raised here and lowered in remove, so the two calls have to stay paired.
void NoticeMenu::add() {
    controller().addShield();
    ZarnMenu::add();
}

void NoticeMenu::remove() {
    controller().removeShield();
    ZarnMenu::remove();
}

} // namespace zarn
