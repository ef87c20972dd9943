#include "zarnchallenge/Menus/ZarnMenu.hpp"

#include "runtime/assets/AssetManager.hpp"
#include "runtime/core/Text.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"
#include "zarnchallenge/ZarnSound.hpp"

namespace zarn {

void ZarnMenu::add() {
    MenuBase2D::add();
    if (mScalesToScreen)
        setScale(controller().screenScale());
}

std::string ZarnMenu::doMenuAction(const std::string& action, rt::Event*) {
    // A handler may drop this very screen.
    const auto kept = keepAlive();
    const std::vector<std::string> tokens = rt::split(action, ':');
    std::string rest;
    for (auto token = tokens.begin(); token != tokens.end();) {
        const std::string& name = *token++;
        const auto known = mActions.find(name);
        if (known == mActions.end()) {
            rest += rest.empty() ? name : ":" + name;
            continue;
        }
        const auto& [handler, click, takesValue] = known->second;
        if (click == Click::Sounds)
            playClick();
        handler(takesValue && token != tokens.end() ? *token++ : std::string());
    }
    return rest;
}

ZarnChallenge& ZarnMenu::controller() {
    return ZarnChallenge::getInstance();
}

void ZarnMenu::playClick() {
    ZarnSound::getInstance().playSoundFx("click");
}

void ZarnMenu::turnSpinner(rt::DisplayObject* spinner, double seconds) {
    if (spinner)
        spinner->setRotation(spinner->rotation() + seconds * ZarnChallenge::SPINNER_RADIANS_PER_SECOND);
}

std::string ZarnMenu::screenFileName(const std::string& name) {
    return controller().mVisualMode == ZarnChallenge::MODE_PORTRAIT ? name : name + "_landscape";
}

void ZarnMenu::loadFile(const std::string& name) {
    loadMenuFile(name);
}

void ZarnMenu::onAction(const std::string& token, std::function<void()> handler, Click click) {
    mActions[token] = {[handler = std::move(handler)](const std::string&) { handler(); }, click, false};
}

void ZarnMenu::onActionWithValue(const std::string& token, std::function<void(const std::string& value)> handler) {
    mActions[token] = {std::move(handler), Click::Sounds, true};
}

} // namespace zarn
