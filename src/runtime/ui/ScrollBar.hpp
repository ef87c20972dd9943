// The thumb that shows how far a scroller has been scrolled. It takes no touches.
#pragma once

#include "runtime/display/Sprite.hpp"
#include "runtime/ui/Layout.hpp"
#include "runtime/ui/Skin.hpp"

namespace rt::ui {

class ScrollAxis;

class ScrollBar : public Sprite {
public:
    ScrollBar(Direction direction, Skin thumb, const Padding& padding);

    /// Lies along the right or the bottom edge of a view of that size; hidden when there is nothing to scroll.
    void follow(const ScrollAxis& axis, Point view);

    [[nodiscard]] const Skin& thumb() const { return mThumb; }

private:
    Direction mDirection;
    Skin mThumb;
    Padding mPadding;
};

} // namespace rt::ui
