/*
 * Turns a button node into a rt::ui::Button and passes its touches on as action strings and
 * sounds. Attributes are gathered first, a named style's values before the node's own, and build()
 * then makes skins, icon and label from them. The default skin is central: it gives the button its
 * size, and it is the clip that play() and stop() drive. Until build() has run mButton is null,
 * and the public methods allow for that.
 */
#include "engine/Menu2D/MenuButton2D.hpp"

#include "engine/GameDictionary.hpp"
#include "engine/Managers/Sound_Manager.hpp"
#include "engine/Menu2D/Attributes.hpp"
#include "engine/Menu2D/MenuArt.hpp"
#include "engine/Menu2D/MenuBase2D.hpp"
#include "engine/Menu2D/MenuStyle2D.hpp"
#include "runtime/core/Text.hpp"

namespace engine {

namespace {

constexpr rt::Point PLAIN_SIZE{200, 64};

rt::ui::Placement placementNamed(std::string_view code, rt::ui::Side start, rt::ui::Side end) {
    // An unknown code, or a side of the other axis, matches neither end and gives Middle.
    const auto side = sideNamed(code);
    return side == start ? rt::ui::Placement::Start : side == end ? rt::ui::Placement::End : rt::ui::Placement::Middle;
}

} // namespace

void MenuButton2D::processXML(const pugi::xml_node& xml) {
    // The style's look, font and size go in first, so that any attribute of the node itself
    // overrides them.
    if (const MenuStyle2D* style = inheritStyle(xml)) {
        mLook = style->mButton;
        mSize = style->mText.mSize;
        mFontName = style->mText.mFontName;
    }
    readAttributes(xml);
}

void MenuButton2D::readAttributes(const pugi::xml_node& xml) {
    MenuControl2D::processXML(xml);
    const Attributes attributes(xml);
    mLook.read(attributes);
    attributes.readSize(mWidth, mHeight);
    mSlices.read(attributes);
    attributes.read("animate", mAnimate);
    attributes.read("fps", mFPS);
    attributes.readTrueOrOne("play", mPlay);
    attributes.read("icon", mIcon);
    attributes.read("iconanchor", mIconAnchor);
    attributes.read("icongap", mIconGap);
    attributes.read("iconhalign", mIconHAlign);
    attributes.read("iconvalign", mIconVAlign);
    attributes.readFont(mFontName, mSize);
}

void MenuButton2D::create() {
    build(std::make_shared<rt::ui::Button>());
}

void MenuButton2D::build(std::shared_ptr<rt::ui::Button> button) {
    // Attaches and scales the element before its control is made. The button comes in as a
    // parameter, so a subclass can supply its own kind and keep the rest of the setup.
    MenuControl2D::create();
    const MenuArt art(*this);
    mButton = std::move(button);
    mButton->setDefaultSkin(makeDefaultSkin());
    mButton->setDownSkin(makeSkin(mLook.mAssetDown));
    mButton->setHoverSkin(makeSkin(mLook.mAssetHover));
    mButton->setDefaultIcon(art.picture(mIcon));
    mButton->setContentLayout(contentLayout());
    mButton->setLabelStyle(art.buttonLabelStyle(mFontName, mSize));
    mButton->setLabel(label());
    adopt(mButton);
}

rt::ui::Skin MenuButton2D::makeSkin(const std::string& asset) const {
    // With animation on, the name is a prefix that gathers the frames, not the name of one
    // picture.
    return mAnimate != 0 ? MenuArt(*this).animation(asset, mFPS) : MenuArt(*this).picture(asset);
}

rt::ui::Skin MenuButton2D::makeDefaultSkin() const {
    // Without an asset name the button has no default skin and a size of 0, whereas a name that
    // yields no picture gets a plain box below, so the button can still be seen.
    if (mLook.mAsset.empty())
        return nullptr;
    // Animation takes precedence: an animated button ignores its slices and also its width and
    // height.
    const bool isSliced = mSlices.mIs9Slice && mAnimate == 0;
    rt::ui::Skin skin = isSliced ? MenuArt(*this).nineSlice(mLook.mAsset, mSlices.m9SliceRect) : makeSkin(mLook.mAsset);
    if (!skin)
        skin = rt::ui::plainSkin(PLAIN_SIZE, rt::ui::PLAIN_ACCENT);
    // Sizes of 0 or less keep the skin's own. The plain box is resized too: width 300 without a
    // height makes it 300 by 64.
    if (isSliced && mWidth > 0)
        skin->setWidth(mWidth);
    if (isSliced && mHeight > 0)
        skin->setHeight(mHeight);
    return skin;
}

rt::ui::Button::ContentLayout MenuButton2D::contentLayout() const {
    using enum rt::ui::Side;
    rt::ui::Button::ContentLayout layout{.labelOffset = {mLook.mLabelX, mLook.mLabelY}};
    // Gap and alignment matter only beside an icon. An unknown anchor puts the icon on the left,
    // and a negative gap counts as 0.
    if (!mIcon.empty()) {
        layout.iconPosition = sideNamed(mIconAnchor).value_or(Left);
        layout.gap = std::max(0, mIconGap);
        layout.horizontalAlign = placementNamed(mIconHAlign, Left, Right);
        layout.verticalAlign = placementNamed(mIconVAlign, Top, Bottom);
    }
    return layout;
}

std::string MenuButton2D::label() const {
    // The quote marker is replaced after the table lookup, so it works in translated texts as well
    // as in the file.
    return rt::replaceAll(withLineBreaks(GameDictionary::instance().getString(mLook.mLabel)), "&quote;", "\"");
}

void MenuButton2D::setLabel(std::string_view label) {
    // The raw text is stored, and label() looks it up when it is shown. Before create() nothing
    // else is needed, as build() sets the label from here.
    mLook.mLabel = label;
    if (mButton)
        mButton->setLabel(this->label());
    validate();
}

void MenuButton2D::add() {
    MenuControl2D::add();
    // remove() stops the clip, so each new showing has to start it again.
    if (mPlay)
        play();
}

void MenuButton2D::remove() {
    stop();
    // Without this, a button removed under the pointer would stay silent at the first hover after
    // its return.
    mIsHover = false;
    MenuControl2D::remove();
}

void MenuButton2D::play(bool loop) {
    if (mButton)
        playClip(mButton->defaultSkin(), loop);
}

void MenuButton2D::stop() {
    if (mButton)
        stopClip(mButton->defaultSkin());
}

rt::Point MenuButton2D::ownSize() const {
    // Measures the default skin alone, so a long label or an icon that sticks out does not move
    // the button off its centre.
    return mButton ? rt::ui::sizeOf(mButton->defaultSkin()) : rt::Point{};
}

void MenuButton2D::listen() {
    MenuControl2D::listen();
    // Needs mButton, so it must not run before build() has set it.
    mButton->addEventListener(rt::TouchEvent::TOUCH, this, &MenuButton2D::touchHandler);
    mButton->addEventListener(rt::Event::TRIGGERED, this, &MenuButton2D::triggeredHandler);
}

void MenuButton2D::triggeredHandler(rt::Event& event) {
    sendAction(mLook.mAction, event);
    if (!mLook.mSound.empty())
        Sound_Manager::getInstance().playSoundFx(mLook.mSound);
}

void MenuButton2D::touchHandler(rt::TouchEvent& event) {
    const bool isHover = event.phase() == rt::TouchPhase::Hover;
    if (MenuBase2D* screen = parentMenu()) {
        // Hovering and dragging send the hover action; every other phase sends the up action, not
        // just the end of a touch. The shared pointer keeps the screen alive while its handler
        // runs.
        if (isHover || event.phase() == rt::TouchPhase::Moved)
            rt::share(screen)->doHoverMenuAction(mLook.mHoverAction, &event);
        else
            rt::share(screen)->doUpMenuAction(mLook.mUpAction, &event);
    }
    // The sound plays only on the change from not hovering to hovering: three hover events in a
    // row give one sound, and any other phase in between allows the next.
    if (!std::exchange(mIsHover, isHover) && isHover && !mLook.mSoundHover.empty())
        Sound_Manager::getInstance().playSoundFx(mLook.mSoundHover);
}

} // namespace engine
