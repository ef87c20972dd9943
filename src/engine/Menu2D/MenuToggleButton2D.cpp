/*
 * Extends the button with a second, selected look and a lasting state. create() prepares the skins
 * on a toggle button and then passes it to build(); listen() adds the change event to what the
 * plain button listens for.
 */
#include "engine/Menu2D/MenuToggleButton2D.hpp"

#include "engine/Menu2D/Attributes.hpp"

namespace engine {

void MenuToggleButton2D::processXML(const pugi::xml_node& xml) {
    readAttributes(xml);
    Attributes(xml).read("asseton", mAssetOn);
}

void MenuToggleButton2D::create() {
    mToggleButton = std::make_shared<rt::ui::ToggleButton>();
    if (mLook.mAsset.empty()) {
        // Not as its default skin: without an asset the element has no size of its own.
        mToggleButton->setUpSkin(rt::ui::plainSkin({}, rt::ui::PLAIN_ACCENT));
        mToggleButton->setPadding(rt::ui::Padding::all(18));
    }
    rt::ui::Skin selected = makeSkin(mAssetOn);
    // The plain selected skin steps in when the button has no asset at all, or when "asseton"
    // names a picture that yields no skin. A button with an asset but no "asseton" is not given
    // this fallback.
    if (!selected && (mLook.mAsset.empty() || !mAssetOn.empty()))
        selected = rt::ui::plainSkin({}, rt::ui::PLAIN_SELECTED);
    mToggleButton->setSelectedSkin(std::move(selected));
    build(mToggleButton);
}

void MenuToggleButton2D::setSelected(bool selected) {
    if (mToggleButton)
        mToggleButton->setSelected(selected);
}

void MenuToggleButton2D::listen() {
    MenuButton2D::listen();
    mToggleButton->addEventListener(rt::Event::CHANGE, this, &MenuToggleButton2D::triggeredHandler);
}

} // namespace engine
