// The ball's way from the spot: into the net, off the keeper, or wide of the post. Its coordinates are the keeper's,
// with the origin in the middle of the goal line.
#pragma once

#include "runtime/display/DisplayObject.hpp"
#include "shootout/Round.hpp"

namespace penvarro {

inline constexpr rt::Point PENALTY_SPOT{0, 170};

/// Queues the whole flight, to begin when the boot meets the ball.
void flyBall(rt::DisplayObject& ball, rt::DisplayObject& shadow, const shootout::Kick& kick, double delaySeconds);

} // namespace penvarro
