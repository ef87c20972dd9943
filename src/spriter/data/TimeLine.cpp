/*
 * Reads one timeline: the object type picks a blank key of the matching variant kind, and each key
 * record is parsed into a copy of it.
 */
#include "spriter/data/TimeLine.hpp"

#include <algorithm>
#include <array>

namespace spriter {

void TimeLine::parse(SpriterAnimation& set, const Node& node) {
    struct Kind {
        std::string_view name;
        ObjectType type;
        AnyKey blank;
    };
    static const std::array<Kind, 4> KINDS{{{"sprite", SPRITE, SpriteTimelineKey()},
                                            {"bone", BONE, BoneTimelineKey()},
                                            {"box", BOX, BoxTimelineKey()},
                                            {"point", POINT, PointTimelineKey()}}};
    const auto named = std::ranges::find(KINDS, node.text("object_type"), &Kind::name);
    // A name that is not in the table, such as "sound", gets the first entry, so the sprite kind
    // must stay in front.
    const Kind& kind = named == KINDS.end() ? KINDS.front() : *named;

    id = node.integer("id");
    name = node.text("name");
    objectType = kind.type;
    for (const Node& keyNode : node.children("key")) {
        AnyKey& key = keys.emplace_back(kind.blank);
        std::visit([&](auto& ofKind) { ofKind.parse(set, keyNode); }, key);
        baseOf(key).timelineID = id;
    }
}

} // namespace spriter
