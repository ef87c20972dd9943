// The player blends in straight lines, so a clip's curves are sampled closely and then only the
// samples that straight lines cannot do without are kept.
#pragma once

#include "bake/figure/Clip.hpp"

namespace bake::figure {

struct Keyframe {
    int timeMs = 0;
    Placement place;
};

/// For each node of the rig its keys, the first at 0 ms. The nodes share as few times as they can.
[[nodiscard]] std::vector<std::vector<Keyframe>> keyframesOf(const Clip& clip, const Rig& rig);

} // namespace bake::figure
