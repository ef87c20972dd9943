#include "runtime/ui/ListItemRenderer.hpp"

#include "runtime/ui/List.hpp"

namespace rt::ui {

List* ListItemRenderer::owner() const {
    return static_cast<List*>(mOwner.get());
}

void ListItemRenderer::setOwner(List* owner) {
    if (mOwner.get() == owner)
        return;
    mOwner = owner;
    mDataInvalid = true;
    invalidate();
}

void ListItemRenderer::setSelected(bool selected) {
    if (change(mSelected, selected))
        dispatchEventWith(Event::CHANGE);
}

void ListItemRenderer::draw() {
    if (std::exchange(mDataInvalid, false))
        commitData();
    autoSizeIfNeeded();
    layoutChildren();
}

Point ListItemRenderer::centreFor(Point contentSize) const {
    const List* list = owner();
    if (!list)
        return contentSize * 0.5;
    const Direction direction = list->layout().direction;
    return oriented(direction, along(direction, contentSize), along(crossing(direction), list->size())) * 0.5;
}

} // namespace rt::ui
