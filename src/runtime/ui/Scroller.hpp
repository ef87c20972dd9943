// A window on content that is larger than itself, moved by dragging and by the mouse wheel. Once a touch has become
// a drag, whatever it began on loses it. It dispatches Event::SCROLL when its position changes.
#pragma once

#include "runtime/core/Clock.hpp"
#include "runtime/display/InputEvents.hpp"
#include "runtime/ui/Control.hpp"
#include "runtime/ui/ScrollAxis.hpp"
#include "runtime/ui/ScrollBar.hpp"

#include <array>

namespace rt::ui {

enum class ScrollPolicy {
    Auto, ///< when the content does not fit
    On,   ///< content that fits can still be pulled
    Off
};

enum class ScrollBarDisplayMode { Fixed, Float };

class Scroller : public Control, public Animatable {
public:
    /// A touch that has moved this far is a drag and no longer a tap.
    static constexpr double DRAG_THRESHOLD = 12; // units
    /// How far one notch of the wheel moves the content.
    static constexpr double WHEEL_STEP = 120; // units

    Scroller();

    [[nodiscard]] double horizontalScrollPosition() const { return axis(Direction::Horizontal).position(); }
    [[nodiscard]] double verticalScrollPosition() const { return axis(Direction::Vertical).position(); }
    /// Setting a position ends a drag that is under way.
    void setHorizontalScrollPosition(double position) { scrollTo(Direction::Horizontal, position); }
    void setVerticalScrollPosition(double position) { scrollTo(Direction::Vertical, position); }
    [[nodiscard]] double maxHorizontalScrollPosition() const { return axis(Direction::Horizontal).maximum(); }
    [[nodiscard]] double maxVerticalScrollPosition() const { return axis(Direction::Vertical).maximum(); }
    /// Held by a finger, or still in motion.
    [[nodiscard]] bool isScrolling() const;

    void setScrollPolicy(Direction direction, ScrollPolicy policy);
    [[nodiscard]] ScrollBar* scrollBar(Direction direction) const { return lane(direction).bar.get(); }
    void setScrollBar(Direction direction, std::shared_ptr<ScrollBar> bar);
    void setScrollBarDisplayMode(ScrollBarDisplayMode mode);
    void setBackgroundSkin(Skin skin);

    void advanceTime(double seconds) override;

protected:
    void draw() override;
    /// Arranges what is in content() for the current position, and returns the size of all of it.
    virtual Point layoutContent() = 0;

    [[nodiscard]] Sprite& content() const { return *mContent; }
    /// The size less the padding, which is room around the content and scrolls with it.
    [[nodiscard]] Point viewSize() const { return larger(size() - padding().total(), {}); }
    [[nodiscard]] const ScrollAxis& axis(Direction direction) const { return lane(direction).axis; }

private:
    struct Lane {
        Direction direction;
        ScrollAxis axis{};
        ScrollPolicy policy = ScrollPolicy::Auto;
        std::shared_ptr<ScrollBar> bar{};

        [[nodiscard]] bool canScroll() const;
    };
    struct Drag {
        int touchId = 0;
        Point last;
        bool isCaptured = false;
    };

    [[nodiscard]] Lane& lane(Direction direction) { return mLanes[direction == Direction::Vertical]; }
    [[nodiscard]] const Lane& lane(Direction direction) const { return mLanes[direction == Direction::Vertical]; }
    void scrollTo(Direction direction, double position);
    void onTouch(TouchEvent& event);
    void onWheel(WheelEvent& event);
    void capture();
    void moveDrag(Point location);
    void endDrag();
    void wake();

    std::array<Lane, 2> mLanes{{{Direction::Horizontal}, {Direction::Vertical}}};
    Skin mBackground;
    std::shared_ptr<Sprite> mViewport;
    std::shared_ptr<Sprite> mContent;
    std::optional<Drag> mDrag;
    ScrollBarDisplayMode mBarMode = ScrollBarDisplayMode::Fixed;
    double mBarAlpha = 0;
    Point mReportedPosition;
};

} // namespace rt::ui
