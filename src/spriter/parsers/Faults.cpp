/*
 * Walks an animation and stops at the first fault. Timeline keys come first, then the mainline
 * keys, whose references are checked against those timelines. The reasons are string literals, so
 * the returned views stay valid.
 */
#include "spriter/parsers/Faults.hpp"

#include "spriter/data/Animation.hpp"

#include <cmath>

namespace spriter {

namespace {

using Fault = std::optional<std::string_view>;

/// Keeps the sum of two times well inside an int.
constexpr int LONGEST_TIME_MILLISECONDS = 24 * 60 * 60 * 1000;

bool isSaneTime(int milliseconds) {
    // Two such times add up to at most 172,800,000, while a 32-bit int reaches 2,147,483,647.
    return milliseconds >= 0 && milliseconds <= LONGEST_TIME_MILLISECONDS;
}

Fault faultOfKey(const AnyKey& key) {
    if (!baseOf(key).hasSaneValues() || !isSaneTime(baseOf(key).time))
        return "a key has a value that is huge or no number";
    if (const auto* sprite = std::get_if<SpriteTimelineKey>(&key)) {
        const File* file = sprite->fileRef;
        if (!file)
            return "a key names a file that is not listed";
        // One NaN or infinity spoils the whole sum, so a single test covers all six numbers.
        if (!std::isfinite(sprite->pivot_x + sprite->pivot_y + file->pivot_x + file->pivot_y + file->width +
                           file->height))
            return "a pivot or a size is no number";
    }
    return {};
}

Fault faultOfRef(const Animation& animation, const Ref& ref, int bonesBefore) {
    const TimeLine* timeline = entryAt(animation.timelines, ref.timeline);
    if (!timeline || !entryAt(timeline->keys, ref.key))
        return "a reference lies outside its list";
    // The bone at index 2 may have parent 0 or 1; a negative parent passes this test.
    if (ref.parent >= bonesBefore)
        return "a parent does not stand before its child";
    return {};
}

Fault faultOfMainlineKey(const Animation& animation, const MainlineKey& key) {
    int bones = 0;
    for (const Ref& ref : key.boneRefs) {
        // Hands over the number of bones before this one. After the loop the count is the total,
        // so an object may hang from any bone of the key.
        if (const Fault fault = faultOfRef(animation, ref, bones++))
            return fault;
        // The index is used unchecked here, so faultOfRef has to come first.
        if (animation.timelines[ref.timeline].objectType != TimeLine::BONE)
            return "a bone takes its values from an object";
    }
    for (const Ref& ref : key.objectRefs)
        if (const Fault fault = faultOfRef(animation, ref, bones))
            return fault;
    return {};
}

} // namespace

Fault findFault(const Animation& animation) {
    if (animation.mainlineKeys.empty())
        return "it has no mainline";
    if (!isSaneTime(animation.length))
        return "its length is negative or huge";
    for (const TimeLine& timeline : animation.timelines)
        for (const AnyKey& key : timeline.keys)
            if (const Fault fault = faultOfKey(key))
                return fault;
    for (const MainlineKey& key : animation.mainlineKeys)
        if (const Fault fault = faultOfMainlineKey(animation, key))
            return fault;
    return {};
}

} // namespace spriter
