/*
 * Builds a set in one step; its name and atlas are in place before parseSet() fills in the rest.
 */
#include "spriter/data/SpriterAnimation.hpp"

#include "spriter/parsers/Readers.hpp"

namespace spriter {

SpriterAnimation::SpriterAnimation(std::string setName, const Node& data, AtlasPtr pictures,
                                   const NameFilter& entityNames, const NameFilter& animationNames)
    : name(std::move(setName)), atlas(std::move(pictures)) {
    parseSet(*this, data, entityNames, animationNames);
}

} // namespace spriter
