/*
 * Chooses the packaged folders to queue and the bake of the art that suits a window. The
 * framework's set takes its art folder from the platform, while the match's set is the same
 * everywhere.
 */
#include "penvarro/GameAssets.hpp"

#include "mobile/platform.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/core/Package.hpp"

namespace penvarro {

namespace {

const char* artFolder() {
    if (mobile::platform::isOnIOS())
        return "artiOS";
    return mobile::platform::isOnAndroid() ? "artAndroid" : "art";
}

void enqueue(rt::AssetManager& assetManager, std::initializer_list<const char*> folders) {
    for (const char* folder : folders)
        assetManager.enqueue(rt::dataFolder() / folder);
}

} // namespace

int GameAssets::textureScale(double pixelsAUnit) {
    // Exactly 1 still gives 1, while 1.25 gives 2, and so does 3.
    return pixelsAUnit > 1 ? 2 : 1;
}

void GameAssets::loadZarnAssets(rt::AssetManager& assetManager) {
    assetManager.setVerbose(false);
    enqueue(assetManager, {artFolder(), "fonts", "sounds", "xml"});
}

void GameAssets::loadGameAssets(rt::AssetManager& assetManager) {
    enqueue(assetManager, {"game/art", "game/xml", "game/animations", "game/fonts"});
}

} // namespace penvarro
