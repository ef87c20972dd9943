// A field to type in, in the system's font. A tap gives it the focus and places the caret; text that does not fit
// scrolls to keep the caret in view. It dispatches Event::CHANGE, ENTER, Event::FOCUS_IN and Event::FOCUS_OUT.
#pragma once

#include "runtime/core/Clock.hpp"
#include "runtime/ui/Control.hpp"
#include "runtime/ui/Skin.hpp"
#include "runtime/ui/SystemText.hpp"
#include "runtime/ui/TextBuffer.hpp"

namespace rt::ui {

class TextInput : public Control {
public:
    static constexpr EventType<Event> ENTER{"enter"};

    struct Style {
        double size = 20;
        Color color = 0;
        Color promptColor = 0;
        Align align = Align::Left;
    };

    TextInput();

    [[nodiscard]] std::string text() const { return mBuffer.text(); }
    void setText(std::string_view text);
    [[nodiscard]] const std::string& prompt() const { return mPrompt; }
    void setPrompt(std::string prompt) { change(mPrompt, std::move(prompt)); }

    void setStyle(const Style& style);
    void setBackgroundSkin(Skin skin);
    /// Limits what is typed or pasted, in characters. Not above 0: no limit.
    void setMaxChars(int maxChars) { mBuffer.setMaxChars(maxChars); }
    /// Enter then breaks the line, and does not confirm.
    void setMultiline(bool multiline) { mBuffer.setMultiline(multiline); }
    /// The keyboard to ask a device with a soft keyboard for.
    [[nodiscard]] const std::string& softKeyboardType() const { return mSoftKeyboardType; }
    void setSoftKeyboardType(std::string type) { mSoftKeyboardType = std::move(type); }

    [[nodiscard]] bool hasFocus() const;
    /// Only a field that is showing can keep the focus.
    void setFocus();
    void clearFocus();

    /// Where the caret stands in the field.
    [[nodiscard]] Rect caretBounds() const;
    [[nodiscard]] DisplayObject* hitTest(Point point) override;

protected:
    void draw() override;
    /// The size to take when none is set: that of the background, and room for one line.
    [[nodiscard]] virtual Point measure() const;

    [[nodiscard]] Point backgroundSize() const { return mBackgroundSize; }
    [[nodiscard]] Point textSize() const { return mTextView->extent(); }
    [[nodiscard]] Point promptSize() const { return mPromptView->extent(); }

private:
    void onTouch(TouchEvent& event);
    void onKey(KeyEvent& event);
    void onText(TextEvent& event);
    void edited(const std::string& before);
    void showCaret(bool shown);
    [[nodiscard]] double columnX(std::size_t column) const;
    void layoutText();

    TextBuffer mBuffer;
    std::string mPrompt;
    std::string mSoftKeyboardType = "default";
    Style mStyle;
    Skin mBackground;
    Point mBackgroundSize;
    std::shared_ptr<Sprite> mWindow;
    std::shared_ptr<SystemText> mTextView;
    std::shared_ptr<SystemText> mPromptView;
    std::shared_ptr<Quad> mCaret;
    TimerId mBlink = TimerId::None;
};

} // namespace rt::ui
