// The four kinds of timeline key: a picture, a bone, a box and a point.
#pragma once

#include "spriter/data/Folder.hpp"
#include "spriter/data/TimelineKey.hpp"

#include <variant>

namespace spriter {

/// What every kind does in the same way, each with its own `linearKey`.
template <class Kind>
struct KeyOfKind : TimelineKey {
    [[nodiscard]] Kind copy() const { return static_cast<const Kind&>(*this); }
    void clone(Kind& target) const { target = copy(); }

    /// Turns this key into its state at `currentTime`, on its way to a next key at `nextKeyTime`.
    void interpolate(const Kind& nextKey, int nextKeyTime, int currentTime) {
        static_cast<Kind&>(*this).linearKey(nextKey, getTWithNextKey(nextKeyTime, currentTime));
    }
};

struct KeyPivot {
    bool useDefaultPivot = true;
    double pivot_x = 0;
    double pivot_y = 1;

protected:
    void parsePivot(const Node& values);
    void linearPivot(const KeyPivot& keyB, double t);
};

struct SpriteTimelineKey : KeyOfKind<SpriteTimelineKey>, KeyPivot {
    int folder = 0;
    int file = 0;
    std::string_view spriteName;
    std::string_view spriteName2; ///< the name without its folder; empty when it has none
    const Folder* folderRef = nullptr;
    const File* fileRef = nullptr; ///< never null in an animation that can be played

    void parse(SpriterAnimation& set, const Node& key);
    void linearKey(const SpriteTimelineKey& keyB, double t);
};

struct BoneTimelineKey : KeyOfKind<BoneTimelineKey> {
    int length = 200;
    int width = 10;

    void parse(SpriterAnimation& set, const Node& key);
    void linearKey(const BoneTimelineKey& keyB, double t);
};

struct BoxTimelineKey : KeyOfKind<BoxTimelineKey>, KeyPivot {
    void parse(SpriterAnimation& set, const Node& key);
    void linearKey(const BoxTimelineKey& keyB, double t);
};

struct PointTimelineKey : KeyOfKind<PointTimelineKey> {
    void parse(SpriterAnimation& set, const Node& key);
    void linearKey(const PointTimelineKey& keyB, double t) { linearSpatialInfo(*this, keyB, spin, t); }
};

using AnyKey = std::variant<SpriteTimelineKey, BoneTimelineKey, BoxTimelineKey, PointTimelineKey>;

/// The values that all kinds have.
[[nodiscard]] TimelineKey& baseOf(AnyKey& key);
[[nodiscard]] const TimelineKey& baseOf(const AnyKey& key);

} // namespace spriter
