// Every world of a level-based game, by its number.
#pragma once

#include "engine/game/World.hpp"

#include <map>

namespace engine {

class Worlds {
public:
    [[nodiscard]] static Worlds& instance();

    /// Each child of the root is a world, and takes the place of one with the same number. Null changes nothing.
    void load(const rt::XmlPtr& xml);
    /// Null when there is none.
    [[nodiscard]] std::shared_ptr<World> getWorld(int number) const;

private:
    std::map<int, std::shared_ptr<World>> mWorlds;
};

} // namespace engine
