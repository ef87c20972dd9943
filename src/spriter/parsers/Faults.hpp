// What sampling and drawing take for granted about an animation, checked once after reading.
#pragma once

#include <optional>
#include <string_view>

namespace spriter {

struct Animation;

/// The first reason why the animation cannot be played.
[[nodiscard]] std::optional<std::string_view> findFault(const Animation& animation);

} // namespace spriter
