/*
 * Attaches and detaches a control along with its element. adopt(), add(), remove() and
 * setVisible() all end in connect() or pass through it, so that enabling, listening, parentage and
 * focus change together.
 */
#include "engine/Menu2D/MenuShownControl2D.hpp"

namespace engine {

void MenuShownControl2D::adopt(std::shared_ptr<rt::ui::Control> control) {
    MenuControl2D::adopt(std::move(control));
    connect(false);
}

void MenuShownControl2D::add() {
    MenuControl2D::add();
    connect(visible());
}

void MenuShownControl2D::remove() {
    connect(false);
    MenuControl2D::remove();
}

void MenuShownControl2D::setVisible(bool visible) {
    MenuControl2D::setVisible(visible);
    connect(visible);
}

void MenuShownControl2D::connect(bool connected) {
    if (!mControl)
        return;
    mControl->setEnabled(connected);
    if (connected) {
        listen();
        addChild(mControl);
        onResize(); // its size may have changed while nobody listened
    } else {
        // The listeners go before the focus does, so a field that loses its focus here no longer
        // reports it.
        mControl->removeEventListeners(this);
        mControl->removeFromParent();
        clearFocus();
    }
}

} // namespace engine
