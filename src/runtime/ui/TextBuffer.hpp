// The text being edited in a field, and the caret in it. Lengths and positions count characters, not bytes.
#pragma once

#include "runtime/display/InputEvents.hpp"

#include <string>
#include <string_view>

namespace rt::ui {

class TextBuffer {
public:
    [[nodiscard]] std::string text() const;
    /// Takes any text, whatever the limit, and puts the caret at its end.
    void setText(std::string_view text);
    /// Not above 0: no limit.
    void setMaxChars(int maxChars) { mMaxChars = maxChars; }
    [[nodiscard]] bool isMultiline() const { return mMultiline; }
    void setMultiline(bool multiline) { mMultiline = multiline; }

    /// Inserts as much as the limit allows, less control characters.
    void type(std::string_view text);
    /// Deletes, or moves the caret.
    void press(Key key);

    [[nodiscard]] std::size_t caretLine() const;
    [[nodiscard]] std::size_t caretColumn() const { return mCaret - lineStart(); }
    /// The characters of the caret's line.
    [[nodiscard]] std::u32string_view line() const;
    /// Moves the caret as near to that place as there is text.
    void moveTo(std::size_t line, std::size_t column);

private:
    [[nodiscard]] std::size_t lineStart() const;

    std::u32string mText;
    std::size_t mCaret = 0;
    int mMaxChars = 0;
    bool mMultiline = false;
};

} // namespace rt::ui
