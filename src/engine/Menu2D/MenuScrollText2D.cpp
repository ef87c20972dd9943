/*
 * Shows a scrolling text on a filled background. processXML() collects the values, create() builds
 * the control from them at a fixed size, and showText() hands over text and style together, both
 * from create() and from each later setText().
 */
#include "engine/Menu2D/MenuScrollText2D.hpp"

#include "engine/Menu2D/Attributes.hpp"

namespace engine {

namespace {
constexpr GeneratedThumb THUMB{"default_tolvern_scroll", 5, 15};
}

void MenuScrollText2D::processXML(const pugi::xml_node& xml) {
    MenuControl2D::processXML(xml);
    const Attributes attributes(xml);
    // Before create() this just stores the text, so the size, anchor and HTML flag read below
    // still count when it is first shown.
    setText(attributes.text("text"));
    attributes.readColor("backcolor", mBackColor);
    attributes.read("htmltext", mHtmlText);
    attributes.read("size", mSize);
    attributes.read("textanchor", mTextAnchor);
    attributes.readSize(mWidth, mHeight);
    mScrollBars.read(attributes);
    attributes.readPadding(mPadding);
}

void MenuScrollText2D::create() {
    MenuControl2D::create();
    mScrollText = std::make_shared<rt::ui::ScrollText>();
    mScrollText->setSize(mWidth, mHeight);
    mScrollText->setBackgroundSkin(std::make_shared<rt::Quad>(mWidth, mHeight, mBackColor));
    mScrollText->setPadding(mPadding);
    mScrollBars.addBar(*this, *mScrollText, rt::ui::Direction::Vertical, mScrollBars.mScrollBarHeight, THUMB);
    showText();
    adopt(mScrollText);
}

void MenuScrollText2D::setText(std::string_view value) {
    mText = withLineBreaks(value);
    showText();
    validate();
}

void MenuScrollText2D::showText() {
    if (mScrollText)
        mScrollText->setText(mText, {static_cast<double>(mSize), mColor, alignmentForAnchor(mTextAnchor), mHtmlText});
}

} // namespace engine
