// One parsed animation file, shared by every player of it. Its keys point into it, so it is never copied.
#pragma once

#include "runtime/display/TextureAtlas.hpp"
#include "spriter/data/Entity.hpp"

#include <set>

namespace spriter {

using AtlasPtr = std::shared_ptr<const rt::TextureAtlas>;

struct SpriterAnimation {
    /// The data is an XML document or a JSON object. What the filters skip is listed by name, to be read later.
    SpriterAnimation(std::string setName, const Node& data, AtlasPtr pictures, const NameFilter& entityNames = {},
                     const NameFilter& animationNames = {});
    SpriterAnimation(const SpriterAnimation&) = delete;
    SpriterAnimation& operator=(const SpriterAnimation&) = delete;

    /// Holds a text for as long as the set lives.
    [[nodiscard]] std::string_view keep(std::string text) { return *mTexts.insert(std::move(text)).first; }

    std::string name;
    AtlasPtr atlas; ///< without one the set is sampled but never drawn
    std::vector<Folder> folders;
    std::vector<Entity> entities;

private:
    std::set<std::string> mTexts;
};

} // namespace spriter
