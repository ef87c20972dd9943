/*
 * Keeps the one shared table of levels, which World::load() fills through addLevel(), so load()
 * has nothing to read until the worlds are in.
 */
#include "engine/game/Levels.hpp"

#include "runtime/assets/AssetManager.hpp"
#include "runtime/core/Immortal.hpp"

namespace engine {

Levels& Levels::instance() {
    static rt::Immortal<Levels> levels;
    return *levels;
}

void Levels::load(const rt::AssetManager& assetManager) {
    for (const auto& [number, level] : mLevels)
        level->load(assetManager.getXml(level->file()));
}

std::shared_ptr<Level> Levels::getLevel(int number) const {
    const auto found = mLevels.find(number);
    return found != mLevels.end() ? found->second : nullptr;
}

} // namespace engine
