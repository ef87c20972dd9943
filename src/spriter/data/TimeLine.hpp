// The keyed values of one bone or one object over the length of an animation.
#pragma once

#include "spriter/data/KeyKinds.hpp"

namespace spriter {

struct TimeLine {
    /// The last three belong to the file format; such timelines are read as sprites.
    enum ObjectType { SPRITE, BONE, BOX, POINT, SOUND, ENTITY, VARIABLE };

    int id = 0;
    std::string name;
    ObjectType objectType = SPRITE;
    std::vector<AnyKey> keys; ///< all of the kind that `objectType` names

    void parse(SpriterAnimation& set, const Node& node);
};

} // namespace spriter
