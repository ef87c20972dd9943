/*
 * Builds a text entry with a prompt, size limits and a background, and sends an action string from
 * it. processXML() fills the fields, create() turns them into a control, and the base class
 * attaches it while the element is shown, calling listen() each time. The text and prompt live in
 * the control itself, so their accessors depend on create() having run.
 */
#include "engine/Menu2D/MenuTextInput2D.hpp"

#include "engine/Menu2D/Attributes.hpp"
#include "engine/Menu2D/MenuArt.hpp"
#include "runtime/display/Image.hpp"
#include "runtime/display/Stage.hpp"

namespace engine {

void MenuTextInput2D::processXML(const pugi::xml_node& xml) {
    MenuShownControl2D::processXML(xml);
    const Attributes attributes(xml);
    attributes.read("asset", mAsset);
    attributes.readColor("backcolor", mBackColor);
    attributes.read("text", mDefaultText);
    attributes.read("prompt", mPromptText);
    attributes.readColor("promptcolor", mPromptColor);
    attributes.read("textanchor", mTextAnchor);
    attributes.read("size", mSize);
    attributes.read("maxchars", mMaxChars);
    attributes.read("keyboard", mKeyboard);
    attributes.read("editortype", mEditorType);
    attributes.readSize(mWidth, mHeight);
    mSlices.read(attributes);
    attributes.readPadding(mPadding);
    attributes.read("action", mAction);
}

void MenuTextInput2D::create() {
    MenuShownControl2D::create();
    mTextInput = std::make_shared<FixedTextInput>();
    mTextInput->setMinSize({static_cast<double>(mWidth), static_cast<double>(mHeight)});
    // The larger of the two limits counts: on a stage 1000 wide, a field of 100 may grow to 900,
    // while a field of 950 keeps 950. Without a stage no maximum is set here.
    if (const rt::Stage* root = rt::Stage::current())
        mTextInput->setMaxSize(
            {std::max<double>(mWidth, STAGE_SHARE * root->stageWidth()), rt::ui::Control::UNLIMITED});
    // This has to follow the size limits above, because a sliced background replaces the maximum
    // with its own size.
    makeBackground();
    mTextInput->setPadding(mPadding);
    mTextInput->setMaxChars(mMaxChars);
    mTextInput->setPrompt(mPromptText);
    mTextInput->setText(mDefaultText);
    mTextInput->setStyle({static_cast<double>(mSize), mColor, mPromptColor, alignmentNamed(mTextAnchor)});
    // Any editor type other than "textfield" gives an entry of several lines.
    mTextInput->setMultiline(mEditorType != "textfield");
    mTextInput->setSoftKeyboardType(mKeyboard);
    adopt(mTextInput);
}

void MenuTextInput2D::makeBackground() {
    const rt::TexturePtr texture = MenuArt(*this).texture(mAsset);
    // Without slices the background becomes the control's own skin: the picture if there is a
    // texture, else a plain quad in the background colour.
    if (!texture || !mSlices.isSliced()) {
        mTextInput->setBackgroundSkin(texture ? std::make_shared<rt::Image>(texture)
                                              : std::make_shared<rt::Quad>(mWidth, mHeight, mBackColor));
        return;
    }
    const rt::ui::Skin picture =
        mSlices.make(texture, {static_cast<double>(mWidth), static_cast<double>(mHeight)}, mColor);
    // The sliced picture is a child of the element, not of the control. It lies at the bottom and
    // ignores touches, so that it does not take them from the entry.
    picture->setTouchable(false);
    addChildAt(picture, 0);
    // This background does not grow with the entry, so the text scrolls within it.
    mTextInput->setMaxSize(rt::ui::sizeOf(picture));
}

void MenuTextInput2D::listen() {
    MenuShownControl2D::listen();
    // Both events are registered under this object, which lets connect(false) in the base class
    // remove them with one call.
    for (const auto notice : {rt::ui::TextInput::ENTER, rt::Event::FOCUS_OUT})
        mTextInput->addEventListener(notice, this, [this](rt::Event& event) { sendAction(mAction, event); });
}

void MenuTextInput2D::setFocus() {
    if (mTextInput)
        mTextInput->setFocus();
}

void MenuTextInput2D::clearFocus() {
    if (mTextInput)
        mTextInput->clearFocus();
}

std::string MenuTextInput2D::text() const {
    return mTextInput ? mTextInput->text() : "";
}

void MenuTextInput2D::setText(std::string_view value) {
    if (mTextInput)
        mTextInput->setText(withLineBreaks(value));
    validate();
}

std::string MenuTextInput2D::prompt() const {
    return mTextInput ? mTextInput->prompt() : "";
}

void MenuTextInput2D::setPrompt(std::string prompt) {
    if (mTextInput)
        mTextInput->setPrompt(std::move(prompt));
}

} // namespace engine
