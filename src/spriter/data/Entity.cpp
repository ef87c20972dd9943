/*
 * Reads an entity and what belongs to it from its node, with a filter deciding which animations
 * are parsed at once.
 */
#include "spriter/data/Entity.hpp"

#include <algorithm>

namespace spriter {

// No filter admits every name; an empty list admits none.
bool admits(const NameFilter& filter, const std::string& name) {
    return !filter || std::ranges::find(*filter, name) != filter->end();
}

void ObjectInfo::parse(const Node& node) {
    name = node.text("name");
    type = node.text("type") == "bone" ? BONE : BOX;
    w = node.real("w");
    h = node.real("h");
    pivot_x = node.real("pivot_x");
    pivot_y = node.real("pivot_y");
}

void MapInstruction::parse(const Node& node) {
    folder = node.integer("folder");
    file = node.integer("file");
    tarFolder = node.integer("tarFolder", tarFolder);
    tarFile = node.integer("tarFile", tarFile);
}

void CharacterMap::parse(const Node& node) {
    id = node.integer("id");
    name = node.text("name");
    maps = parseAll<MapInstruction>(node, "map");
}

void Entity::parse(SpriterAnimation& set, const NameFilter& wanted) {
    id = entityData.integer("id");
    objectInfos = parseAll<ObjectInfo>(entityData, "obj_info");
    characterMaps = parseAll<CharacterMap>(entityData, "character_map");
    // Each animation is listed with its name and node even when the filter skips it, so that
    // Spriter::loadAnim() can read it later. A second call would list them all again.
    for (const Node& node : entityData.children("animation")) {
        Animation& animation = animations.emplace_back();
        animation.name = node.text("name");
        animation.animationData = node;
        if (admits(wanted, animation.name))
            animation.parse(set);
    }
    loaded = true;
}

} // namespace spriter
