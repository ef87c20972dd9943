// The entry object. Put on a stage, it shows the loading picture, and a moment later makes the game's root and hands
// it that picture and the assets to load.
#pragma once

#include "runtime/display/Image.hpp"
#include "runtime/display/Stage.hpp"

namespace penvarro {

class PenvarroSprite;

class Penvarro : public rt::Sprite {
public:
    explicit Penvarro(rt::Stage& stage);

    /// The screen's height over the design height, and never below 1.
    [[nodiscard]] static double getScale();
    /// The loading picture, in the middle of the screen.
    [[nodiscard]] static std::shared_ptr<rt::Image> makeLoadingImage(rt::TexturePtr picture);

    static inline rt::Stage* mStage = nullptr;
    /// The root; null during the first moment.
    static inline PenvarroSprite* mApp = nullptr;

private:
    void init();
    void startup();
    void onRootCreated();

    std::shared_ptr<rt::Image> mLoadingBackground;
};

} // namespace penvarro
