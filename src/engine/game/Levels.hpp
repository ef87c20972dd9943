// Every level of every world, by its number.
#pragma once

#include "engine/game/Level.hpp"

#include <map>

namespace rt {
class AssetManager;
}

namespace engine {

class Levels {
public:
    [[nodiscard]] static Levels& instance();

    /// Has each level read its own file.
    void load(const rt::AssetManager& assetManager);
    /// Takes the place of a level with the same number.
    void addLevel(const std::shared_ptr<Level>& level) { mLevels[level->level()] = level; }
    /// Null when there is none.
    [[nodiscard]] std::shared_ptr<Level> getLevel(int number) const;

private:
    std::map<int, std::shared_ptr<Level>> mLevels;
};

} // namespace engine
