/*
 * Places the items one after another along the layout's direction and reports how far they reach;
 * adding an item or changing the layout invalidates the control.
 */
#include "runtime/ui/ScrollContainer.hpp"

namespace rt::ui {

void ScrollContainer::addItemAt(std::shared_ptr<DisplayObject> item, std::size_t index) {
    if (!item)
        return;
    item->addEventListener(Event::REMOVED_FROM_STAGE, this, &ScrollContainer::invalidate);
    content().addChildAt(std::move(item), index);
    invalidate();
}

void ScrollContainer::setLayout(std::optional<LinearLayout> layout) {
    mLayout = layout;
    invalidate();
}

Point ScrollContainer::layoutContent() {
    Point extent;
    double pen = 0;
    for (const auto& item : items()) {
        Rect bounds = item->bounds();
        if (mLayout) {
            const Point corner = oriented(mLayout->direction, pen, 0);
            // Moves the item so that the corner of its bounds, not its origin, lands at the pen.
            item->setPosition(item->position() + corner - Point{bounds.x, bounds.y});
            bounds = {corner.x, corner.y, bounds.width, bounds.height};
            pen += along(mLayout->direction, {bounds.width, bounds.height}) + mLayout->gap;
        }
        // Taken from the bounds and not the pen, so the last gap is not counted: two items of 100
        // with a gap of 10 reach 210.
        extent = larger(extent, {bounds.right(), bounds.bottom()});
    }
    return extent;
}

} // namespace rt::ui
