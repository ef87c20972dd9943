#include "engine/Menu2D/MenuList2D.hpp"

#include "engine/Menu2D/Attributes.hpp"
#include "engine/Menu2D/MenuArt.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/display/Image.hpp"
#include "runtime/ui/DefaultListItemRenderer.hpp"

namespace engine {

namespace {

constexpr GeneratedThumb VERTICAL_THUMB{"default_tolvern_scroll_vert", 5, 15};
constexpr GeneratedThumb HORIZONTAL_THUMB{"default_tolvern_scroll_horiz", 15, 5};

} // namespace

using rt::ui::Direction;

void MenuList2D::processXML(const pugi::xml_node& xml) {
    MenuControl2D::processXML(xml);
    const Attributes attributes(xml);
    attributes.readColor("backcolor", mBackColor);
    attributes.readColor("scrollbarcolor", mScrollBarColor);
    attributes.readFont(mFontName, mSize);
    attributes.readSize(mWidth, mHeight);
    attributes.read("button", mButton);
    mScrollBars.read(attributes);
    attributes.readPadding(mPadding);
    attributes.read("gap", mGap);
    attributes.read("horizontal", mHorizontal);
    attributes.read("showback", mShowBack);
}

void MenuList2D::create() {
    MenuControl2D::create();
    mList = std::make_shared<rt::ui::List>();
    if (mShowBack)
        mList->setBackgroundSkin(std::make_shared<rt::Quad>(mWidth, mHeight, mBackColor));
    mList->setLayout({mHorizontal ? Direction::Horizontal : Direction::Vertical});
    applySize();

    // Both bars share one pair of regions, which the first one settles: so the bar that will be seen comes first.
    const auto addBar = [&](Direction direction) {
        const bool isVertical = direction == Direction::Vertical;
        GeneratedThumb thumb = isVertical ? VERTICAL_THUMB : HORIZONTAL_THUMB;
        thumb.color = mScrollBarColor;
        mScrollBars.addBar(*this, *mList, direction, mScrollBars.mScrollBarHeight, thumb,
                           isVertical ? ScrollBarStyle::INSET : rt::ui::Padding{});
    };
    addBar(mList->layout().direction);
    addBar(crossing(mList->layout().direction));

    mList->setItemRendererFactory(defaultRenderer());
    adopt(mList);
}

rt::ui::List::RendererFactory MenuList2D::defaultRenderer() const {
    const MenuArt art(*this);
    return [texture = art.texture(mButton), style = art.labelStyle(mFontName, mSize), padding = mPadding, gap = mGap] {
        return std::make_shared<rt::ui::DefaultListItemRenderer>(
            texture ? std::make_shared<rt::Image>(texture) : nullptr, style, padding, gap);
    };
}

void MenuList2D::onResize() {
    if (!mList)
        return;
    const rt::Point size = ownSize();
    const rt::Point half = ownHalf();
    const std::pair<std::string_view, rt::Point> pivots[] = {
        {"c", half}, {"l", {0, 0}}, {"r", {size.x, 0}}, {"t", {half.x, 0}}, {"b", {half.x, size.y}}};
    for (const auto& [anchor, pivot] : pivots)
        if (mAnchor == anchor)
            mList->setPivot(pivot);
    updatePos();
}

void MenuList2D::applySize() {
    if (mList && mWidth != -1)
        mList->setWidth(mWidth);
    if (mList && mHeight != -1)
        mList->setHeight(mHeight);
}

void MenuList2D::setContainerWidth(double width) {
    mWidth = rt::truncateToInt(width);
    applySize();
    onResize();
}

void MenuList2D::setContainerHeight(double height) {
    mHeight = rt::truncateToInt(height);
    applySize();
    onResize();
}

void MenuList2D::setItemRender(rt::ui::List::RendererFactory func) {
    if (mList)
        mList->setItemRendererFactory(std::move(func));
}

void MenuList2D::addData(rt::ui::ListItems data) {
    if (mList)
        mList->setDataProvider(std::move(data));
}

rt::ui::ListItems MenuList2D::getData() const {
    return mList ? mList->dataProvider() : rt::ui::ListItems{};
}

} // namespace engine
