/*
 * Gives the screens their shared handling of actions, files and scale. A derived constructor loads
 * its file and registers handlers, which collect in mActions; doMenuAction later walks an incoming
 * action through them. Lists are sized in the units of the scaled menu.
 */
#include "zarnchallenge/Menus/ZarnMenu.hpp"

#include "engine/Menu2D/MenuList2D.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"
#include "zarnchallenge/ZarnSound.hpp"

namespace zarn {

void ZarnMenu::add() {
    MenuBase2D::add();
    // The scale is read on each add, so a screen that is added again takes the current one.
    if (mScalesToScreen)
        setScale(controller().screenScale());
}

std::string ZarnMenu::doMenuAction(const std::string& action, rt::Event*) {
    return walkActions(action, mActions, playClick);
}

ZarnChallenge& ZarnMenu::controller() {
    return ZarnChallenge::getInstance();
}

void ZarnMenu::playClick() {
    ZarnSound::getInstance().playSoundFx("click");
}

std::string ZarnMenu::screenFileName(const std::string& name) {
    return controller().mVisualMode == ZarnChallenge::MODE_PORTRAIT ? name : name + "_landscape";
}

void ZarnMenu::loadFile(const std::string& name) {
    loadMenuFile(name);
}

void ZarnMenu::prepareList(engine::MenuList2D& list, rt::ui::List::RendererFactory factory) {
    // The menu is scaled up later, so the width is divided first: 1280 at scale 2 gives 640 units,
    // which fill the screen once scaled.
    list.setContainerWidth(controller().screenWidth() / controller().screenScale());
    list.setItemRender(std::move(factory));
    if (list.mList)
        list.mList->setHasVariableItemDimensions(true);
}

// The choice of click is stored with the token, so one action may mix sounding and silent tokens.
void ZarnMenu::onAction(const std::string& token, std::function<void()> handler, Click click) {
    mActions.emplace_back(token, std::move(handler),
                          click == Click::Sounds ? engine::MenuAction::Click : engine::MenuAction::Silent);
}

void ZarnMenu::onActionWithValue(const std::string& token, std::function<void(const std::string& value)> handler) {
    mActions.emplace_back(token, std::move(handler));
}

} // namespace zarn
