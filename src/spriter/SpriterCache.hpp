// Every animation set that has been parsed, by name, for the life of the process.
#pragma once

#include <memory>
#include <string>

namespace spriter {

struct SpriterAnimation;

class SpriterCache {
public:
    /// Null when there is none.
    [[nodiscard]] static std::shared_ptr<SpriterAnimation> findAnimation(const std::string& name);
    /// Players of a set that this replaces keep the old one.
    static std::shared_ptr<SpriterAnimation> addAnimation(const std::string& name,
                                                          std::shared_ptr<SpriterAnimation> anim);
};

} // namespace spriter
