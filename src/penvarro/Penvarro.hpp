// The entry object. Put on a stage, it shows the loading picture, and a moment later makes the game's root and hands
// it that picture and the assets to load. Those are read and decoded from the start, while the picture shows.
#pragma once

#include "runtime/display/Image.hpp"
#include "runtime/display/Stage.hpp"

namespace rt {
class AssetManager;
}

namespace penvarro {

class PenvarroSprite;

class Penvarro : public rt::Sprite {
public:
    explicit Penvarro(rt::Stage& stage);

    /// The screen's height over the design height, and never below 1.
    [[nodiscard]] static double getScale();
    /// The pixels a unit of the art that the window's pixels need: they follow the window as it is resized.
    [[nodiscard]] static int textureScale();
    /// The loading picture, in the middle of the screen.
    [[nodiscard]] static std::shared_ptr<rt::Image> makeLoadingImage(rt::TexturePtr picture);

    static inline rt::Stage* mStage = nullptr;
    /// The root; null during the first moment.
    static inline PenvarroSprite* mApp = nullptr;

private:
    void init();
    void startup();
    void onRootCreated();
    /// A window grown or shrunk past one pixel a unit has its art loaded again at the density that it needs.
    void onWindowResized();

    std::shared_ptr<rt::Image> mLoadingBackground;
    /// The framework's folders, loading ahead of the root that reports on them.
    std::shared_ptr<rt::AssetManager> mAssets;
};

} // namespace penvarro
