// <scrollgroup>: a group whose children, and whatever is given to addChild(), lie in a scrolled container. Take such
// an object out again with its own removeFromParent().
#pragma once

#include "engine/Menu2D/MenuGroup2D.hpp"
#include "engine/Menu2D/ScrollBarStyle.hpp"
#include "runtime/ui/ScrollContainer.hpp"

namespace engine {

class MenuScrollGroup2D : public MenuGroup2D {
public:
    enum ScrollDirection { SCROLL_BOTH = 0, SCROLL_HORIZONTAL = 1, SCROLL_VERTICAL = 2 };

    using MenuGroup2D::MenuGroup2D;

    void add() override;
    void remove() override;
    void create() override;
    void validate() override;
    void updatePos() override;
    void onResize();
    void addChildAt(std::shared_ptr<rt::DisplayObject> child, std::size_t index) override;
    void processXML(const pugi::xml_node& xml) override;

    /// Whole units; -1 when the container takes its content's size.
    [[nodiscard]] double containerWidth() const { return mWidth; }
    [[nodiscard]] double containerHeight() const { return mHeight; }
    void setContainerWidth(double width);
    void setContainerHeight(double height);

    std::shared_ptr<rt::ui::ScrollContainer> mScrollContainer; ///< null before create()

private:
    void listen();

    int mWidth = -1;
    int mHeight = -1;
    bool mVertical = false;
    bool mHorizontal = false;
    double mLayoutGap = 0;
    ScrollDirection mScrollDirection = SCROLL_BOTH;
    ScrollBarStyle mScrollBars;
    rt::ui::Padding mPadding;
};

} // namespace engine
