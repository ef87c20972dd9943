// Draws one row of a list at a time; the list hands it another whenever it likes. A subclass fills itself in
// commitData(), reports its size in autoSizeIfNeeded(), and places its children in layoutChildren().
#pragma once

#include "runtime/ui/Control.hpp"
#include "runtime/ui/ListItem.hpp"

namespace rt::ui {

class List;

class ListItemRenderer : public Control {
public:
    [[nodiscard]] int index() const { return mIndex; }
    void setIndex(int index) { mDataInvalid |= change(mIndex, index); }

    [[nodiscard]] List* owner() const;
    /// Null when the list has no more use for the renderer.
    virtual void setOwner(List* owner);

    [[nodiscard]] const ListItemPtr& data() const { return mData; }
    /// Null without an item, or with one of another class.
    template <class T>
    [[nodiscard]] const T* dataAs() const {
        return dynamic_cast<const T*>(mData.get());
    }
    void setData(ListItemPtr data) { mDataInvalid |= change(mData, std::move(data)); }

    [[nodiscard]] bool isSelected() const { return mSelected; }
    /// Dispatches Event::CHANGE when the value is new.
    void setSelected(bool selected);

protected:
    void draw() override;
    /// Called when the index, the owner or the data have changed. There may be no data.
    virtual void commitData() = 0;
    /// Calls setSizeInternal(). Across the list, the row is stretched to the list's size whatever it asks for.
    virtual void autoSizeIfNeeded() = 0;
    virtual void layoutChildren() = 0;

    /// Where the centre of content of that size belongs: half its own length along the list, and half the list's
    /// size across it.
    [[nodiscard]] Point centreFor(Point contentSize) const;

private:
    int mIndex = -1;
    Weak<Control> mOwner;
    ListItemPtr mData;
    bool mSelected = false;
    bool mDataInvalid = true;
};

} // namespace rt::ui
