// Plays a tune on a small band of made-up instruments.
#pragma once

#include "bake/sound/Tune.hpp"

#include <cstdint>

namespace bake {

inline constexpr int SAMPLES_PER_SECOND = 44'100;

/// Mono. In a loop, whatever rings past the end is heard at the start, so the join is seamless.
[[nodiscard]] std::vector<std::int16_t> synthesise(const Tune& tune);

[[nodiscard]] std::string toWav(const std::vector<std::int16_t>& samples);

} // namespace bake
