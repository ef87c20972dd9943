// The footballer's and the effects' step: each set file of assets/figure becomes an atlas and an
// animation file in game/animations.
#pragma once

#include "bake/Job.hpp"

namespace bake {

void planFigure(Jobs& jobs, const fs::path& assets);

} // namespace bake
