#include "spriter/data/KeyKinds.hpp"

#include "runtime/core/Text.hpp"
#include "spriter/data/SpriterAnimation.hpp"

namespace spriter {

void KeyPivot::parsePivot(const Node& values) {
    useDefaultPivot = !values.has("pivot_x") && !values.has("pivot_y");
    pivot_x = values.real("pivot_x", pivot_x);
    pivot_y = values.real("pivot_y", pivot_y);
}

void KeyPivot::linearPivot(const KeyPivot& keyB, double t) {
    if (useDefaultPivot)
        return;
    pivot_x = TimelineKey::linear(pivot_x, keyB.pivot_x, t);
    pivot_y = TimelineKey::linear(pivot_y, keyB.pivot_y, t);
}

void SpriteTimelineKey::parse(SpriterAnimation& set, const Node& key) {
    const Node object = key.child("object");
    parseTiming(set, key);
    parseSpatialInfo(object);
    parsePivot(object);

    folder = object.integer("folder");
    file = object.integer("file");
    folderRef = entryAt(set.folders, folder);
    fileRef = folderRef ? entryAt(folderRef->files, file) : nullptr;
    if (fileRef) {
        spriteName = fileRef->name;
        spriteName2 = afterLastSlash(spriteName);
    }
}

void SpriteTimelineKey::linearKey(const SpriteTimelineKey& keyB, double t) {
    linearSpatialInfo(*this, keyB, spin, t);
    linearPivot(keyB, t);
}

void BoneTimelineKey::parse(SpriterAnimation& set, const Node& key) {
    parseTiming(set, key);
    parseSpatialInfo(key.child("bone"));
    length = key.integer("length", length);
    width = key.integer("width", width);
}

void BoneTimelineKey::linearKey(const BoneTimelineKey& keyB, double t) {
    linearSpatialInfo(*this, keyB, spin, t);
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

void BoxTimelineKey::linearKey(const BoxTimelineKey& keyB, double t) {
    linearSpatialInfo(*this, keyB, spin, t);
    linearPivot(keyB, t);
}

void PointTimelineKey::parse(SpriterAnimation& set, const Node& key) {
    parseTiming(set, key);
    parsePosition(key.child("object"));
}

TimelineKey& baseOf(AnyKey& key) {
    return std::visit([](TimelineKey& base) -> TimelineKey& { return base; }, key);
}

const TimelineKey& baseOf(const AnyKey& key) {
    return std::visit([](const TimelineKey& base) -> const TimelineKey& { return base; }, key);
}

} // namespace spriter
