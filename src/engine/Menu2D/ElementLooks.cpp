/*
 * Copies attributes into the fields of a text's or a button's look. Absent attributes change
 * nothing, so read can be called on the same look several times, and a later call overrides only
 * what it names.
 */
#include "engine/Menu2D/ElementLooks.hpp"

#include "engine/Menu2D/Attributes.hpp"

namespace engine {

void TextLook::read(const Attributes& attributes) {
    // An int field loses its fraction: "120.9" gives 120.
    attributes.read("width", mTextWidth);
    attributes.read("maxheight", mMaxHeight);
    attributes.readFont(mFontName, mSize);
    attributes.readTrueOrOne("wordwrap", mWordWrap);
    // Stricter than the word wrap above: drop="1" reads as false.
    attributes.read("drop", mDropShadow);
    attributes.readColor("dropcolor", mDropColor);
    attributes.read("dropdist", mDropDist);
}

void ButtonLook::read(const Attributes& attributes) {
    attributes.read("asset", mAsset);
    attributes.read("assetdown", mAssetDown);
    attributes.read("assethover", mAssetHover);
    attributes.read("soundhover", mSoundHover);
    attributes.read("sound", mSound);
    attributes.read("label", mLabel);
    // The label's offsets are doubles and keep their fractions.
    attributes.read("labelx", mLabelX);
    attributes.read("labely", mLabelY);
    attributes.read("action", mAction);
    attributes.read("hoveraction", mHoverAction);
    attributes.read("upaction", mUpAction);
}

} // namespace engine
