/*
 * Shows its text either as glyphs of a bitmap font or as system text, and makes it fit the room it
 * has. draw() picks the font, then fit() or fitWrapped() lowers mShownSize and, if need be, cuts
 * mShownText, and typeset() fills the child that shows. Measuring goes through format(), which
 * reads mShownSize and mUsesBitmapFont, so both have to be set before anything is measured.
 */
#include "runtime/ui/Label.hpp"

#include "runtime/core/Text.hpp"
#include "runtime/ui/SystemText.hpp"

#include <algorithm>
#include <cmath>

namespace rt::ui {

namespace {

constexpr char32_t ELLIPSIS = U'\u2026';

bool canSpell(const BitmapFont& font, std::string_view text) {
    // One missing glyph sends the whole text to the system font. Spaces and control characters
    // need no glyph.
    return std::ranges::all_of(decodeUtf8(text),
                               [&](char32_t character) { return character <= U' ' || font.hasGlyph(character); });
}

} // namespace

Label::Label() : mGlyphs(makeChild<QuadBatch>()), mSystemText(makeChild<SystemText>()) {}

void Label::draw() {
    mUsesBitmapFont = mStyle.font && canSpell(*mStyle.font, mText);
    mShownText = mText;
    mShownSize = std::max(1.0, mStyle.size);

    const Point room = sizeLimit();
    if (mStyle.wordWrap && room.x < UNLIMITED) {
        if (room.y < UNLIMITED)
            fitWrapped(room);
        setSizeInternal(typeset(room.x));
    } else {
        fit(room);
        // Comes before typeset(), because a minimum or explicit size can make the label wider than
        // its text, and alignment needs the final width.
        setSizeInternal(extentOf(mShownText));
        typeset(size().x);
    }
}

void Label::render(DrawList& list, const RenderState& state) const {
    if (mUsesBitmapFont && mGlyphs->isOutOfDate()) {
        mGlyphs->reset();
        // Repeats the last typeset() with the same text, size and width, so the layout does not
        // change.
        mStyle.font->fill(*mGlyphs, mShownText, format(mTypesetWidth));
    }
    Control::render(list, state);
}

TextFormat Label::format(double width) const {
    return {mShownSize, mStyle.color, mStyle.align, mStyle.kerning, mStyle.wordWrap && sizeLimit().x < UNLIMITED,
            width};
}

Point Label::typeset(double width) {
    mTypesetWidth = width;
    mGlyphs->reset();
    if (mUsesBitmapFont) {
        mSystemText->setVisible(false);
        return mStyle.font->fill(*mGlyphs, mShownText, format(width));
    }
    // Bitmap fonts are heavy ones, and bold is the nearest stand-in.
    mSystemText->setText({{mShownText, mStyle.color, mStyle.font != nullptr}}, format(width));
    mSystemText->setVisible(true);
    return mSystemText->extent();
}

Point Label::extentOf(const std::string& text, double width) const {
    if (mUsesBitmapFont)
        return mStyle.font->measure(text, format(width));
    // A separate object, so that measuring leaves the text on show alone.
    SystemText trial;
    trial.setText({{text, mStyle.color, mStyle.font != nullptr}}, format(width));
    return trial.extent();
}

void Label::fit(Point room) {
    // Text that starts below the minimum size is not made larger.
    const double smallest = std::min(mShownSize, MIN_FONT_SIZE);
    Point extent = extentOf(mText);
    // Glyphs do not scale exactly in proportion, so one step may not be enough.
    while ((extent.x > room.x || extent.y > room.y) && mShownSize > smallest) {
        const double share =
            std::min(extent.x > room.x ? room.x / extent.x : 1, extent.y > room.y ? room.y / extent.y : 1);
        // Size 24, text 300 wide, room 210: 24 * 0.7 = 16.8, so 16 is tried next. Losing at least
        // 1 each time makes sure that the loop ends.
        mShownSize = std::max(smallest, std::min(std::floor(mShownSize * share), mShownSize - 1));
        extent = extentOf(mText);
    }
    // Only excess width leads to cutting; text that is still too high is left whole.
    if (extent.x <= room.x)
        return;

    mShownText.clear();
    for (const std::string& line : split(mText, '\n'))
        mShownText += shortened(line, [&](const std::string& text) { return extentOf(text).x <= room.x; }) + '\n';
    // Each line was cut by itself and given a newline; the last one is one too many.
    mShownText.pop_back();
}

void Label::fitWrapped(Point room) {
    const auto fits = [&](const std::string& text) { return extentOf(text, room.x).y <= room.y; };
    // Goes down one size at a time, as the line breaks can change with each size, and stops before
    // passing the minimum.
    while (mShownSize - 1 >= MIN_FONT_SIZE && !fits(mText))
        --mShownSize;
    mShownText = shortened(mText, fits);
}

std::string Label::shortened(const std::string& text, const std::function<bool(const std::string&)>& fits) const {
    if (fits(text))
        return text;
    const std::u32string characters = decodeUtf8(text);
    const std::string ellipsis =
        !mUsesBitmapFont || mStyle.font->hasGlyph(ELLIPSIS) ? encodeUtf8({&ELLIPSIS, 1}) : "...";
    // Counts whole characters, so a cut never splits a UTF-8 sequence.
    const auto keeping = [&](std::size_t count) { return encodeUtf8(characters.substr(0, count)) + ellipsis; };

    std::size_t kept = 0;
    // Halves the span between a count that fits and one that does not. With 8 characters of which
    // 5 fit, it tries 4, 6 and 5. If not even one fits, the ellipsis stands alone.
    for (std::size_t tooMany = characters.size(); kept + 1 < tooMany;) {
        const std::size_t count = (kept + tooMany) / 2;
        (fits(keeping(count)) ? kept : tooMany) = count;
    }
    // No space is left before the ellipsis.
    while (kept > 0 && characters[kept - 1] == U' ')
        --kept;
    return keeping(kept);
}

} // namespace rt::ui
