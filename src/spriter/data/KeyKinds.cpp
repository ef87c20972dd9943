/*
 * Fills each kind of key from its node and blends the values that only bones have. The parse()
 * methods share the timing and spatial readers of the base and add what is their own. baseOf()
 * lets callers treat the four kinds alike.
 */
#include "spriter/data/KeyKinds.hpp"

#include "runtime/core/Text.hpp"
#include "spriter/data/SpriterAnimation.hpp"

namespace spriter {

void SpriteTimelineKey::parse(SpriterAnimation& set, const Node& key) {
    const Node object = key.child("object");
    parseTiming(set, key);
    parseSpatialInfo(object);
    parsePivot(object);

    folder = object.integer("folder");
    file = object.integer("file");
    // These pointers and names lead into the set's folders, so the folders must be read before any
    // timeline and must not move afterwards. A position out of range leaves null and an empty
    // name.
    folderRef = entryAt(set.folders, folder);
    fileRef = folderRef ? entryAt(folderRef->files, file) : nullptr;
    if (fileRef) {
        spriteName = fileRef->name;
        spriteName2 = afterLastSlash(spriteName);
    }
}

void BoneTimelineKey::parse(SpriterAnimation& set, const Node& key) {
    parseTiming(set, key);
    parseSpatialInfo(key.child("bone"));
    length = key.integer("length", length);
    width = key.integer("width", width);
}

// KeyOfKind::interpolate() gets here by casting to the kind, not by a virtual call.
void BoneTimelineKey::linearKey(const BoneTimelineKey& keyB, double t) {
    KeyOfKind::linearKey(keyB, t);
    length = rt::truncateToInt(linear(length, keyB.length, t));
    width = rt::truncateToInt(linear(width, keyB.width, t));
}

void BoxTimelineKey::parse(SpriterAnimation& set, const Node& key) {
    const Node object = key.child("object");
    parseTiming(set, key);
    parsePosition(object);
    parseScale(object);
    parsePivot(key);
}

void PointTimelineKey::parse(SpriterAnimation& set, const Node& key) {
    parseTiming(set, key);
    parsePosition(key.child("object"));
}

// Gives a reference into the variant, not a copy, so unmapFromParent() changes the key itself.
TimelineKey& baseOf(AnyKey& key) {
    return std::visit([](TimelineKey& base) -> TimelineKey& { return base; }, key);
}

const TimelineKey& baseOf(const AnyKey& key) {
    return std::visit([](const TimelineKey& base) -> const TimelineKey& { return base; }, key);
}

} // namespace spriter
