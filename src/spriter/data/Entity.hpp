// One character of an animation file, with its animations.
#pragma once

#include "spriter/data/Animation.hpp"

#include <optional>

namespace spriter {

/// The names to read now; none given means all.
using NameFilter = std::optional<std::vector<std::string>>;

[[nodiscard]] bool admits(const NameFilter& filter, const std::string& name);

// Object infos and character maps are read for whoever wants them; the player uses neither.
struct ObjectInfo {
    enum Type { BOX, BONE };

    std::string name;
    Type type = BOX;
    double w = 0;
    double h = 0;
    double pivot_x = 0;
    double pivot_y = 0;

    void parse(const Node& node);
};

struct MapInstruction {
    int folder = 0;
    int file = 0;
    int tarFolder = -1;
    int tarFile = -1;

    void parse(const Node& node);
};

struct CharacterMap {
    int id = 0;
    std::string name;
    std::vector<MapInstruction> maps;

    void parse(const Node& node);
};

struct Entity {
    int id = 0;
    std::string name;
    bool loaded = false;
    Node entityData;
    std::vector<CharacterMap> characterMaps;
    std::vector<Animation> animations; ///< all of the file's, read or not
    std::vector<ObjectInfo> objectInfos;

    /// Reads `entityData`.
    void parse(SpriterAnimation& set, const NameFilter& wanted);
};

} // namespace spriter
