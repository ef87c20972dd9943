/*
 * Wraps a slider that exists from construction on, so its range and value can be set before
 * create(). processXML() gathers the picture names and the action, create() puts the pictures on
 * the slider and hands it over, and listen() sends the action on each change event.
 */
#include "engine/Menu2D/MenuSlider2D.hpp"

#include "engine/Menu2D/Attributes.hpp"
#include "engine/Menu2D/MenuArt.hpp"
#include "engine/Menu2D/MenuStyle2D.hpp"

namespace engine {

MenuSlider2D::MenuSlider2D(rt::Sprite* parent) : MenuControl2D(parent), mSlider(std::make_shared<rt::ui::Slider>()) {
    mSlider->setStep(1);
    setMaximum(100);
    setValue(50);
}

void MenuSlider2D::processXML(const pugi::xml_node& xml) {
    // The style's picture comes first, so that an asset attribute of the element itself can
    // replace it.
    if (const MenuStyle2D* style = inheritStyle(xml)) {
        mAsset = style->mButton.mAsset;
        setAlpha(1); // the one common value that a slider does not take
    }
    MenuControl2D::processXML(xml);
    const Attributes attributes(xml);
    attributes.read("asset", mAsset);
    attributes.read("assetback", mAssetBack);
    attributes.read("action", mAction);
}

void MenuSlider2D::create() {
    MenuControl2D::create();
    const MenuArt art(*this);
    if (rt::ui::Skin thumb = art.picture(mAsset))
        mSlider->thumb().setDefaultSkin(std::move(thumb));
    if (rt::ui::Skin track = art.picture(mAssetBack))
        mSlider->setTrackSkin(std::move(track));
    // Without a named track picture the reported size stays 0; otherwise it is measured from the
    // skin the slider holds by now.
    if (!mAssetBack.empty())
        mTrackSize = rt::ui::sizeOf(mSlider->trackSkin());
    adopt(mSlider);
}

void MenuSlider2D::listen() {
    MenuControl2D::listen();
    mSlider->addEventListener(rt::Event::CHANGE, this, [this](rt::Event& event) { sendAction(mAction, event); });
}

} // namespace engine
