// <textinput>: a field that sends its action string when the player confirms it, and again when they leave it.
#pragma once

#include "engine/Menu2D/FixedTextInput.hpp"
#include "engine/Menu2D/MenuShownControl2D.hpp"
#include "engine/Menu2D/SlicedPicture.hpp"

namespace engine {

class MenuTextInput2D : public MenuShownControl2D {
public:
    using MenuShownControl2D::MenuShownControl2D;

    void processXML(const pugi::xml_node& xml) override;
    void create() override;

    [[nodiscard]] const std::string& action() const { return mAction; }

    void setFocus();
    void clearFocus() override;

    /// Before create() these read as empty, and what is written is not kept.
    [[nodiscard]] std::string text() const;
    void setText(std::string_view value);
    [[nodiscard]] std::string prompt() const;
    void setPrompt(std::string prompt);

    std::shared_ptr<FixedTextInput> mTextInput; ///< null before create()

protected:
    void listen() override;

private:
    /// The entry widens with its text up to this share of the stage.
    static constexpr double STAGE_SHARE = 0.9;

    void makeBackground();

    std::string mAsset;
    SlicedPicture mSlices;
    rt::Color mBackColor = 0;
    int mSize = 20;
    std::string mDefaultText;
    std::string mPromptText;
    rt::Color mPromptColor = 0;
    std::string mTextAnchor = "l";
    std::string mKeyboard = "default";
    int mWidth = 100;
    int mHeight = 30;
    rt::ui::Padding mPadding;
    int mMaxChars = -1;
    std::string mAction;
    std::string mEditorType = "textfield";
};

} // namespace engine
