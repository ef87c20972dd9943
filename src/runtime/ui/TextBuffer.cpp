/*
 * Holds an edited text as code points, with a caret between 0 and its length. Lines are not
 * stored: each query finds them by the newlines around the caret.
 */
#include "runtime/ui/TextBuffer.hpp"

#include "runtime/core/Text.hpp"

#include <algorithm>

namespace rt::ui {

namespace {

bool isControl(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

} // namespace

std::string TextBuffer::text() const {
    return encodeUtf8(mText);
}

void TextBuffer::setText(std::string_view text) {
    mText = decodeUtf8(text);
    mCaret = mText.size();
}

void TextBuffer::type(std::string_view text) {
    std::u32string typed = decodeUtf8(text);
    // A carriage return goes too, so line ends pasted into a multiline text keep just their
    // newline.
    std::erase_if(typed,
                  [&](char32_t character) { return isControl(character) && !(mMultiline && character == U'\n'); });
    if (mMaxChars > 0) {
        const auto limit = static_cast<std::size_t>(mMaxChars);
        // With a limit of 10 and 8 characters present, 2 of 5 typed are kept. The inner min keeps
        // the subtraction from wrapping when setText() has put in more than the limit.
        typed.resize(std::min(typed.size(), limit - std::min(limit, mText.size())));
    }
    mText.insert(mCaret, typed);
    mCaret += typed.size();
}

void TextBuffer::press(Key key) {
    switch (key) {
    case Key::Backspace:
        if (mCaret > 0)
            mText.erase(--mCaret, 1);
        break;
    case Key::Delete:
        // At the end of the text this erases nothing.
        mText.erase(mCaret, 1);
        break;
    case Key::Left:
        mCaret -= mCaret > 0;
        break;
    case Key::Right:
        mCaret += mCaret < mText.size();
        break;
    case Key::Up:
        moveTo(caretLine() - (caretLine() > 0), caretColumn());
        break;
    case Key::Down:
        moveTo(caretLine() + 1, caretColumn());
        break;
    case Key::Home:
        mCaret = lineStart();
        break;
    case Key::End:
        mCaret = lineStart() + line().size();
        break;
    default:
        break;
    }
}

std::size_t TextBuffer::lineStart() const {
    const std::size_t lineBreak = std::u32string_view(mText).substr(0, mCaret).rfind(U'\n');
    return lineBreak == std::u32string_view::npos ? 0 : lineBreak + 1;
}

std::size_t TextBuffer::caretLine() const {
    return static_cast<std::size_t>(std::ranges::count(std::u32string_view(mText).substr(0, mCaret), U'\n'));
}

std::u32string_view TextBuffer::line() const {
    const std::u32string_view rest = std::u32string_view(mText).substr(lineStart());
    return rest.substr(0, rest.find(U'\n'));
}

// Stops at the last line when there are fewer, and at the line's end when the column lies beyond
// it. line() looks around mCaret, so the caret must stand at the line's start first.
void TextBuffer::moveTo(std::size_t line, std::size_t column) {
    mCaret = 0;
    for (std::size_t lineBreak = 0; line > 0 && (lineBreak = mText.find(U'\n', mCaret)) != mText.npos; --line)
        mCaret = lineBreak + 1;
    mCaret += std::min(column, this->line().size());
}

} // namespace rt::ui
