/*
 * Lays a button over the whole row and a translucent highlight over the button. commitData() sets
 * the text on both the button and mRuler, autoSizeIfNeeded() derives the row's size from the
 * ruler, and layoutChildren() then stretches the button and highlight to the final size. A tap
 * reaches the list through choose().
 */
#include "runtime/ui/DefaultListItemRenderer.hpp"

#include "runtime/ui/List.hpp"

namespace rt::ui {

namespace {
constexpr double HIGHLIGHT_ALPHA = 0.2;
constexpr double HIGHLIGHT_INSET = 6;
} // namespace

DefaultListItemRenderer::DefaultListItemRenderer(Skin skin, LabelStyle style, const Padding& padding, double gap)
    : mSkinSize(sizeOf(skin)), mButton(makeChild<Button>()), mHighlight(makeChild<Quad>(0, 0)) {
    const Placement placement = style.align == Align::Left ? Placement::Start : Placement::Middle;
    // Copies the style, so this comes before the move into the button.
    mRuler.setStyle(style);
    mButton->setDefaultSkin(std::move(skin));
    mButton->setLabelStyle(std::move(style));
    mButton->setPadding(padding);
    mButton->setContentLayout({.gap = gap, .horizontalAlign = placement});
    mButton->addEventListener(Event::TRIGGERED, this, &DefaultListItemRenderer::choose);
    mHighlight->setAlpha(HIGHLIGHT_ALPHA);
    // Lets taps through to the button underneath.
    mHighlight->setTouchable(false);
}

void DefaultListItemRenderer::commitData() {
    mButton->setLabel(data() ? data()->label : "");
    mRuler.setText(mButton->label());
    mRuler.validate();
}

void DefaultListItemRenderer::autoSizeIfNeeded() {
    // The button's own label may already be shrunk to the old size; the ruler has no limit and
    // gives the full one.
    setSizeInternal(larger(mSkinSize, mRuler.size() + mButton->padding().total()));
}

void DefaultListItemRenderer::layoutChildren() {
    mButton->setSize(size().x, size().y);
    mButton->validate();
    mHighlight->setPosition(HIGHLIGHT_INSET, HIGHLIGHT_INSET);
    mHighlight->resize(size().x - 2 * HIGHLIGHT_INSET, size().y - 2 * HIGHLIGHT_INSET);
    mHighlight->setVisible(isSelected());
}

void DefaultListItemRenderer::choose() {
    if (List* list = owner()) {
        // A listener may drop the list while it is still needed here.
        const auto kept = list->keepAlive();
        list->setSelectedIndex(index());
        list->dispatchEventWith(Event::TRIGGERED);
    }
}

} // namespace rt::ui
