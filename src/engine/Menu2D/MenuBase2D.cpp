/*
 * Takes a screen from a file that has been read to elements on the stage, and splits action
 * strings for its handlers. LoadTextures() starts the textures, textureCallback() waits until all
 * of them are loaded, and Load() creates the elements. A screen may be added before or after it
 * has loaded: both add() and Load() call showElements(), the latter only when the screen is
 * already on the clock.
 */
#include "engine/Menu2D/MenuBase2D.hpp"

#include "engine/Menu2D/Anchor.hpp"
#include "engine/Menu2D/MenuGroup2D.hpp"
#include "engine/Menu2D/MenuTexture2D.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/display/Stage.hpp"

#include <algorithm>

namespace engine {

MenuBase2D::MenuBase2D(rt::Sprite* parent, rt::AssetManager* assetManager)
    : MenuContainer2D(parent), mAssetManager(assetManager), mReading(std::make_shared<Reading>()) {}

void MenuBase2D::LoadTextures() {
    // Without textures there is nothing to wait for, so the elements are created at once.
    if (mTextures.empty())
        Load();
    // Walks a copy, so the loop and its entries stay valid even if loading a texture leads to a
    // change of mTextures.
    for (const auto& entry : std::vector(mTextures)) {
        if (mStreamed)
            entry->Load(mAssetServer);
        else
            entry->LoadData();
    }
}

void MenuBase2D::textureCallback() {
    if (std::ranges::all_of(mTextures, &MenuTexture2D::isLoaded))
        Load();
}

void MenuBase2D::Load() {
    // After preLoadMenu() the elements stay uncreated although mIsLoaded becomes true;
    // loadAssets() can create them later.
    if (!mPreLoad)
        loadAssets();
    mIsLoaded = true;
    // Only the first load places the screen; a later one leaves it where it has been moved to.
    if (!mDestinationPos) {
        mDestinationPos = getPos();
        updatePosition();
    }
    // The screen was shown while it waited for its file or its textures.
    if (rt::Clock::get().contains(this))
        showElements();
}

void MenuBase2D::loadAsset(MenuAsset2D& o) {
    // A nested screen gets the chance to read its file first, so that its own elements are known
    // before it is created.
    if (auto* nested = dynamic_cast<MenuBase2D*>(&o))
        nested->LoadMenuData();
    o.createOnce();
    // The group itself is created even when hidden; only its children wait, and mIsCreated stays
    // unset to show that.
    if (auto* group = dynamic_cast<MenuGroup2D*>(&o); group && (mCreateAll || group->visible())) {
        group->mIsCreated = true;
        loadAssets(group->mAssets);
    }
}

void MenuBase2D::loadAssets(const Assets& assets) {
    for (const auto& asset : assets)
        loadAsset(*asset);
}

void MenuBase2D::add() {
    // Attaching comes first, because showElements() needs the stage to set its colour.
    MenuContainer2D::add();
    rt::Clock::get().add(this);
    showElements();
}

void MenuBase2D::showElements() {
    if (rt::Stage* root = stage(); root && mBackground != -1)
        root->setColor(static_cast<rt::Color>(mBackground));
    // add() puts an element in front of its siblings, so going in list order keeps later elements
    // on top.
    for (const auto& asset : mAssets)
        asset->add();
}

void MenuBase2D::remove() {
    // Leaving the parent may drop the last other reference to the screen, and mAssets is still
    // needed below.
    const auto kept = keepAlive();
    MenuContainer2D::remove();
    rt::Clock::get().remove(this);
    for (const auto& asset : mAssets)
        asset->remove();
}

void MenuBase2D::clearMenuFocus(const Assets& assets) {
    const auto kept = keepAlive();
    for (const auto& asset : assets) {
        asset->clearFocus();
        if (const auto* group = dynamic_cast<const MenuGroup2D*>(asset.get());
            group && (mCreateAll || group->visible()))
            clearMenuFocus(group->mAssets);
    }
}

rt::Point MenuBase2D::getPos() const {
    // Unlike an element's anchor, this one is a point of the stage: (0.5, 0.5) on an 800 by 600
    // stage with mPos (10, -20) gives (410, 280). An unknown anchor gives the origin and ignores
    // mPos.
    const std::optional<rt::Point> anchor = anchorPoint(mAnchor.empty() ? "tl" : mAnchor);
    if (!anchor)
        return {};
    const rt::Stage* root = rt::Stage::current();
    return root ? mPos + rt::Point{anchor->x * root->stageWidth(), anchor->y * root->stageHeight()} : mPos;
}

void MenuBase2D::updatePosition() {
    setPosition(getPos());
    updateAssets(mAssets);
}

std::string MenuBase2D::doMenuAction(const std::string& /*action*/, rt::Event* /*event*/) {
    return {};
}

std::string MenuBase2D::doHoverMenuAction(const std::string& /*action*/, rt::Event* /*event*/) {
    return {};
}

std::string MenuBase2D::doUpMenuAction(const std::string& /*action*/, rt::Event* /*event*/) {
    return {};
}

std::string MenuBase2D::walkActions(const std::string& action, std::span<const MenuAction> table,
                                    const std::function<void()>& click) {
    const auto kept = keepAlive();
    const std::vector<std::string> tokens = rt::split(action, ':');
    std::string rest;
    // With "back" and "sounds" in the table, the latter taking an argument, "back:sounds:5:zoom"
    // runs back, runs sounds with "5" and returns "zoom".
    for (auto token = tokens.begin(); token != tokens.end(); ++token) {
        const auto known = std::ranges::find(table, *token, &MenuAction::token);
        if (known == table.end()) {
            rest += (rest.empty() ? "" : ":") + *token;
            continue;
        }
        if (click && known->sound == MenuAction::Click)
            click();
        // Stepping the iterator here consumes the argument, so it is not looked up as an action.
        // When the string ends at the token, the handler gets an empty argument.
        known->run(known->takesArgument && token + 1 != tokens.end() ? *++token : std::string());
    }
    return rest;
}

} // namespace engine
