/*
 * Builds an on/off switch with a track, a thumb and two labels, and sends a different action
 * string for each state. processXML() collects the values, create() dresses the parts and hands
 * the switch over, and listen() ties its change event to the actions. onResize() keeps the pivot
 * at half the element's size.
 */
#include "engine/Menu2D/MenuToggleSwitch2D.hpp"

#include "engine/Menu2D/Attributes.hpp"
#include "engine/Menu2D/MenuArt.hpp"

namespace engine {

void MenuToggleSwitch2D::processXML(const pugi::xml_node& xml) {
    MenuControl2D::processXML(xml);
    const Attributes attributes(xml);
    attributes.read("backtexture", mBackTexture);
    // The type attribute picks how the track is cut, while the attributes "scale9" and "scale3"
    // below supply the measures. Any other type leaves both flags false and gives an uncut
    // picture.
    mScale9 = attributes.text("type") == "scale9";
    mScale3 = attributes.text("type") == "scale3";
    attributes.readGrid("scale9", m9SliceRect);
    attributes.readRegions("scale3", m3Slice);
    attributes.readSize(mWidth, mHeight);
    attributes.read("asseton", mTextureOn);
    attributes.read("assetoff", mTextureOff);
    attributes.read("texton", mTextOn);
    attributes.read("textoff", mTextOff);
    attributes.readFont(mFontName, mSize);
    attributes.readPadding(mPadding);
    attributes.read("actionon", mActionOn);
    attributes.read("actionoff", mActionOff);
}

void MenuToggleSwitch2D::create() {
    MenuControl2D::create();
    const MenuArt art(*this);
    mToggle = std::make_shared<rt::ui::ToggleSwitch>();
    // Just the left and right padding are passed on; top and bottom have no effect on the switch.
    mToggle->setPadding({.left = mPadding.left, .right = mPadding.right});
    dressTrack();
    // The "on" picture is the thumb's default skin and the "off" picture its up skin. Without the
    // first, the second is not used either.
    if (rt::ui::Skin thumb = art.picture(mTextureOn)) {
        mToggle->thumb().setDefaultSkin(std::move(thumb));
        mToggle->thumb().setUpSkin(art.picture(mTextureOff));
    }
    mToggle->setLabels(mTextOn, mTextOff, art.labelStyle(mFontName, mSize));
    adopt(mToggle);
    updatePos();
}

void MenuToggleSwitch2D::dressTrack() {
    const MenuArt art(*this);
    const rt::ui::Skin track = mScale9   ? art.nineSlice(mBackTexture, m9SliceRect)
                               : mScale3 ? art.threeSlice(mBackTexture, m3Slice)
                                         : art.picture(mBackTexture);
    if (!track)
        return;
    const rt::Point own = rt::ui::sizeOf(track);
    // Each side falls back to the picture's own size: a 120 by 40 picture with a width of 200 and
    // a height of 0 becomes 200 by 40.
    track->resize(mWidth > 0 ? mWidth : own.x, mHeight > 0 ? mHeight : own.y);
    mToggle->setTrackSkin(track);
}

void MenuToggleSwitch2D::onResize() {
    if (mToggle)
        mToggle->setPivot(ownHalf());
}

void MenuToggleSwitch2D::setSelected(bool selected) {
    if (mToggle)
        mToggle->setSelected(selected);
}

void MenuToggleSwitch2D::listen() {
    MenuControl2D::listen();
    // The state is asked for when the event arrives, not when the listener is registered, so the
    // action follows the switch's current position.
    mToggle->addEventListener(rt::Event::CHANGE, this,
                              [this](rt::Event& event) { sendAction(selected() ? mActionOn : mActionOff, event); });
}

} // namespace engine
