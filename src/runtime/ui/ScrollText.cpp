/*
 * Keeps the text as styled runs and hands them on in layoutContent(), at the width the view then
 * has.
 */
#include "runtime/ui/ScrollText.hpp"

#include "runtime/ui/Html.hpp"

namespace rt::ui {

ScrollText::ScrollText() : mView(content().makeChild<SystemText>()) {
    setScrollPolicy(Direction::Horizontal, ScrollPolicy::Off);
    setScrollBar(Direction::Vertical, std::make_shared<ScrollBar>(
                                          Direction::Vertical, plainSkin({10, 10}, PLAIN_LIGHT, 4), Padding::all(4)));
}

void ScrollText::setText(std::string text, const Style& style) {
    mStyle = style;
    mRuns = style.isHtml ? parseHtml(text, style.color) : std::vector<TextRun>{{std::move(text), style.color}};
    invalidate();
}

Point ScrollText::layoutContent() {
    // This runs at every draw, scrolling included; SystemText returns early while the runs and the
    // format are unchanged, so moving the content costs no new layout.
    mView->setText(mRuns, {.size = mStyle.size, .align = mStyle.align, .wordWrap = true, .width = viewSize().x});
    return mView->extent();
}

} // namespace rt::ui
