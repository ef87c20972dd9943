/*
 * Samples a clip's whole figure at small steps and thins the samples out in two passes. The first
 * pass looks at all nodes together and finds the times that at least one of them needs. The second
 * goes through these times for each node alone and drops those that this node can do without.
 * Every dropped sample therefore lies within the tolerances of the straight blend between the keys
 * around it.
 */
#include "bake/figure/Keyframes.hpp"

#include <algorithm>
#include <cmath>
#include <span>

namespace bake::figure {
namespace {

constexpr int SAMPLE_STEP_MS = 10;

struct Tolerance {
    double Placement::*value;
    double limit;
};

constexpr std::array<Tolerance, 6> TOLERANCES{{{&Placement::x, 0.7},
                                               {&Placement::y, 0.7},
                                               {&Placement::turn, 1.5},
                                               {&Placement::scaleX, 0.02},
                                               {&Placement::scaleY, 0.02},
                                               {&Placement::alpha, 0.05}}};

/// Whether blending from the first sample to the last passes close to all the others.
bool isStraight(std::span<const Keyframe> samples) {
    const Keyframe& first = samples.front();
    const Keyframe& last = samples.back();
    // The last sample is not tested, so an image may change exactly there. A change before it
    // makes the run fail, which forces a key.
    return std::ranges::all_of(samples.first(samples.size() - 1), [&](const Keyframe& sample) {
        const double u = static_cast<double>(sample.timeMs - first.timeMs) / (last.timeMs - first.timeMs);
        return sample.place.image == first.place.image && std::ranges::all_of(TOLERANCES, [&](const Tolerance& one) {
                   const double blended = std::lerp(first.place.*one.value, last.place.*one.value, u);
                   return std::abs(blended - sample.place.*one.value) <= one.limit;
               });
    });
}

/// Of the sample numbers in `candidates`, the ends and those where one of the nodes needs a key.
std::vector<std::size_t> corners(std::span<const std::vector<Keyframe>> nodes,
                                 const std::vector<std::size_t>& candidates) {
    std::vector<std::size_t> kept{candidates.front()};
    for (std::size_t index = 1; index + 1 < candidates.size(); ++index) {
        const bool needed = std::ranges::any_of(nodes, [&](const std::vector<Keyframe>& samples) {
            // The run is tried up to the next candidate. If that fails, this candidate is the
            // farthest end that still worked: with a sharp bend at sample 5, the run from 0 to 6
            // fails and 5 is kept. All samples in between are tested, even those that are no
            // longer candidates.
            return !isStraight(std::span(samples).subspan(kept.back(), candidates[index + 1] - kept.back() + 1));
        });
        if (needed) {
            kept.push_back(candidates[index]);
        }
    }
    kept.push_back(candidates.back());
    return kept;
}

} // namespace

std::vector<std::vector<Keyframe>> keyframesOf(const Clip& clip, const Rig& rig) {
    std::vector<std::vector<Keyframe>> samples(rig.nodes().size());
    std::vector<std::size_t> all;
    // The loop goes one step beyond the length and is cut back to it, so the end is always
    // sampled: a length of 25 gives 0, 10, 20 and 25.
    for (int step = 0; step < clip.lengthMs + SAMPLE_STEP_MS; step += SAMPLE_STEP_MS) {
        const int timeMs = std::min(step, clip.lengthMs);
        const auto places = rig.place(clip.sample(rig, timeMs));
        for (std::size_t node = 0; node < places.size(); ++node) {
            samples[node].push_back({timeMs, places[node]});
        }
        all.push_back(all.size());
    }

    const auto shared = corners(samples, all);
    std::vector<std::vector<Keyframe>> keys;
    for (const auto& ofNode : samples) {
        auto& kept = keys.emplace_back();
        // Choosing only from the shared times keeps the mainline short, since that needs a key
        // wherever any node has one.
        for (const std::size_t sample : corners({&ofNode, 1}, shared)) {
            kept.push_back(ofNode[sample]);
        }
    }
    return keys;
}

} // namespace bake::figure
