// The two forms of an animation file. Both fill the same model, and neither trusts what it reads.
#pragma once

#include "spriter/data/SpriterAnimation.hpp"

namespace spriter {

/// Fills the set's folders and entities from the root of either form.
void parseSet(SpriterAnimation& set, const Node& root, const NameFilter& entities, const NameFilter& animations);

struct SpriterXML {
    static void parse(SpriterAnimation& set, const rt::XmlPtr& data, const NameFilter& entities = {},
                      const NameFilter& animations = {}) {
        parseSet(set, data, entities, animations);
    }
};

struct SpriterJSON {
    static void parse(SpriterAnimation& set, const std::shared_ptr<const rt::Json>& data,
                      const NameFilter& entities = {}, const NameFilter& animations = {}) {
        parseSet(set, data, entities, animations);
    }
};

} // namespace spriter
