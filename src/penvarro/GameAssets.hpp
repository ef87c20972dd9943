// The two sets of packaged folders. Both operations only fill the asset manager's queue.
#pragma once

namespace rt {
class AssetManager;
}

namespace penvarro {

class GameAssets {
public:
    GameAssets() = delete;

    /// The pixels a design unit of the art to load for a window that shows a unit in that many of its pixels (the
    /// screen scale, Penvarro::getScale, times the window's own scale once it is resized): the art baked at its
    /// design size where a unit is one pixel, and the art baked at twice it on anything denser.
    [[nodiscard]] static int textureScale(double pixelsAUnit);

    /// The framework's, loaded at start-up.
    static void loadZarnAssets(rt::AssetManager& assetManager);
    /// The match's, loaded before the first one.
    static void loadGameAssets(rt::AssetManager& assetManager);
};

} // namespace penvarro
