// A scroller for any display objects, in a row, in a column or wherever they have been put.
#pragma once

#include "runtime/ui/Scroller.hpp"

namespace rt::ui {

class ScrollContainer : public Scroller {
public:
    void addItemAt(std::shared_ptr<DisplayObject> item, std::size_t index);
    [[nodiscard]] const Children& items() const { return content().children(); }

    /// Without a layout the items keep their own positions.
    void setLayout(std::optional<LinearLayout> layout);

protected:
    Point layoutContent() override;

private:
    std::optional<LinearLayout> mLayout;
};

} // namespace rt::ui
