/*
 * Moves one player along the clock and picks which animation of which entity it shows. Both are
 * held as positions in a set that other players may share, so currentEntity(), chosen() and
 * current() look them up anew on each use. advanceTime() samples the pose, draws it and then lets
 * finish() decide what follows. mAnimation is never null once the constructor is done, so the
 * methods use it unchecked.
 */
#include "spriter/Spriter.hpp"

#include "runtime/core/Log.hpp"
#include "spriter/SpriterCache.hpp"

#include <algorithm>

namespace spriter {

namespace {

constexpr double MILLISECONDS_PER_SECOND = 1000;

/// -1 when no entry has the name.
template <class Record>
int positionOf(const std::vector<Record>& list, std::string_view name) {
    // The first of several entries with the same name wins.
    const auto found = std::ranges::find(list, name, &Record::name);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

} // namespace

Spriter::Spriter(std::string name, const std::string& animName, const Node& data, AtlasPtr atlas,
                 const NameFilter& entities, const NameFilter& animations)
    : mAnimation(SpriterCache::findAnimation(animName)), mQuadBatch(makeChild<rt::QuadBatch>()) {
    setName(std::move(name));
    if (mAnimation)
        return;

    // The player keeps the set built here even when it is empty; currentEntity() then finds
    // nothing, and nothing is drawn.
    mAnimation = std::make_shared<SpriterAnimation>(animName, data, std::move(atlas), entities, animations);
    if (mAnimation->entities.empty()) // left out of the cache, where it would hide the real set for good
        rt::log::warning("Animation set \"{}\" is missing or empty", animName);
    else
        SpriterCache::addAnimation(animName, mAnimation);
}

void Spriter::setAnimation(const std::string& name) {
    if (auto set = SpriterCache::findAnimation(name))
        mAnimation = std::move(set);
    else
        rt::log::warning("Animation set \"{}\" is not loaded", name);
}

const Folder* Spriter::getfolder(std::string_view name) const {
    return entryAt(folders(), positionOf(folders(), name));
}

// Parsing appends to the entity's list of animations, so the loaded flag must keep it from running
// twice. What is read here appears for the other players of the set too.
void Spriter::loadEntity(std::string_view name, const NameFilter& animations) {
    for (Entity& entity : mAnimation->entities)
        if (entity.name == name && !entity.loaded && entity.entityData.isXml())
            entity.parse(*mAnimation, animations);
}

// Finds only animations that Entity::parse() has already listed. A malformed one counts as loaded,
// so it is not read again.
void Spriter::loadAnim(std::string_view name, std::string_view animName) {
    Entity* entity = entryAt(mAnimation->entities, positionOf(mAnimation->entities, name));
    if (!entity)
        return;
    for (Animation& animation : entity->animations)
        if (animation.name == animName && !animation.loaded && animation.animationData.isXml())
            animation.parse(*mAnimation);
}

// False also for an animation that is listed but was skipped by a filter or refused.
bool Spriter::hasAnim(std::string_view animName) const {
    const Entity* entity = currentEntity();
    return entity && std::ranges::any_of(entity->animations, [&](const Animation& animation) {
               return animation.name == animName && animation.isPlayable();
           });
}

void Spriter::setEntity(std::string_view name) {
    if (const int position = positionOf(mAnimation->entities, name); position >= 0)
        mCurrentEntity = position;
}

// The follow-up and the callback are replaced even when the name is unknown and the old animation
// runs on.
void Spriter::playAnim(std::string_view animName, std::string nextAnim, Callback callback, bool force) {
    mNextAnim = std::move(nextAnim);
    mCompleteCallback = std::move(callback);

    const Entity* entity = currentEntity();
    const int position = entity ? positionOf(entity->animations, animName) : -1;
    if (position < 0)
        return;

    // Without the test for the end, asking again for a finished animation would leave it standing
    // on its last pose.
    if (position != mCurrentAnimation || force || entity->animations[position].isAtEnd() || !visible())
        mCurrentSeconds = 0;
    mCurrentAnimation = position;
    setVisible(true);
}

std::string_view Spriter::playing() const {
    const Animation* animation = current();
    return animation ? animation->name : std::string_view();
}

Entity* Spriter::currentEntity() const {
    return entryAt(mAnimation->entities, mCurrentEntity); // the position may be left over from another set
}

Animation* Spriter::chosen() const {
    Entity* entity = currentEntity();
    return entity ? entryAt(entity->animations, mCurrentAnimation) : nullptr; // or from another entity
}

Animation* Spriter::current() const {
    Animation* animation = chosen();
    return animation && animation->isPlayable() ? animation : nullptr;
}

void Spriter::advanceTime(double seconds) {
    if (!visible())
        return;
    const auto kept = keepAlive(); // a callback may drop the player

    if (Animation* animation = current()) {
        // At speed 2 a step of 0.25 seconds adds 0.5, which moves the pose on by 500 milliseconds.
        // The sum is not wrapped here; setCurrentTime() does that for looping animations.
        mCurrentSeconds += seconds * playbackSpeed;
        animation->setCurrentTime(mCurrentSeconds * MILLISECONDS_PER_SECOND);
        if (!mAnimation->atlas)
            return;
        draw(*animation);
        // A looping animation of positive length has wrapped by now and is never at its end, so
        // its follow-up does not come due.
        if (animation->isAtEnd())
            finish(*animation);
    } else if (const Animation* refused = chosen(); refused && refused->malformed && mAnimation->atlas) {
        finish(*refused); // it ends at once, so that nothing waits for it for ever; the last pose stays
    }
    if (const Callback callback = mFrameCallBack) // a copy, since it may replace itself
        callback(*this);
}

void Spriter::finish(const Animation& animation) {
    // The name is copied because playAnim() overwrites mNextAnim, which its argument would
    // otherwise still view. That call also clears the callback. The callback below is copied for a
    // like reason: it may call playAnim() and so replace itself while it runs.
    if (!mNextAnim.empty())
        playAnim(std::string(mNextAnim));
    else if (const Callback callback = mCompleteCallback)
        callback(*this);
    else if (animation.loopType == Animation::NO_LOOPING)
        setVisible(false);
}

} // namespace spriter
