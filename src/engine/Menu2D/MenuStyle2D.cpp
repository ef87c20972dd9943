/*
 * Reads a style's scales, text look and button look into fields that elements can copy, after
 * having the screen include another file if the style names one.
 */
#include "engine/Menu2D/MenuStyle2D.hpp"

#include "engine/Menu2D/Attributes.hpp"
#include "engine/Menu2D/MenuBase2D.hpp"

namespace engine {

void MenuStyle2D::processXML(const pugi::xml_node& xml) {
    MenuAsset2D::processXML(xml);
    const Attributes attributes(xml);
    if (MenuBase2D* screen = parentMenu(); screen && attributes.has("file"))
        screen->includeFile(std::string(attributes.text("file")));

    // Unlike an element's, a style's scale may be 0.
    attributes.read("scalex", mScaleX);
    attributes.read("scaley", mScaleY);
    // Read after the separate scales, so it wins: scalex 2 with scale 0.5 gives 0.5 both ways.
    attributes.read("scale", mScaleX);
    attributes.read("scale", mScaleY);

    mText.read(attributes);
    mButton.read(attributes);
    attributes.readAssetName("asset", mButton.mAsset);
}

} // namespace engine
