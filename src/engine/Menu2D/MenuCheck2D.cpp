/*
 * Builds a check box from its node and sends one of two action strings when its state changes. As
 * with the button, the attributes are read into fields first and build() then makes the control
 * from them.
 */
#include "engine/Menu2D/MenuCheck2D.hpp"

#include "engine/Menu2D/Attributes.hpp"
#include "engine/Menu2D/MenuArt.hpp"

namespace engine {

void MenuCheck2D::processXML(const pugi::xml_node& xml) {
    readAttributes(xml, "assetoff", "asseton");
}

// The names of the two picture attributes are parameters, so a subclass can read the same fields
// under other names.
void MenuCheck2D::readAttributes(const pugi::xml_node& xml, const char* imageOff, const char* imageOn) {
    MenuControl2D::processXML(xml);
    const Attributes attributes(xml);
    attributes.read(imageOff, mImageOff);
    attributes.read(imageOn, mImageOn);
    attributes.read("text", mText);
    attributes.readFont(mFontName, mSize);
    attributes.read("position", mIconPosition);
    attributes.read("gap", mGap);
    attributes.read("actionon", mActionOn);
    attributes.read("actionoff", mActionOff);
}

void MenuCheck2D::create() {
    build(std::make_shared<rt::ui::Check>());
}

void MenuCheck2D::build(std::shared_ptr<rt::ui::Check> check) {
    MenuControl2D::create();
    const MenuArt art(*this);
    mCheck = std::move(check);
    // A picture that is not found leaves the control's own icon in place, for each state
    // separately.
    if (rt::ui::Skin icon = art.picture(mImageOff))
        mCheck->setDefaultIcon(std::move(icon));
    if (rt::ui::Skin icon = art.picture(mImageOn))
        mCheck->setSelectedIcon(std::move(icon));
    mCheck->setLabelStyle(art.labelStyle(mFontName, mSize));
    mCheck->setLabel(mText);
    // An unknown position puts the icon on the left.
    mCheck->setContentLayout({sideNamed(mIconPosition).value_or(rt::ui::Side::Left), static_cast<double>(mGap)});
    adopt(mCheck);
}

void MenuCheck2D::setSelected(bool selected) {
    // Before create() the call is dropped and not remembered, so select only after the element has
    // been created.
    if (mCheck)
        mCheck->setSelected(selected);
}

void MenuCheck2D::listen() {
    MenuControl2D::listen();
    mCheck->addEventListener(rt::Event::CHANGE, this,
                             [this](rt::Event& event) { sendAction(selected() ? mActionOn : mActionOff, event); });
}

} // namespace engine
