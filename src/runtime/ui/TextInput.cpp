/*
 * Turns touches, keys and typed text into calls on a TextBuffer and shows the buffer in a clipped
 * window that holds text, prompt and caret. Edits and caret moves pass through edited(), which
 * restarts the blinking, asks for a redraw and reports a changed text. draw() then hands the text
 * to the views, and layoutText() places them, scrolled where they do not fit. The buffer knows the
 * caret as a character position; columnX() turns that into pixels, and onTouch() searches the same
 * mapping backwards.
 */
#include "runtime/ui/TextInput.hpp"

#include "runtime/core/Text.hpp"
#include "runtime/display/Stage.hpp"

#include <algorithm>

namespace rt::ui {

namespace {

// Also added to the text's width in layoutText(), so that a caret behind the last character still
// fits in.
constexpr double CARET_WIDTH = 2;
constexpr double BLINK_SECONDS = 0.5;

Placement placementOf(Align align) {
    return align == Align::Left ? Placement::Start : align == Align::Center ? Placement::Middle : Placement::End;
}

/// Where content starts in a view that has to show a part of it, moving as little as it can from where it was.
double reveal(double start, double content, double view, double from, double to) {
    // Needs content at least as large as the view, or the bounds of the clamp cross. With start 0,
    // content 300, view 100 and a caret from 148 to 150, the start becomes -50, which shows the
    // caret at the right edge, from 98 to 100.
    return std::clamp(std::max(std::min(start, view - to), -from), view - content, 0.0);
}

} // namespace

TextInput::TextInput()
    : mWindow(makeChild<Sprite>()), mTextView(mWindow->makeChild<SystemText>()),
      mPromptView(mWindow->makeChild<SystemText>()), mCaret(mWindow->makeChild<Quad>(0, 0)) {
    mCaret->setVisible(false);
    addEventListener(TouchEvent::TOUCH, this, &TextInput::onTouch);
    addEventListener(KeyEvent::KEY_DOWN, this, &TextInput::onKey);
    addEventListener(TextEvent::TEXT_INPUT, this, &TextInput::onText);
    // The focus changes no text, so the current text is passed as the old one: the caret is
    // updated and no CHANGE goes out.
    for (const auto notice : {Event::FOCUS_IN, Event::FOCUS_OUT})
        addEventListener(notice, this, [this] { edited(text()); });
}

void TextInput::setText(std::string_view text) {
    const std::string before = this->text();
    // Setting the same text again leaves the caret where it is.
    if (text == before)
        return;
    mBuffer.setText(text);
    edited(before);
}

void TextInput::setStyle(const Style& style) {
    mStyle = style;
    invalidate();
}

void TextInput::setBackgroundSkin(Skin skin) {
    // Read now, because draw() stretches the skin to the field and its own size would be lost.
    mBackgroundSize = sizeOf(skin);
    replaceBackmost(mBackground, std::move(skin));
}

bool TextInput::hasFocus() const {
    return Stage::current() && Stage::current()->focus() == this;
}

void TextInput::setFocus() {
    if (Stage::current() && isEnabled())
        Stage::current()->setFocus(this);
}

void TextInput::clearFocus() {
    if (hasFocus())
        Stage::current()->setFocus(nullptr);
}

Rect TextInput::caretBounds() const {
    return mWindow->transform().apply(mCaret->bounds());
}

// The children are not asked, so a touch on the text or the prompt goes to the field itself.
DisplayObject* TextInput::hitTest(Point point) {
    return box().contains(point) ? this : nullptr;
}

void TextInput::onTouch(TouchEvent& event) {
    if (event.phase() != TouchPhase::Ended || !isEnabled() || !box().contains(event.location(*this)))
        return;
    const Point point = event.location(*mTextView);
    const int line = truncateToInt(point.y / SystemText::lineHeight(mStyle.size));
    // A touch above the text would give a negative line, which the cast would turn into a huge
    // one. The line has to be set first, since line() and columnX() work on the caret's line.
    mBuffer.moveTo(static_cast<std::size_t>(std::max(0, line)), 0);

    // Binary search for the first character whose middle is not left of the touch. With four
    // characters, each 10 wide, and a touch at 17, the middles tried are 25 and 15, and the caret
    // lands at column 2.
    std::size_t column = 0;
    for (std::size_t beyond = mBuffer.line().size(); column < beyond;) {
        const std::size_t middle = (column + beyond) / 2;
        if ((columnX(middle) + columnX(middle + 1)) / 2 < point.x)
            column = middle + 1;
        else
            beyond = middle;
    }
    mBuffer.moveTo(mBuffer.caretLine(), column);
    edited(text());
    setFocus();
}

void TextInput::onKey(KeyEvent& event) {
    if (!isEnabled())
        return;
    event.stopPropagation();
    if (event.key == Key::Escape) {
        clearFocus();
    } else if (event.key == Key::Enter && !mBuffer.isMultiline()) {
        dispatchEventWith(ENTER);
    } else {
        const std::string before = text();
        if (event.key == Key::Enter)
            mBuffer.type("\n");
        mBuffer.press(event.key);
        edited(before);
    }
}

void TextInput::onText(TextEvent& event) {
    if (!isEnabled())
        return;
    const std::string before = text();
    mBuffer.type(event.text);
    edited(before);
}

// Compares the texts instead of trusting the caller, so typing into a full field sends no CHANGE.
// Listeners run last, when the caret and the redraw are already taken care of.
void TextInput::edited(const std::string& before) {
    showCaret(hasFocus());
    invalidate();
    if (text() != before)
        dispatchEventWith(Event::CHANGE);
}

// Each call arms one timer that calls back with the opposite state. Cancelling the previous timer
// keeps a single one running, and an edit shows the caret for a full half second. Without the
// focus no timer is armed, so the blinking stops.
void TextInput::showCaret(bool shown) {
    mCaret->setVisible(shown);
    Clock::get().cancel(mBlink);
    if (hasFocus())
        mBlink = Clock::get().after(BLINK_SECONDS, this, [this, shown] { showCaret(!shown && hasFocus()); });
}

Point TextInput::measure() const {
    return larger(mBackgroundSize, padding().total() + Point{0, SystemText::lineHeight(mStyle.size)});
}

// The texts are set first because layoutText() reads their extents, and the size is settled before
// the background and the layout use it.
void TextInput::draw() {
    const TextFormat format{.size = mStyle.size, .align = mStyle.align};
    mTextView->setText({{text(), mStyle.color}}, format);
    mPromptView->setText({{mPrompt, mStyle.promptColor}}, format);
    mPromptView->setVisible(text().empty());
    if (!hasExplicitSize())
        setSizeInternal(measure());
    if (mBackground)
        mBackground->resize(size().x, size().y);
    layoutText();
}

// A line shorter than the widest one is indented according to the alignment, so the indent is
// worked out from the caret's line alone.
double TextInput::columnX(std::size_t column) const {
    const auto widthOf = [&](std::u32string_view text) { return SystemText::measure({encodeUtf8(text)}, mStyle.size); };
    const double indent = offsetFor(placementOf(mStyle.align), textSize().x - widthOf(mBuffer.line()));
    return std::clamp(indent + widthOf(mBuffer.line().substr(0, column)), 0.0, textSize().x);
}

void TextInput::layoutText() {
    const Point view = larger(size() - padding().total(), {});
    mWindow->setPosition(padding().corner());
    // One line is not cut off by a padding that leaves it too little height.
    mWindow->setClipRect(mBuffer.isMultiline() ? Rect{0, 0, view.x, view.y}
                                               : Rect{0, -padding().top, view.x, size().y});

    const auto aligned = [&](Point content) {
        return Point{std::max(0.0, offsetFor(placementOf(mStyle.align), view.x - content.x)),
                     mBuffer.isMultiline() ? 0 : (view.y - content.y) / 2};
    };
    mPromptView->setPosition(aligned(promptSize()));

    const double lineHeight = SystemText::lineHeight(mStyle.size);
    const Rect caret{columnX(mBuffer.caretColumn()), lineHeight * static_cast<double>(mBuffer.caretLine()), CARET_WIDTH,
                     lineHeight};
    const Point content = textSize() + Point{CARET_WIDTH, 0};
    Point corner = aligned(content);
    // Without the focus a long text shows its beginning.
    if (content.x > view.x && hasFocus())
        corner.x = reveal(mTextView->x(), content.x, view.x, caret.x, caret.right());
    // The old position is the starting point, so the text moves only when the caret would leave
    // the view. A single line stays centred even in a field that is lower than the line.
    if (content.y > view.y && content.y > lineHeight)
        corner.y = reveal(mTextView->y(), content.y, view.y, caret.y, caret.bottom());
    mTextView->setPosition(corner);

    mCaret->resize(caret.width, caret.height);
    mCaret->setColor(mStyle.color);
    mCaret->setPosition(corner + Point{caret.x, caret.y});
}

} // namespace rt::ui
