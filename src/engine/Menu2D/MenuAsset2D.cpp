/*
 * Gives an element its place on the display list and finds elements by name. processXML reads the
 * shared attributes into fields, create() attaches the element and applies its scale, and
 * updatePos() turns mPos, mAnchor and mRotate into the sprite's position and rotation, so a change
 * to those fields shows only after the next updatePos(). Screens and styles are found by climbing
 * mParent, so an element that has lost its owner finds neither.
 */
#include "engine/Menu2D/MenuAsset2D.hpp"

#include "engine/Menu2D/Anchor.hpp"
#include "engine/Menu2D/Attributes.hpp"
#include "engine/Menu2D/MenuBase2D.hpp"
#include "engine/Menu2D/MenuGroup2D.hpp"
#include "engine/Menu2D/MenuStyle2D.hpp"
#include "runtime/core/Text.hpp"

#include <numbers>

namespace engine {

void MenuAsset2D::attach() {
    if (mParent)
        mParent->addChild(rt::share(this));
}

void MenuAsset2D::add() {
    attach();
}

void MenuAsset2D::remove() {
    removeFromParent();
}

void MenuAsset2D::updatePos() {
    setPosition(getPos());
    setRotation(mRotate * std::numbers::pi / 180);
}

void MenuAsset2D::processXML(const pugi::xml_node& xml) {
    const Attributes attributes(xml);
    attributes.read("name", mName);
    setName(mName);
    attributes.read("x", mPos.x);
    attributes.read("y", mPos.y);
    // Taken after any style has filled mPos, so resetPos() also brings back a coordinate that came
    // from the style and not from the node itself.
    mOrigPos = mPos;
    if (attributes.has("anchor"))
        mAnchor = rt::toLower(attributes.text("anchor"));
    // Both spellings are accepted; "rotation" is read last and so wins when a node has both.
    attributes.read("rotate", mRotate);
    attributes.read("rotation", mRotate);
    if (attributes.has("alpha"))
        setAlpha(attributes.number("alpha"));
    if (attributes.has("visible"))
        setVisible(attributes.text("visible") != "false");
    // A scale of 0 counts as not given and keeps the default or the style's value. "scale" comes
    // last and overrides both sides: scalex="2" with scale="0.5" ends as 0.5 by 0.5.
    if (const double scale = attributes.number("scalex"); scale != 0)
        mScaleX = scale;
    if (const double scale = attributes.number("scaley"); scale != 0)
        mScaleY = scale;
    if (const double scale = attributes.number("scale"); scale != 0)
        mScaleX = mScaleY = scale;
    attributes.readColor("color", mColor);
}

rt::Point MenuAsset2D::getPos() const {
    constexpr rt::Point CENTRE{0.5, 0.5};
    // The shift runs from the anchor to the centre, because the content is centred on the
    // element's origin. For an anchor point of (0, 0), a 100 by 40 element with mPos (10, 10) is
    // put at (60, 30). An unknown anchor counts as the centre and shifts nothing.
    const rt::Point shift = CENTRE - anchorPoint(mAnchor).value_or(CENTRE);
    return shift == rt::Point{} ? mPos : mPos + rt::Point{shift.x * width(), shift.y * height()};
}

void MenuAsset2D::create() {
    mIsBuilt = true;
    attach();
    setScale(mScaleX, mScaleY);
}

void MenuAsset2D::createOnce() {
    if (mIsBuilt)
        attach();
    else
        create();
}

MenuBase2D* MenuAsset2D::parentMenu() const {
    // The climb starts at the owner, so a screen never returns itself, and an element of a nested
    // screen gets the nested one.
    if (auto* screen = dynamic_cast<MenuBase2D*>(mParent.get()))
        return screen;
    const auto* owner = dynamic_cast<const MenuAsset2D*>(mParent.get());
    return owner ? owner->parentMenu() : nullptr;
}

void MenuAsset2D::updateAssets(const Assets& assets) {
    // A group passes this on to its own elements.
    for (const auto& asset : assets)
        asset->updatePos();
}

MenuAsset2D* MenuAsset2D::findAssetElement(std::string_view name, const Assets& assets,
                                           const NamedAssets& namedAssets) {
    if (const auto named = namedAssets.find(name); named != namedAssets.end())
        return named->second.get();
    // The map lacks some elements, such as scrolltext, which processElement does not register, so
    // names are compared here too. Groups are searched in depth, in list order, and the first
    // match wins.
    for (const auto& asset : assets) {
        if (asset->mName == name)
            return asset.get();
        if (const auto* group = dynamic_cast<const MenuGroup2D*>(asset.get()))
            if (MenuAsset2D* found = group->findAsset(name))
                return found;
    }
    return nullptr;
}

const MenuStyle2D* MenuAsset2D::inheritStyle(const pugi::xml_node& xml) {
    const MenuBase2D* screen = parentMenu();
    if (!screen)
        return nullptr;
    // Only the screen's top-level names are searched, so a style must be read before the elements
    // that use it, and one inside a group is not found. A name that belongs to another kind of
    // element gives null.
    const auto named = screen->mNamedAssets.find(Attributes(xml).text("style"));
    const auto* style =
        named != screen->mNamedAssets.end() ? dynamic_cast<const MenuStyle2D*>(named->second.get()) : nullptr;
    if (style) {
        // These overwrite the element's fields, so callers must read the node's own attributes
        // afterwards.
        mScaleX = style->mScaleX;
        mScaleY = style->mScaleY;
        mAnchor = style->mAnchor;
        mColor = style->mColor;
        mRotate = style->mRotate;
        mPos = style->mPos;
        setVisible(style->visible());
        setAlpha(style->alpha());
    }
    return style;
}

rt::Point MenuAsset2D::halved(double width, double height) {
    // The fraction goes first and then the odd unit: a width of 25.9 becomes 25 and then 12.
    return {static_cast<double>(rt::truncateToInt(width) >> 1), static_cast<double>(rt::truncateToInt(height) >> 1)};
}

rt::Point MenuAsset2D::ownSize() const {
    const rt::Rect own = localBounds();
    return {own.width, own.height};
}

rt::Point MenuAsset2D::ownHalf() const {
    const rt::Point size = ownSize();
    return halved(size.x, size.y);
}

} // namespace engine
