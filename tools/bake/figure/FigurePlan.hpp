// The footballer's and the effects' step: each set file of assets/figure becomes an atlas and an
// animation file in game/animations.
#pragma once

#include "bake/Job.hpp"

namespace bake {

void planFigure(Jobs& jobs, const fs::path& assets);

/// The footballers of assets/figure/stills.txt, for screens that show before the animations are loaded.
[[nodiscard]] std::vector<Drawing> figureStills(const fs::path& assets);

} // namespace bake
