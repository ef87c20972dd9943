/*
 * Sizes and places the thumb from an axis's position and maximum at each call of follow(); the bar
 * keeps no scroll state of its own.
 */
#include "runtime/ui/ScrollBar.hpp"

#include "runtime/ui/ScrollAxis.hpp"

#include <algorithm>
#include <cmath>

namespace rt::ui {

namespace {
constexpr double SHORTEST_THUMB = 24;
}

ScrollBar::ScrollBar(Direction direction, Skin thumb, const Padding& padding)
    : mDirection(direction), mThumb(std::move(thumb)), mPadding(padding) {
    addChild(mThumb);
    setTouchable(false);
}

void ScrollBar::follow(const ScrollAxis& axis, Point view) {
    const Point room = view - mPadding.total();
    const double track = along(mDirection, room);
    setVisible(axis.maximum() > 0 && track > 0);
    // An axis without room to move stops here, which keeps the division by its maximum below from
    // being by zero.
    if (!visible())
        return;

    const double within = std::clamp(axis.position(), 0.0, axis.maximum());
    const double seen = along(mDirection, view);
    // Past an end the thumb is squashed against it.
    const double wanted = track * seen / (seen + axis.maximum()) - std::abs(axis.position() - within);
    // A track of 192 for a view of 200 with a maximum of 200 gives a thumb of 96. A track below
    // the shortest length is filled by the thumb.
    const double length = std::min(track, std::max(wanted, SHORTEST_THUMB));
    const double thickness = along(crossing(mDirection), sizeOf(mThumb));

    const Point size = oriented(mDirection, length, thickness);
    mThumb->resize(size.x, size.y);
    mThumb->setPosition(mPadding.corner() + oriented(mDirection, (track - length) * within / axis.maximum(),
                                                     along(crossing(mDirection), room) - thickness));
}

} // namespace rt::ui
