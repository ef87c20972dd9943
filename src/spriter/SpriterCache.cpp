/*
 * Keeps one process-wide map of sets and shares ownership of each set with whoever looks it up.
 */
#include "spriter/SpriterCache.hpp"

#include "runtime/core/Immortal.hpp"

#include <map>

namespace spriter {

namespace {

using Sets = std::map<std::string, std::shared_ptr<SpriterAnimation>>;

// The map is built on the first call, so it is ready even for callers that run before main().
Sets& animations() {
    static rt::Immortal<Sets> sets;
    return *sets;
}

} // namespace

std::shared_ptr<SpriterAnimation> SpriterCache::findAnimation(const std::string& name) {
    const auto found = animations().find(name);
    return found == animations().end() ? nullptr : found->second;
}

std::shared_ptr<SpriterAnimation> SpriterCache::addAnimation(const std::string& name,
                                                             std::shared_ptr<SpriterAnimation> anim) {
    return animations()[name] = std::move(anim);
}

} // namespace spriter
