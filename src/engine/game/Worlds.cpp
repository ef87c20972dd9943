/*
 * Keeps the one shared table of worlds. A world is loaded before it is filed, because its number
 * comes from the XML; worlds that a later document does not mention stay in the table.
 */
#include "engine/game/Worlds.hpp"

#include "runtime/core/Immortal.hpp"

namespace engine {

Worlds& Worlds::instance() {
    static rt::Immortal<Worlds> worlds;
    return *worlds;
}

void Worlds::load(const rt::XmlPtr& xml) {
    if (!xml)
        return;
    for (const pugi::xml_node& node : rt::childElements(xml->document_element())) {
        const auto world = std::make_shared<World>();
        world->load(node);
        mWorlds[world->level()] = world;
    }
}

std::shared_ptr<World> Worlds::getWorld(int number) const {
    const auto found = mWorlds.find(number);
    return found != mWorlds.end() ? found->second : nullptr;
}

} // namespace engine
