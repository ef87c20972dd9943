// The four kinds of timeline key: a picture, a bone, a box and a point.
#pragma once

#include "spriter/data/Folder.hpp"
#include "spriter/data/TimelineKey.hpp"

#include <variant>

namespace spriter {

/// What every kind does in the same way. A kind with values of its own extends `linearKey`.
template <class Kind>
struct KeyOfKind : TimelineKey {
    [[nodiscard]] Kind copy() const { return static_cast<const Kind&>(*this); }
    void clone(Kind& target) const { target = copy(); }

    /// Turns this key into its state at `currentTime`, on its way to a next key at `nextKeyTime`.
    void interpolate(const Kind& nextKey, int nextKeyTime, int currentTime) {
        static_cast<Kind&>(*this).linearKey(nextKey, getTWithNextKey(nextKeyTime, currentTime));
    }

    void linearKey(const Kind& keyB, double t) { linearSpatialInfo(*this, keyB, spin, t); }
};

/// A kind that may carry a pivot of its own, which then blends too.
template <class Kind>
struct KeyWithPivot : KeyOfKind<Kind> {
    bool useDefaultPivot = true;
    double pivot_x = 0;
    double pivot_y = 1;

    void linearKey(const Kind& keyB, double t) {
        KeyOfKind<Kind>::linearKey(keyB, t);
        if (useDefaultPivot)
            return;
        pivot_x = TimelineKey::linear(pivot_x, keyB.pivot_x, t);
        pivot_y = TimelineKey::linear(pivot_y, keyB.pivot_y, t);
    }

protected:
    void parsePivot(const Node& values) {
        useDefaultPivot = !values.has("pivot_x") && !values.has("pivot_y");
        pivot_x = values.real("pivot_x", pivot_x);
        pivot_y = values.real("pivot_y", pivot_y);
    }
};

struct SpriteTimelineKey : KeyWithPivot<SpriteTimelineKey> {
    int folder = 0;
    int file = 0;
    std::string_view spriteName;
    std::string_view spriteName2; ///< the name without its folder; empty when it has none
    const Folder* folderRef = nullptr;
    const File* fileRef = nullptr; ///< never null in an animation that can be played

    void parse(SpriterAnimation& set, const Node& key);
};

struct BoneTimelineKey : KeyOfKind<BoneTimelineKey> {
    int length = 200;
    int width = 10;

    void parse(SpriterAnimation& set, const Node& key);
    void linearKey(const BoneTimelineKey& keyB, double t);
};

struct BoxTimelineKey : KeyWithPivot<BoxTimelineKey> {
    void parse(SpriterAnimation& set, const Node& key);
};

struct PointTimelineKey : KeyOfKind<PointTimelineKey> {
    void parse(SpriterAnimation& set, const Node& key);
};

using AnyKey = std::variant<SpriteTimelineKey, BoneTimelineKey, BoxTimelineKey, PointTimelineKey>;

/// The values that all kinds have.
[[nodiscard]] TimelineKey& baseOf(AnyKey& key);
[[nodiscard]] const TimelineKey& baseOf(const AnyKey& key);

} // namespace spriter
