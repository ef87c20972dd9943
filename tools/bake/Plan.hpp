// What becomes of each folder of assets/.
#pragma once

#include "bake/Job.hpp"

namespace bake {

/// The packaged data folders.
[[nodiscard]] Jobs planData(const fs::path& assets);

/// PictureData.cpp: the pictures that are compiled into the program.
[[nodiscard]] Jobs planEmbedded(const fs::path& assets);

} // namespace bake
