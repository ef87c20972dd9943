// A scrolling row or column of items. Only the rows in view have a renderer, and only those are on the display list;
// renderers are reused as rows come and go. It dispatches Event::CHANGE when another row is selected.
#pragma once

#include "runtime/ui/ListItemRenderer.hpp"
#include "runtime/ui/RowTrack.hpp"
#include "runtime/ui/Scroller.hpp"

#include <functional>

namespace rt::ui {

class List : public Scroller {
public:
    using RendererPtr = std::shared_ptr<ListItemRenderer>;
    using RendererFactory = std::function<RendererPtr()>;

    List();

    [[nodiscard]] const LinearLayout& layout() const { return mLayout; }
    void setLayout(const LinearLayout& layout);
    void setHasVariableItemDimensions(bool variable);

    /// Drops the renderers made so far.
    void setItemRendererFactory(RendererFactory factory);

    [[nodiscard]] const ListItems& dataProvider() const { return mItems; }
    /// Replaces the rows, clears the selection and goes back to the start.
    void setDataProvider(ListItems items);
    /// Stands in for the rows that have not been measured. Without one, the first row does.
    void setTypicalItem(ListItemPtr item);

    /// -1 for none.
    [[nodiscard]] int selectedIndex() const { return mSelectedIndex; }
    void setSelectedIndex(int index);

    /// The renderers of the rows in view, in order, as of the last validation.
    [[nodiscard]] const std::vector<RendererPtr>& renderers() const { return mActive; }

protected:
    Point layoutContent() override;

private:
    void restart();
    void startAfresh();
    [[nodiscard]] Point extent() const;
    /// The distance from the start of a row of that size to the start of the next.
    [[nodiscard]] double pitchOf(Point rowSize) const;
    [[nodiscard]] RendererPtr rendererFor(std::size_t row, std::vector<RendererPtr>& shown);
    [[nodiscard]] RendererPtr spareRenderer();
    void place(ListItemRenderer& renderer, std::size_t row);
    void retire(const RendererPtr& renderer);

    LinearLayout mLayout;
    RendererFactory mFactory;
    ListItems mItems;
    ListItemPtr mTypicalItem;
    RowTrack mTrack;
    double mTypicalBreadth = 0;
    std::vector<RendererPtr> mActive;
    std::vector<RendererPtr> mSpare;
    int mSelectedIndex = -1;
    bool mRowsChanged = true;
    bool mFactoryChanged = false;
};

} // namespace rt::ui
