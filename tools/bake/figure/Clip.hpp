// A pose or a motion: for some channels of some nodes, values at some times. Between two values a
// channel follows a curve that flows through the ones it passes and eases where it turns back.
#pragma once

#include "bake/figure/Rig.hpp"

namespace bake::figure {

struct Clip {
    using Track = std::map<int, double>; ///< values by milliseconds

    std::string name;
    int lengthMs = 0; ///< 0 for a pose, which only other clips use
    bool loops = false;
    std::map<std::pair<std::size_t, Channel>, Track> tracks;

    /// Gives every track a value at both ends: unposed at the start, and at the end its last
    /// value, or in a loop its first.
    void close(const Rig& rig);

    /// The channels of every node, once the clip is closed.
    [[nodiscard]] std::vector<Channels> sample(const Rig& rig, int timeMs) const;
};

} // namespace bake::figure
