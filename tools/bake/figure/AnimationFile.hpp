// Builds the JSON animation file that the game's player reads.
#pragma once

#include "bake/figure/Keyframes.hpp"

#include <nlohmann/json.hpp>

namespace bake::figure {

class AnimationFile {
public:
    explicit AnimationFile(const std::vector<Sprite>& sprites);

    void add(const std::string& entity, const Clip& clip, const Rig& rig);

    [[nodiscard]] std::string text() const { return mDocument.dump(); }

private:
    struct FileNumber {
        std::size_t folder;
        std::size_t file;
    };

    [[nodiscard]] nlohmann::json timeline(const Node& node, const std::vector<Keyframe>& keys) const;

    nlohmann::json mDocument;
    std::vector<FileNumber> mFiles; ///< by sprite
};

} // namespace bake::figure
