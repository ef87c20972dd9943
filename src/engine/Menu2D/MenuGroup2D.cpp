#include "engine/Menu2D/MenuGroup2D.hpp"

#include "engine/Menu2D/MenuBase2D.hpp"

namespace engine {

void MenuGroup2D::create() {
    MenuContainer2D::create();
    updatePos();
}

void MenuGroup2D::setVisible(bool visible) {
    const auto kept = keepAlive();
    MenuContainer2D::setVisible(visible);

    // Children that are created too early would miss their siblings' attributes, or the screen's textures.
    if (const MenuBase2D* screen = parentMenu();
        screen && (screen->mIsProcessing || (!screen->mIsLoaded && !mIsCreated))) {
        if (visible)
            attach();
    } else if (visible) {
        if (!mIsCreated)
            createSubtree();
        add();
    } else if (mIsCreated) {
        remove();
    }
}

void MenuGroup2D::createSubtree() {
    createOnce();
    mIsCreated = true;
    loadAssets(mAssets);
}

void MenuGroup2D::loadAssets(const Assets& assets) {
    for (const auto& asset : assets) {
        if (auto* group = dynamic_cast<MenuGroup2D*>(asset.get()))
            group->createSubtree();
        else
            asset->createOnce();
    }
}

void MenuGroup2D::add() {
    MenuContainer2D::add();
    if (mIsCreated)
        for (const auto& asset : mAssets)
            asset->add();
}

void MenuGroup2D::validate() {
    for (const auto& asset : mAssets)
        asset->validate();
}

void MenuGroup2D::remove() {
    const auto kept = keepAlive();
    MenuContainer2D::remove();
    if (mIsCreated)
        for (const auto& asset : mAssets)
            asset->remove();
}

void MenuGroup2D::updatePos() {
    MenuContainer2D::updatePos();
    updateAssets(mAssets);
}

} // namespace engine
