/*
 * Keeps a tree of display objects: a sprite owns its children through shared pointers, and they
 * point back to it with a plain one, which each change here keeps in step. Changes finish before
 * listeners hear of them, because listeners may change the tree again. Drawing goes down the list
 * from back to front, multiplying matrices and alphas on the way, while hit testing goes from
 * front to back with inverse matrices.
 */
#include "runtime/display/Sprite.hpp"

#include "runtime/display/DrawList.hpp"

#include <algorithm>

namespace rt {
namespace {

void broadcast(const std::shared_ptr<DisplayObject>& object, EventType<Event> type) {
    const auto* sprite = dynamic_cast<const Sprite*>(object.get());
    // Copied before the object's own listeners run, since they may add or remove children. The
    // copy also keeps those children alive until their turn.
    const Sprite::Children children = sprite ? sprite->children() : Sprite::Children{};
    object->dispatchEventWith(type);
    for (const auto& child : children)
        broadcast(child, type);
}

} // namespace

Sprite::~Sprite() {
    // Children held elsewhere outlive the sprite and must not keep a dangling parent.
    for (const auto& child : mChildren)
        child->mDisplayParent = nullptr;
}

// The copy keeps the child alive while its listeners run, even if one of them takes it off again.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void Sprite::addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index) {
    // Refuses null, the sprite itself and its ancestors, as a circle would make every walk through
    // the tree endless.
    const auto* branch = dynamic_cast<const Sprite*>(child.get());
    if (!child || (branch && branch->contains(this)))
        return;

    // Read before the child leaves its old parent. A move within the stage, or outside it, then
    // sends no event.
    const bool wasOnStage = child->stage() != nullptr;
    if (child->mDisplayParent)
        std::erase(child->mDisplayParent->mChildren, child);
    child->mDisplayParent = this;
    // The index counts after the child has been taken out: moving A to index 2 in A, B, C gives B,
    // C, A.
    mChildren.insert(mChildren.begin() + static_cast<std::ptrdiff_t>(std::min(index, mChildren.size())), child);

    if (const bool isOnStage = stage() != nullptr; isOnStage != wasOnStage)
        broadcast(child, isOnStage ? Event::ADDED_TO_STAGE : Event::REMOVED_FROM_STAGE);
}

void Sprite::removeChild(const DisplayObject* child) {
    const auto found = std::ranges::find_if(mChildren, [&](const auto& held) { return held.get() == child; });
    if (found == mChildren.end())
        return;

    // Holds the object past the erase and through its listeners, even if the list had the last
    // reference.
    const auto removed = std::move(*found);
    mChildren.erase(found);
    removed->mDisplayParent = nullptr;
    if (stage())
        broadcast(removed, Event::REMOVED_FROM_STAGE);
}

void Sprite::removeChildren() {
    const auto kept = keepAlive();
    // Walks a copy, because removeChild() shrinks the list and listeners may alter it. A child
    // that a listener has already removed is passed over.
    for (const auto& child : Children(mChildren))
        removeChild(child.get());
}

DisplayObject* Sprite::getChildByName(std::string_view name) const {
    // Looks at direct children alone; among equal names the rearmost wins.
    const auto found = std::ranges::find_if(mChildren, [&](const auto& child) { return child->name() == name; });
    return found != mChildren.end() ? found->get() : nullptr;
}

bool Sprite::contains(const DisplayObject* object) const {
    while (object && object != this)
        object = object->parent();
    return object != nullptr;
}

void Sprite::flatten() {
    auto look = std::make_shared<DrawList>();
    // Recorded from the live children, even when already flattened, and without the sprite's own
    // clip, so that a later setClipRect() still takes effect.
    renderChildren(*look, {});
    mFlattened = std::move(look);
}

Rect Sprite::boundsUnder(const Matrix& matrix) const {
    // Starts with nothing rather than an empty rectangle, which would stretch the bounds to the
    // origin: a child from 100 to 150 must not give 0 to 150.
    std::optional<Rect> all;
    for (const auto& child : mChildren) {
        const Rect own = child->boundsUnder(matrix * child->transform());
        all = all ? all->united(own) : own;
    }
    const Rect bounds = all.value_or(matrix.apply(Rect{}));
    return mClipRect ? bounds.intersection(matrix.apply(*mClipRect)) : bounds;
}

DisplayObject* Sprite::hitTest(Point point) {
    if (mClipRect && !mClipRect->contains(point))
        return nullptr;
    for (auto child = mChildren.rbegin(); child != mChildren.rend(); ++child) {
        if (!(*child)->visible() || !(*child)->touchable())
            continue;
        // The point goes into the child's coordinates. A child whose matrix has no inverse, such
        // as one scaled to zero, cannot be hit.
        if (const auto inverse = (*child)->transform().inverse())
            if (DisplayObject* hit = (*child)->hitTest(inverse->apply(point)))
                return hit;
    }
    return nullptr;
}

void Sprite::render(DrawList& list, const RenderState& state) const {
    const RenderState inside = state.clippedTo(mClipRect);
    if (!mFlattened) {
        renderChildren(list, inside);
        return;
    }
    // The recorded calls are in the sprite's coordinates, so the current state is applied on each
    // replay: a flattened sprite can still move and fade.
    for (const DrawList::Call& call : mFlattened->calls())
        list.add(call.material, call.vertices, inside.clippedTo(call.clip));
}

void Sprite::renderChildren(DrawList& list, const RenderState& state) const {
    for (const auto& child : mChildren)
        if (child->visible() && child->alpha() > 0)
            child->render(list, {state.matrix * child->transform(), state.alpha * child->alpha(), state.clip});
}

} // namespace rt
