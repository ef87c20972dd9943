/*
 * Builds a world and its levels from one XML element. Each level goes both into the world's own
 * list and into the shared Levels table. create() has to run before addLevel(), because it reads
 * the number that the table files the level under.
 */
#include "engine/game/World.hpp"

#include "engine/game/Levels.hpp"
#include "runtime/core/Text.hpp"

#include <algorithm>

namespace engine {

void World::load(const pugi::xml_node& xml) {
    mLevel = rt::truncateToInt(rt::numberAttribute(xml, "level"));
    mImage = xml.attribute("image").value();
    for (const pugi::xml_node& entry : rt::childElements(xml)) {
        const std::shared_ptr<Level> level = mLevelClass();
        // Set before create(), so that a level class of the game's own can already reach its world
        // there.
        level->mWorld = this;
        level->create(entry);
        mLevels.push_back(level);
        Levels::instance().addLevel(level);
    }
}

bool World::hasLevel(int number) const {
    return std::ranges::find(mLevels, number, &Level::level) != mLevels.end();
}

} // namespace engine
