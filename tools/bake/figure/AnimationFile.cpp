/*
 * Numbers the sprites as folders and files, then adds clips to the same JSON document one by one.
 * For a clip, the curves are reduced to keyframes, the nodes that matter are picked, and each of
 * them gets a timeline. The mainline then lists, for each key time, the bones and visible parts
 * with the timeline key that is in force. These lists refer to each other by position, so the
 * order of `used` decides the timeline numbers and must stay the same throughout a clip.
 */
#include "bake/figure/AnimationFile.hpp"

#include <algorithm>
#include <cmath>
#include <set>

namespace bake::figure {
namespace {

using nlohmann::json;
using Keys = std::vector<Keyframe>;

/// The entry of that name, added at the end if the list has none.
json& named(json& list, const std::string& name) {
    for (json& entry : list) {
        if (entry["name"] == name) {
            return entry;
        }
    }
    // The id is read before the entry is added, so it equals the entry's position. A list that is
    // still null counts as empty and becomes an array here.
    return list.emplace_back(json{{"id", list.size()}, {"name", name}});
}

/// The file's y axis points up and its angles run anticlockwise. Usual values are left out.
json spatial(const Placement& place) {
    json values = json::object();
    const auto put = [&](const char* name, double value, double usual) {
        // Rounding comes before the comparison, so an x of 0.004 counts as 0 and is left out.
        if (const double rounded = std::round(value * 100) / 100; rounded != usual) {
            values[name] = rounded;
        }
    };
    put("x", place.x, 0);
    put("y", -place.y, 0);
    put("angle", -place.turn, 0);
    put("scale_x", place.scaleX, 1);
    put("scale_y", place.scaleY, 1);
    put("a", place.alpha, 1);
    return values;
}

/// The parts that show at some time, and the bones that carry them.
std::vector<std::size_t> nodesInUse(const Rig& rig, const std::vector<Keys>& keys) {
    // The set yields the nodes in the rig's order, where a parent stands before its children.
    // mainlineKey needs that to find a parent's reference already made.
    std::set<std::size_t> used;
    for (std::size_t index = 0; index < keys.size(); ++index) {
        if (std::ranges::any_of(keys[index], [](const Keyframe& key) { return key.place.image != NO_IMAGE; })) {
            for (int node = static_cast<int>(index); node != NO_PARENT;
                 node = rig.nodes()[static_cast<std::size_t>(node)].parent) {
                used.insert(static_cast<std::size_t>(node));
            }
        }
    }
    return {used.begin(), used.end()};
}

json mainlineKey(int timeMs, const Rig& rig, const std::vector<std::size_t>& used, const std::vector<Keys>& keys) {
    json key{{"time", timeMs}, {"bone_ref", json::array()}, {"object_ref", json::array()}};
    std::map<int, std::size_t> boneRefOf;
    for (std::size_t timeline = 0; timeline < used.size(); ++timeline) {
        const Node& node = rig.nodes()[used[timeline]];
        const Keys& own = keys[used[timeline]];
        // The key in force is the one before the first later key. With keys at 0, 100 and 250 and
        // a time of 180, that is the key at 100, number 1. The step back is valid because each
        // node has a key at 0.
        const auto current = std::ranges::upper_bound(own, timeMs, {}, &Keyframe::timeMs) - 1;
        // A hidden part gets no reference. Nothing can miss it as a parent, because the rig
        // accepts only bones as parents.
        if (node.isPart && current->place.image == NO_IMAGE) {
            continue;
        }
        json& refs = key[node.isPart ? "object_ref" : "bone_ref"];
        // The size is taken before the entry is added, so it is the id that the entry is about to
        // get.
        boneRefOf[static_cast<int>(used[timeline])] = refs.size();
        json& ref =
            refs.emplace_back(json{{"id", refs.size()}, {"timeline", timeline}, {"key", current - own.begin()}});
        if (node.parent != NO_PARENT) {
            ref["parent"] = boneRefOf.at(node.parent);
        }
    }
    return key;
}

} // namespace

AnimationFile::AnimationFile(const std::vector<Sprite>& sprites) {
    for (const Sprite& sprite : sprites) {
        json& folder = named(mDocument["folder"], splitAt(sprite.name, '/').first);
        json& file = named(folder["file"], sprite.name + ".png");
        file.update({{"width", sprite.width},
                     {"height", sprite.height},
                     {"pivot_x", sprite.pivotX / sprite.width},
                     {"pivot_y", 1 - sprite.pivotY / sprite.height}});
        // One number is added per sprite, in the order of the sprites, because timeline() looks
        // files up by a placement's image number.
        mFiles.push_back({folder["id"], file["id"]});
    }
}

void AnimationFile::add(const std::string& entity, const Clip& clip, const Rig& rig) {
    json& animation = named(named(mDocument["entity"], entity)["animation"], clip.name);
    animation["length"] = clip.lengthMs;
    animation["looping"] = clip.loops ? "true" : "false";

    const auto keys = keyframesOf(clip, rig);
    const auto used = nodesInUse(rig, keys);
    std::set<int> times;
    for (const std::size_t node : used) {
        json& timelines = animation["timeline"];
        timelines.push_back(timeline(rig.nodes()[node], keys[node]));
        // This id is the node's position in `used`, which is also what mainlineKey writes as the
        // timeline's number.
        timelines.back()["id"] = timelines.size() - 1;
        for (const Keyframe& key : keys[node]) {
            times.insert(key.timeMs);
        }
    }
    // The mainline gets no key at the very end of the clip, although the timelines do have their
    // last key there.
    times.erase(clip.lengthMs);
    for (const int timeMs : times) {
        json& mainline = animation["mainline"]["key"];
        mainline.push_back(mainlineKey(timeMs, rig, used, keys));
        mainline.back()["id"] = mainline.size() - 1;
    }
}

json AnimationFile::timeline(const Node& node, const std::vector<Keyframe>& keys) const {
    json list = json::array();
    for (std::size_t index = 0; index < keys.size(); ++index) {
        const Placement& place = keys[index].place;
        json values = spatial(place);
        if (node.isPart) {
            // The key of a hidden part is only blended toward, but it has to name some file.
            const FileNumber& number = mFiles.at(static_cast<std::size_t>(std::max(place.image, 0)));
            values.update({{"folder", number.folder}, {"file", number.file}});
        }
        json key{{"id", index}, {"time", keys[index].timeMs}, {node.isPart ? "object" : "bone", std::move(values)}};
        // Angles are negated in the file, so a growing turn is a falling angle: 10 to 50 is
        // written as -10 to -50. The spin tells the player to go that way round until the next
        // key.
        if (index + 1 < keys.size() && keys[index + 1].place.turn > place.turn) {
            key["spin"] = -1;
        }
        list.push_back(std::move(key));
    }
    return {{"name", node.name}, {"object_type", node.isPart ? "sprite" : "bone"}, {"key", std::move(list)}};
}

} // namespace bake::figure
