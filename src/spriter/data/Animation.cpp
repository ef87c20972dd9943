/*
 * Reads a motion once and then samples it at whatever time is asked for. parse() fills the keys,
 * and empties them again if a fault is found. setCurrentTime() fits the time into the length,
 * finds the mainline key in force and has updateCharacter() rebuild the bones and objects from the
 * timelines.
 */
#include "spriter/data/Animation.hpp"

#include "runtime/core/Log.hpp"
#include "runtime/core/Text.hpp"
#include "spriter/data/SpriterAnimation.hpp"
#include "spriter/parsers/Faults.hpp"

#include <algorithm>
#include <cmath>

namespace spriter {

void Animation::parse(SpriterAnimation& set) {
    id = animationData.integer("id");
    length = animationData.integer("length");
    if (animationData.has("looping") && animationData.text("looping") != "true")
        loopType = NO_LOOPING;
    mainlineKeys = parseAll<MainlineKey>(animationData.child("mainline"), "key");
    timelines = parseAll<TimeLine>(animationData, "timeline", set);
    loaded = true;

    // Without mainline keys isPlayable() is false, so setCurrentTime() never follows a faulty
    // reference.
    if (const auto fault = findFault(*this)) {
        rt::log::warning("Animation \"{}\" of \"{}\" cannot be played: {}", name, set.name, *fault);
        malformed = true;
        mainlineKeys.clear();
        timelines.clear();
    }
}

void Animation::setCurrentTime(double newTime) {
    if (!isPlayable())
        return;
    // With a length of 1000, a time of 2500 becomes 500 when looping and 1000 when not. A length
    // of 0 is set apart because fmod() by 0 gives NaN.
    if (length == 0)
        currentTime = 0;
    else
        currentTime =
            rt::truncateToInt(loopType == LOOPING ? std::fmod(newTime, length) : std::min<double>(newTime, length));
    updateCharacter(mainlineKeyFromTime(currentTime), currentTime);
}

const MainlineKey& Animation::mainlineKeyFromTime(int time) const {
    const MainlineKey* chosen = &mainlineKeys.front();
    // Relies on keys in rising order of time. With keys at 0, 300 and 600, time 450 gives the one
    // at 300; a time before the first key gives the first.
    for (const MainlineKey& key : mainlineKeys) {
        if (key.time <= time)
            chosen = &key;
        if (key.time >= time)
            break;
    }
    return *chosen;
}

void Animation::updateCharacter(const MainlineKey& mainKey, int newTime) {
    const auto sample = [&](const Ref& ref) {
        AnyKey key =
            mainKey.curveType == CurveType::INSTANT ? timelines[ref.timeline].keys[ref.key] : keyFromRef(ref, newTime);
        if (ref.parent >= 0)
            baseOf(key).unmapFromParent(transformedBoneKeys[ref.parent]);
        return key;
    };

    transformedBoneKeys.clear();
    objectKeys.clear();
    // A parent is looked up among the bones already appended, so it must stand before its
    // children; objects come after all bones.
    for (const Ref& ref : mainKey.boneRefs)
        transformedBoneKeys.push_back(std::get<BoneTimelineKey>(sample(ref)));
    for (const Ref& ref : mainKey.objectRefs)
        objectKeys.push_back(sample(ref));
}

AnyKey Animation::keyFromRef(const Ref& ref, int newTime) const {
    const std::vector<AnyKey>& keys = timelines[ref.timeline].keys;
    AnyKey result = keys[ref.key];

    // In a loop the last key blends towards the first. With keys at 0 and 800 and a length of
    // 1000, the first counts as being at 1000, so time 900 lies halfway.
    const std::size_t nextIndex = (static_cast<std::size_t>(ref.key) + 1) % keys.size();
    if (keys.size() == 1 || (nextIndex == 0 && loopType != LOOPING))
        return result;

    std::visit(
        [&]<class Kind>(Kind& key) {
            // All keys of a timeline must be of one kind, or std::get throws.
            const Kind& next = std::get<Kind>(keys[nextIndex]);
            key.interpolate(next, next.time < key.time ? next.time + length : next.time, newTime);
        },
        result);
    return result;
}

} // namespace spriter
