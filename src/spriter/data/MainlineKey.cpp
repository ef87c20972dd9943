/*
 * Reads the mainline keys and their references in the order of the file.
 */
#include "spriter/data/MainlineKey.hpp"

namespace spriter {

void Ref::parse(const Node& node) {
    id = node.integer("id");
    // Without the attribute parent stays -1, and Animation::updateCharacter() leaves the key
    // unmapped.
    parent = node.integer("parent", parent);
    timeline = node.integer("timeline");
    key = node.integer("key");
    z_index = node.integer("z_index");
    abs_pivot_x = node.real("abs_pivot_x");
    abs_pivot_y = node.real("abs_pivot_y");
}

void MainlineKey::parse(const Node& node) {
    id = node.integer("id");
    time = node.integer("time");
    curveType = parseCurveType(node);
    boneRefs = parseAll<Ref>(node, "bone_ref");
    objectRefs = parseAll<Ref>(node, "object_ref");
}

} // namespace spriter
