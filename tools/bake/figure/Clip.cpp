/*
 * Completes the tracks of a clip and evaluates them at a given time. close has to run before
 * sample, because valueAt expects a key at or before whatever time it is asked for. A sample
 * starts from the unposed channels of each node, and the tracks then overwrite theirs.
 */
#include "bake/figure/Clip.hpp"

#include <algorithm>
#include <cmath>

namespace bake::figure {
namespace {

using Key = Clip::Track::const_iterator;

double slopeAfter(Key key) {
    const auto next = std::next(key);
    return (next->second - key->second) / (next->first - key->first);
}

/// The harmonic mean of the slopes on either side, with which the curve never overshoots a key.
double speedAt(const Clip::Track& track, Key key, bool loops) {
    // In a loop the first and the last key are the same moment, so each borrows the slope from the
    // other end of the track. Without a loop the curve starts and ends at rest.
    const auto last = std::prev(track.end());
    if (!loops && (key == track.begin() || key == last)) {
        return 0;
    }
    const double before = slopeAfter(std::prev(key == track.begin() ? last : key));
    const double after = slopeAfter(key == last ? track.begin() : key);
    // Slopes of 1 and 3 give 1.5. Where the slopes differ in sign or one is 0, the curve lies flat
    // at the key.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

double valueAt(const Clip::Track& track, double timeMs, bool loops, bool steps) {
    const auto to = track.upper_bound(static_cast<int>(timeMs));
    const auto from = std::prev(to);
    if (steps || to == track.end()) {
        return from->second;
    }
    const double span = to->first - from->first;
    const double u = (timeMs - from->first) / span;
    const double pull = speedAt(track, from, loops) * (1 - u) - speedAt(track, to, loops) * u;
    // With no speed at either end only the easing is left: a quarter of the way from 0 to 10 the
    // value is about 1.56, and halfway it is 5.
    return std::lerp(from->second, to->second, u * u * (3 - 2 * u)) + pull * span * u * (1 - u);
}

} // namespace

void Clip::close(const Rig& rig) {
    for (auto& [target, track] : tracks) {
        track.try_emplace(0, rig.nodes()[target.first].unposed()[target.second]);
        track.try_emplace(lengthMs, loops ? track.begin()->second : track.rbegin()->second);
    }
}

std::vector<Channels> Clip::sample(const Rig& rig, int timeMs) const {
    std::vector<Channels> pose;
    for (const Node& node : rig.nodes()) {
        pose.push_back(node.unposed());
    }
    for (const auto& [target, track] : tracks) {
        const auto [node, channel] = target;
        const double lagged = timeMs - rig.nodes()[node].lagMs;
        // In a loop of 600 ms a node that lags by 80 shows the value of 550 at 30 ms. In other
        // clips it waits at the start.
        const double time = loops && lagged < 0 ? lagged + lengthMs : lagged;
        pose[node][channel] = valueAt(track, std::max(time, 0.0), loops, channel == IMAGE);
    }
    return pose;
}

} // namespace bake::figure
