// One pose of a figure as a single picture.
#pragma once

#include "bake/figure/Rig.hpp"

namespace bake::figure {

/// The picture is 340 by 420 units, and the figure stands 400 below the middle of its top edge. Each part wears its
/// first colouring.
[[nodiscard]] Drawing drawStill(const std::string& name, const Rig& rig, const std::vector<Placement>& places,
                                const Wardrobe& wardrobe);

} // namespace bake::figure
