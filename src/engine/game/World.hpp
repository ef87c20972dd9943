// One world of a level-based game: a picture and the levels on its map.
#pragma once

#include "engine/game/Level.hpp"

#include <functional>

namespace engine {

class World : public rt::Owner {
public:
    /// Makes the level records; a game may put a class of its own here.
    inline static std::function<std::shared_ptr<Level>()> mLevelClass = [] { return std::make_shared<Level>(); };

    /// Reads the world's element of the worlds file, and registers its levels.
    void load(const pugi::xml_node& xml);

    [[nodiscard]] int level() const { return mLevel; }
    /// In file order.
    [[nodiscard]] const std::vector<std::shared_ptr<Level>>& levels() const { return mLevels; }
    [[nodiscard]] const std::string& image() const { return mImage; }
    [[nodiscard]] bool hasLevel(int number) const;

private:
    int mLevel = 0;
    std::string mImage;
    std::vector<std::shared_ptr<Level>> mLevels;
};

} // namespace engine
