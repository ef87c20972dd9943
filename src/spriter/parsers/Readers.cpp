/*
 * Reads the folders in full before the entities, whose keys point into them; an entity that the
 * filter turns away keeps its name and node without being parsed.
 */
#include "spriter/parsers/Readers.hpp"

namespace spriter {

void parseSet(SpriterAnimation& set, const Node& root, const NameFilter& entities, const NameFilter& animations) {
    set.entities.clear(); // their keys point into the folders
    set.folders = parseAll<Folder>(root, "folder");
    for (const Node& node : root.children("entity")) {
        Entity& entity = set.entities.emplace_back();
        entity.name = node.text("name");
        entity.entityData = node;
        if (admits(entities, entity.name))
            entity.parse(set, animations);
    }
}

} // namespace spriter
