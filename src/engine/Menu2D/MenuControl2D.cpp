#include "engine/Menu2D/MenuControl2D.hpp"

#include "engine/Menu2D/MenuBase2D.hpp"

namespace engine {

void MenuControl2D::adopt(std::shared_ptr<rt::ui::Control> control) {
    mControl = std::move(control);
    addChild(mControl);
    mControl->validate();
    listen();
    onResize();
}

void MenuControl2D::listen() {
    mControl->addEventListener(rt::Event::RESIZE, this, &MenuControl2D::onResize);
}

void MenuControl2D::add() {
    MenuAsset2D::add();
    if (mControl)
        listen();
}

void MenuControl2D::remove() {
    if (mControl)
        mControl->removeEventListeners(this);
    MenuAsset2D::remove();
}

void MenuControl2D::validate() {
    if (mControl)
        mControl->validate();
}

void MenuControl2D::onResize() {
    if (mControl)
        mControl->setPivot(ownHalf());
    updatePos();
}

rt::Point MenuControl2D::ownSize() const {
    if (!mControl)
        return {};
    const rt::Rect own = mControl->localBounds();
    return {own.width, own.height};
}

void MenuControl2D::sendAction(const std::string& action, rt::Event& event) {
    if (MenuBase2D* screen = parentMenu())
        rt::share(screen)->doMenuAction(action, &event);
}

} // namespace engine
