/*
 * Redirects a group's children into a scroll container. Attributes are read into plain fields
 * first; create() then builds the container, moves in the children that arrived before it, and
 * applies size, layout, bars and padding. From then on addChildAt() sends new children to the
 * container. A resize of the container comes back through onResize(), which sets the pivot from
 * the anchor and has updatePos() place the element and invalidate the layout.
 */
#include "engine/Menu2D/MenuScrollGroup2D.hpp"

#include "engine/Menu2D/Attributes.hpp"
#include "runtime/core/Text.hpp"

namespace engine {

namespace {

using rt::ui::Direction;

constexpr GeneratedThumb VERTICAL_THUMB{"default_tolvern_vertical_scroll", 10, 15};
constexpr GeneratedThumb HORIZONTAL_THUMB{"default_tolvern_horiztonal_scroll", 15, 10};

} // namespace

void MenuScrollGroup2D::processXML(const pugi::xml_node& xml) {
    MenuGroup2D::processXML(xml);
    const Attributes attributes(xml);
    attributes.readSize(mWidth, mHeight);
    attributes.read("gap", mLayoutGap);
    const std::string_view direction = attributes.text("scrolldir");
    // An unknown or absent value leaves the field as it was, which at first means scrolling both
    // ways.
    if (direction == "horizontal" || direction == "hori")
        mScrollDirection = SCROLL_HORIZONTAL;
    else if (direction == "vertical" || direction == "vert")
        mScrollDirection = SCROLL_VERTICAL;
    attributes.read("horizontal", mHorizontal);
    attributes.read("vertical", mVertical);
    mScrollBars.read(attributes);
    attributes.readPadding(mPadding);
}

void MenuScrollGroup2D::create() {
    MenuGroup2D::create();
    mScrollContainer = std::make_shared<rt::ui::ScrollContainer>();
    listen();
    // The loop runs over a copy, because handing a child to the container can change the list
    // being read. It has to follow the creation of the container, or addChildAt() would put the
    // children back into the group itself.
    for (const auto& early : Children(children()))
        addChild(early);
    // The base version is called by name, since the override would put the container into itself.
    MenuGroup2D::addChildAt(mScrollContainer, 0);
    setContainerWidth(mWidth);
    setContainerHeight(mHeight);
    // If both are set, horizontal wins; with neither, the container is given no layout.
    if (mHorizontal || mVertical)
        mScrollContainer->setLayout(
            rt::ui::LinearLayout{mHorizontal ? Direction::Horizontal : Direction::Vertical, mLayoutGap});

    // Scrolling both ways passes through both else branches and so asks for two bars.
    if (mScrollDirection == SCROLL_HORIZONTAL)
        mScrollContainer->setScrollPolicy(Direction::Vertical, rt::ui::ScrollPolicy::Off);
    else
        mScrollBars.addBar(*this, *mScrollContainer, Direction::Vertical, mScrollBars.mScrollBarHeight, VERTICAL_THUMB);
    if (mScrollDirection == SCROLL_VERTICAL)
        mScrollContainer->setScrollPolicy(Direction::Horizontal, rt::ui::ScrollPolicy::Off);
    else
        mScrollBars.addBar(*this, *mScrollContainer, Direction::Horizontal, mScrollBars.mScrollBarWidth,
                           HORIZONTAL_THUMB);

    if (const rt::ui::ScrollBar* bar = mScrollContainer->scrollBar(Direction::Horizontal))
        bar->thumb()->setHeight(HORIZONTAL_THUMB.height); // also when it has a texture of its own

    mScrollContainer->setPadding(mPadding);
    mScrollContainer->validate();
    updatePos();
}

void MenuScrollGroup2D::listen() {
    mScrollContainer->addEventListener(rt::Event::RESIZE, this, &MenuScrollGroup2D::onResize);
}

void MenuScrollGroup2D::add() {
    MenuGroup2D::add();
    // remove() drops the listeners, so a group that is added again has to register anew.
    if (mScrollContainer)
        listen();
}

void MenuScrollGroup2D::remove() {
    if (mScrollContainer)
        mScrollContainer->removeEventListeners(this);
    MenuGroup2D::remove();
}

void MenuScrollGroup2D::validate() {
    MenuGroup2D::validate();
    if (mScrollContainer)
        mScrollContainer->validate();
}

void MenuScrollGroup2D::updatePos() {
    MenuGroup2D::updatePos();
    // Placing the children has put them back where the file has them, so the layout has to run again.
    if (mScrollContainer)
        mScrollContainer->invalidate();
}

void MenuScrollGroup2D::onResize() {
    if (!mScrollContainer)
        return;
    const rt::Point size = ownSize();
    const rt::Point half = ownHalf();
    const std::pair<std::string_view, rt::Point> pivots[] = {
        {"c", {half.x, 0}}, {"l", {0, 0}}, {"r", {size.x, 0}}, {"t", half}, {"b", {half.x, size.y}}};
    // An anchor that is not in the table leaves the pivot alone.
    for (const auto& [anchor, pivot] : pivots)
        if (mAnchor == anchor)
            mScrollContainer->setPivot(pivot);
    updatePos();
}

void MenuScrollGroup2D::addChildAt(std::shared_ptr<rt::DisplayObject> child, std::size_t index) {
    if (mScrollContainer)
        mScrollContainer->addItemAt(std::move(child), index);
    else
        MenuGroup2D::addChildAt(std::move(child), index);
}

void MenuScrollGroup2D::setContainerWidth(double width) {
    mWidth = rt::truncateToInt(width);
    // A width of -1 is stored but not passed on, while 240.7 reaches the container as 240.
    if (mScrollContainer && mWidth != -1)
        mScrollContainer->setWidth(mWidth);
    updatePos();
}

void MenuScrollGroup2D::setContainerHeight(double height) {
    mHeight = rt::truncateToInt(height);
    if (mScrollContainer && mHeight != -1)
        mScrollContainer->setHeight(mHeight);
    updatePos();
}

} // namespace engine
