// The two sets of packaged folders. Both operations only fill the asset manager's queue.
#pragma once

namespace rt {
class AssetManager;
}

namespace penvarro {

class GameAssets {
public:
    GameAssets() = delete;

    /// The pixels a design unit of the art to load for a screen of that scale (Penvarro::getScale): the art baked at
    /// its design size where a unit is one pixel, and the art baked at twice it on anything denser.
    [[nodiscard]] static int textureScale(double screenScale);

    /// The framework's, loaded at start-up.
    static void loadZarnAssets(rt::AssetManager& assetManager);
    /// The match's, loaded before the first one.
    static void loadGameAssets(rt::AssetManager& assetManager);
};

} // namespace penvarro
