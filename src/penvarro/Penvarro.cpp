/*
 * Brings the game up in two steps: a loading picture first, then the root sprite after a short
 * delay. The constructor only prepares the stage and waits to be added to it; init then shows the
 * picture and starts preloading, and a timer leads through startup to onRootCreated. There the
 * picture's texture and the asset manager are handed to the root sprite. Window resizes are
 * followed throughout, so that the textures suit the size on screen.
 */
#include "penvarro/Penvarro.hpp"

#include "penvarro/GameAssets.hpp"
#include "penvarro/PenvarroSprite.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/core/Package.hpp"
#include "runtime/core/Text.hpp"
#include "zarnchallenge/EmbeddedArt.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

namespace penvarro {

namespace {

constexpr double STARTUP_DELAY_SECONDS = 0.25;
constexpr int FRAME_RATE = 60;
constexpr int SOFTWARE_FRAME_RATE = 30;
constexpr rt::Color BLACK = 0;

} // namespace

Penvarro::Penvarro(rt::Stage& stage) {
    mStage = &stage;
    stage.setFrameRate(FRAME_RATE);
    stage.setColor(BLACK);
    zarn::ZarnChallenge::getInstance().setVersion(rt::packageVersion());
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &Penvarro::init);
}

double Penvarro::getScale() {
    return zarn::ZarnChallenge::scaleForHeight(mStage->stageHeight());
}

// Combines the game's scale for the stage height with the window's own scale, so either of them
// changing can call for other textures.
int Penvarro::textureScale() {
    return GameAssets::textureScale(getScale() * mStage->windowScale());
}

std::shared_ptr<rt::Image> Penvarro::makeLoadingImage(rt::TexturePtr picture) {
    auto image = std::make_shared<rt::Image>(std::move(picture));
    image->setName("loadingPicture");
    image->centrePivot();
    image->setPosition(mStage->stageWidth() >> 1, mStage->stageHeight() >> 1);
    image->setScale(getScale());
    return image;
}

void Penvarro::init() {
    mLoadingBackground = makeLoadingImage(zarn::embeddedTexture("loading", textureScale()));
    addChild(mLoadingBackground);
    // The quarter of a second before the root is the loading picture's alone; the workers read the framework's
    // files meanwhile, so that the bar has less to wait for.
    mAssets = std::make_shared<rt::AssetManager>();
    // Set before any files are queued, so that the preload starts out with the right scale.
    mAssets->setTextureScale(textureScale());
    mStage->addEventListener(rt::Event::RESIZE, this, &Penvarro::onWindowResized);
    GameAssets::loadZarnAssets(*mAssets);
    mAssets->preload();
    rt::Clock::get().after(STARTUP_DELAY_SECONDS, this, &Penvarro::startup);
}

void Penvarro::onWindowResized() {
    // Until the handover the manager is held here, afterwards by the root sprite, so both places
    // are tried. An unchanged scale is not set again.
    rt::AssetManager* assets = mApp && mApp->mAssetManager ? mApp->mAssetManager.get() : mAssets.get();
    if (assets && assets->textureScale() != textureScale())
        assets->setTextureScale(textureScale());
}

void Penvarro::startup() {
    // A plain pointer is enough because the sprite is a child of this object, which keeps it
    // alive.
    mApp = makeChild<PenvarroSprite>().get();
    onRootCreated();
}

void Penvarro::onRootCreated() {
    // The driver's name is put in lower case first, so the search works however it is spelled.
    // Drawing in software gets 30 frames a second instead of 60.
    if (rt::toLower(mStage->driverInfo()).find("software") != std::string::npos)
        mStage->setFrameRate(SOFTWARE_FRAME_RATE);

    // The local variable keeps the picture alive after it leaves the stage, since start still
    // needs its texture. Emptying mAssets in the same way leaves the root sprite as the one that
    // onWindowResized turns to.
    const auto background = std::exchange(mLoadingBackground, nullptr);
    background->removeFromParent();
    mApp->start(background->texture(), std::exchange(mAssets, nullptr), mStage->stageWidth(), mStage->stageHeight());
    mApp->showLoadingBar();
}

} // namespace penvarro
