/*
 * Keeps a text and its look, and shows them as one label or as a label over a shadow copy. Style
 * and attributes fill the look, create() builds the labels through makeLabel(), and add() and
 * remove() attach and detach the main one. When the label's size changes, onResize() realigns the
 * pivots and has the surrounding scroll groups lay out again.
 */
#include "engine/Menu2D/MenuText2D.hpp"

#include "engine/GameDictionary.hpp"
#include "engine/Menu2D/Attributes.hpp"
#include "engine/Menu2D/MenuArt.hpp"
#include "engine/Menu2D/MenuScrollGroup2D.hpp"
#include "engine/Menu2D/MenuStyle2D.hpp"

namespace engine {

void MenuText2D::processXML(const pugi::xml_node& xml) {
    // The style's look replaces the whole field, so it has to be copied before the element's own
    // attributes are read over it.
    if (const MenuStyle2D* style = inheritStyle(xml))
        mLook = style->mText;
    MenuControl2D::processXML(xml);
    const Attributes attributes(xml);
    mLook.read(attributes);
    attributes.read("embed", mEmbedFont);
    attributes.read("html", mIsHTML);
    setText(GameDictionary::instance().getString(attributes.text("text")));
}

void MenuText2D::setText(std::string_view value) {
    mText = withLineBreaks(value);
    // Before create() both labels are null; the text then waits in mText until makeLabel() uses
    // it.
    for (const auto& label : {mLabel, mDropLabel})
        if (label)
            label->setText(mText);
    validate();
}

void MenuText2D::setColor(rt::Color color) {
    mColor = color;
    if (mLabel) {
        rt::ui::LabelStyle style = mLabel->style();
        style.color = color;
        mLabel->setStyle(std::move(style));
        validate();
    }
}

void MenuText2D::create() {
    MenuControl2D::create();
    rt::ui::LabelStyle style = MenuArt(*this).labelStyle(mEmbedFont ? "" : mLook.mFontName, mLook.mSize);
    style.wordWrap = mLook.mWordWrap;
    style.align = alignmentForAnchor(mAnchor);
    mLabel = makeLabel(style);

    if (mLook.mDropShadow && !mIsHTML) {
        style.color = mLook.mDropColor;
        mDropLabel = makeLabel(style);
        mDropLabel->setName("shadow");
        mDropLabel->setPosition(mLook.mDropDist, mLook.mDropDist);
        mDropLabel->validate();
        // Added before add() puts in the main label, so the shadow lies behind it.
        addChild(mDropLabel);
    }
    adopt(mLabel);
}

std::shared_ptr<rt::ui::Label> MenuText2D::makeLabel(const rt::ui::LabelStyle& style) const {
    auto label = std::make_shared<rt::ui::Label>();
    label->setStyle(style);
    label->setText(mText);
    label->setTouchable(false);
    if (mLook.mTextWidth > 0)
        label->setWidth(mLook.mTextWidth);
    if (mLook.mMaxHeight > 0)
        label->setMaxSize({rt::ui::Control::UNLIMITED, static_cast<double>(mLook.mMaxHeight)});
    return label;
}

void MenuText2D::add() {
    MenuControl2D::add();
    if (!mLabel)
        return;
    addChild(mLabel);
    validate();
    onResize(); // the text may have changed while nobody listened
}

void MenuText2D::remove() {
    removeChild(mLabel.get());
    MenuControl2D::remove();
}

void MenuText2D::validate() {
    if (mDropLabel)
        mDropLabel->validate();
    MenuControl2D::validate();
}

void MenuText2D::onResize() {
    if (!mLabel)
        return;
    const rt::Point half = halved(mLabel->width(), mLabel->height());
    // For a label 200 wide and 40 high, the pivot is (100, 20) with anchor "c", (200, 20) with "r"
    // and (0, 20) with any other.
    mLabel->setPivot(mAnchor == "c" ? half.x : mAnchor == "r" ? mLabel->width() : 0, half.y);
    // The pivots have to match, or the shadow would not keep its set distance from the text.
    if (mDropLabel)
        mDropLabel->setPivot(mLabel->pivot());
    updatePos();

    // The walk does not stop at the first scroll group, because groups can be nested and a new
    // text size may matter to the outer ones too. It ends at the first owner that is no
    // MenuAsset2D.
    for (auto* owner = dynamic_cast<MenuAsset2D*>(mParent.get()); owner;
         owner = dynamic_cast<MenuAsset2D*>(owner->mParent.get()))
        if (const auto* group = dynamic_cast<MenuScrollGroup2D*>(owner); group && group->mScrollContainer)
            group->mScrollContainer->invalidate();
}

} // namespace engine
