#include "runtime/ui/List.hpp"

#include <algorithm>

namespace rt::ui {

namespace {

/// Even a row without a size takes some room, or any number of them would be in view.
constexpr double SHORTEST_ROW = 1;

} // namespace

List::List() {
    setLayout({});
}

void List::setLayout(const LinearLayout& layout) {
    mFactoryChanged |= layout.direction != mLayout.direction; // the renderers are stretched the other way
    mLayout = layout;
    setScrollPolicy(layout.direction, ScrollPolicy::On);
    setScrollPolicy(crossing(layout.direction), ScrollPolicy::Off);
    restart();
}

void List::setHasVariableItemDimensions(bool variable) {
    if (change(mLayout.hasVariableItemDimensions, variable))
        restart();
}

void List::setItemRendererFactory(RendererFactory factory) {
    mFactory = std::move(factory);
    mFactoryChanged = true;
    restart();
}

void List::setDataProvider(ListItems items) {
    mItems = std::move(items);
    setHorizontalScrollPosition(0);
    setVerticalScrollPosition(0);
    restart();
    setSelectedIndex(-1);
}

void List::setTypicalItem(ListItemPtr item) {
    mTypicalItem = std::move(item);
    restart();
}

void List::setSelectedIndex(int index) {
    if (change(mSelectedIndex, index >= 0 && index < std::ssize(mItems) ? index : -1))
        dispatchEventWith(Event::CHANGE);
}

// The renderers are left alone until the next validation: this may be running in one of their own handlers.
void List::restart() {
    mRowsChanged = true;
    invalidate();
}

Point List::layoutContent() {
    if (std::exchange(mRowsChanged, false))
        startAfresh();
    if (mItems.empty() || !mFactory)
        return {};

    const double viewStart = axis(mLayout.direction).position() - along(mLayout.direction, padding().corner());
    const double viewEnd = viewStart + along(mLayout.direction, size());
    std::size_t row = mTrack.rowAt(viewStart);

    // Those that cannot be in view any more are freed first, for the rows that have come into view.
    std::vector<RendererPtr> shown = std::exchange(mActive, {});
    const auto first = static_cast<int>(row);
    const auto last = first + std::ssize(shown);
    std::erase_if(shown, [&](const RendererPtr& renderer) {
        const bool isGone = renderer->index() < first || renderer->index() > last;
        if (isGone)
            retire(renderer);
        return isGone;
    });

    for (; row < mItems.size() && mTrack.startOf(row) < viewEnd; ++row) {
        RendererPtr renderer = rendererFor(row, shown);
        if (!renderer)
            break;
        place(*renderer, row);
        mActive.push_back(std::move(renderer));
    }
    for (const RendererPtr& renderer : shown)
        retire(renderer);
    return extent();
}

Point List::extent() const {
    return oriented(mLayout.direction, mTrack.total() - mLayout.gap, mTypicalBreadth);
}

void List::startAfresh() {
    for (const RendererPtr& renderer : std::exchange(mActive, {}))
        retire(renderer);
    const bool dropAll = std::exchange(mFactoryChanged, false);
    for (const RendererPtr& renderer : mSpare) {
        renderer->setData(nullptr);
        if (dropAll)
            renderer->setOwner(nullptr);
    }
    if (dropAll)
        mSpare.clear();

    Point typical;
    if (const RendererPtr renderer = mItems.empty() ? nullptr : spareRenderer()) {
        renderer->setIndex(0);
        renderer->setData(mTypicalItem ? mTypicalItem : mItems.front());
        renderer->validate();
        typical = renderer->measuredSize();
        mSpare.push_back(renderer);
    }
    mTrack.reset(mItems.size(), pitchOf(typical));
    mTypicalBreadth = along(crossing(mLayout.direction), typical);
    setSizeInternal(extent() + padding().total());
}

double List::pitchOf(Point rowSize) const {
    return std::max(SHORTEST_ROW, along(mLayout.direction, rowSize) + mLayout.gap);
}

List::RendererPtr List::rendererFor(std::size_t row, std::vector<RendererPtr>& shown) {
    const auto found = std::ranges::find(shown, static_cast<int>(row), &ListItemRenderer::index);
    if (found != shown.end()) {
        RendererPtr renderer = std::move(*found);
        shown.erase(found);
        return renderer;
    }
    RendererPtr renderer = spareRenderer();
    if (renderer)
        content().addChildAt(renderer, mActive.size());
    return renderer;
}

List::RendererPtr List::spareRenderer() {
    if (!mSpare.empty()) {
        RendererPtr renderer = std::move(mSpare.back());
        mSpare.pop_back();
        return renderer;
    }
    RendererPtr renderer = mFactory ? mFactory() : nullptr;
    if (renderer) {
        renderer->setOwner(this);
        renderer->addEventListener(Event::RESIZE, this, &List::invalidate);
    }
    return renderer;
}

void List::place(ListItemRenderer& renderer, std::size_t row) {
    renderer.setIndex(static_cast<int>(row));
    renderer.setData(mItems[row]);
    renderer.setSelected(renderer.index() == mSelectedIndex);
    if (mLayout.direction == Direction::Horizontal)
        renderer.setHeight(viewSize().y);
    else
        renderer.setWidth(viewSize().x);
    renderer.validate();

    if (mLayout.hasVariableItemDimensions)
        mTrack.setLength(row, pitchOf(renderer.size()));
    renderer.setPosition(oriented(mLayout.direction, mTrack.startOf(row), 0));
}

void List::retire(const RendererPtr& renderer) {
    mSpare.push_back(renderer);
    renderer->removeFromParent();
}

} // namespace rt::ui
