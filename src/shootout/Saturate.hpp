// Sums of numbers that came from outside, which may be as large as an int can hold.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace shootout {

[[nodiscard]] constexpr int saturate(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

[[nodiscard]] constexpr int saturatingAdd(int a, int b) {
    return saturate(std::int64_t{a} + b);
}

} // namespace shootout
