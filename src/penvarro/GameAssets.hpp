// The two sets of packaged folders. Both operations only fill the asset manager's queue.
#pragma once

namespace rt {
class AssetManager;
}

namespace penvarro {

class GameAssets {
public:
    GameAssets() = delete;

    /// The framework's, loaded at start-up.
    static void loadZarnAssets(rt::AssetManager& assetManager);
    /// The match's, loaded before the first one.
    static void loadGameAssets(rt::AssetManager& assetManager);
};

} // namespace penvarro
