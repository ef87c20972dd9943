// A row that shows its item's label on a button. A tap selects the row, and the list then dispatches Event::TRIGGERED.
#pragma once

#include "runtime/ui/Button.hpp"
#include "runtime/ui/ListItemRenderer.hpp"

namespace rt::ui {

class DefaultListItemRenderer : public ListItemRenderer {
public:
    /// The row is as large as its skin, or as its label and padding where those need more. The skin may be null.
    DefaultListItemRenderer(Skin skin, LabelStyle style, const Padding& padding, double gap = 0);

protected:
    void commitData() override;
    void autoSizeIfNeeded() override;
    void layoutChildren() override;

private:
    void choose();

    Point mSkinSize;
    std::shared_ptr<Button> mButton;
    std::shared_ptr<Quad> mHighlight;
    Label mRuler; // measures the label before the button has fitted it
};

} // namespace rt::ui
