/*
 * Breaks styled runs into lines and draws them as textured pieces. setText() hands the runs to a
 * Typesetter, which cuts them into words, appends these to pieces at a pen position, records each
 * line's width, and shifts the pieces for alignment once all widths are known. render() makes a
 * piece's texture when it comes into view and drops it when it falls outside the clip. Measuring
 * and drawing both choose their font through fontFor().
 */
#include "runtime/ui/SystemText.hpp"

#include "runtime/core/Text.hpp"
#include "runtime/display/DrawList.hpp"

#include <algorithm>

namespace rt::ui {

namespace {

constexpr double PIXELS_PER_UNIT = 2;
constexpr int MAX_FONT_PIXELS = 256;
/// A line is rasterised in pieces of about this width at most, so that none outgrows a texture.
constexpr std::size_t MAX_PIECE_PIXELS = 4096;

// Rounds to whole pixels and holds the result within the limits: a size of 20 units gives a font
// of 40 pixels.
SystemFont fontFor(const TextRun& run, double size) {
    return {std::clamp(truncateToInt(size * PIXELS_PER_UNIT + 0.5), 1, MAX_FONT_PIXELS), run.bold, run.italic};
}

// Makes up for the rounding and the limit. A size of 200 would need 400 pixels but gets 256, so
// each pixel covers about 0.78 units.
double unitsPerPixel(double size) {
    return std::max(0.0, size) / fontFor({}, size).size;
}

} // namespace

/// Sets runs word by word, joining neighbours of one style into pieces.
class SystemText::Typesetter {
public:
    // The limit on a piece is a count of characters, each taken to be about as wide as the font's
    // size: a 40 pixel font allows 102.
    Typesetter(std::vector<Piece>& pieces, const TextFormat& format)
        : mPieces(pieces), mFormat(format), mLineHeight(lineHeight(format.size)),
          mLongestPiece(MAX_PIECE_PIXELS / static_cast<std::size_t>(fontFor({}, format.size).size)) {}

    void add(const TextRun& run) {
        mStyle = {{}, run.color, run.bold, run.italic};
        mMayJoin = false;
        const std::u32string text = decodeUtf8(run.text);
        for (std::u32string_view rest = text; !rest.empty();) {
            if (rest.front() == U'\n') {
                breakLine();
                rest.remove_prefix(1);
                continue;
            }
            const std::u32string_view ahead = rest.substr(0, mLongestPiece);
            const std::size_t end = ahead.find_first_of(wraps() ? U" \n" : U"\n");
            // The blank stays with the word before it. A word has at least one character, since a
            // leading newline is handled above and a leading blank is a word of its own, so the
            // loop moves on.
            const std::u32string_view word = ahead.substr(0, end != ahead.npos && ahead[end] == U' ' ? end + 1 : end);
            addWord(word);
            rest.remove_prefix(word.size());
        }
    }

    Point finish() {
        breakLine();
        // breakLine() has just recorded a line, so there is a width to find even for an empty
        // text.
        const double longest = *std::ranges::max_element(mLineWidths);
        const double box = mFormat.width > 0 ? mFormat.width : longest;
        const double share = mFormat.align == Align::Left ? 0 : mFormat.align == Align::Center ? 0.5 : 1;
        for (std::size_t index = 0; index < mPieces.size(); ++index)
            mPieces[index].area.x += (box - mLineWidths[mLineOfPiece[index]]) * share;
        return {longest, top()};
    }

private:
    [[nodiscard]] bool wraps() const { return mFormat.wordWrap && mFormat.width > 0; }
    [[nodiscard]] double top() const { return mLineHeight * static_cast<double>(mLineWidths.size()); }
    [[nodiscard]] double widthOf(std::u32string_view text) const {
        return measure({encodeUtf8(text), mStyle.color, mStyle.bold, mStyle.italic}, mFormat.size);
    }

    void addWord(std::u32string_view word) {
        // The trailing blank is left out, so it may hang over the edge without forcing a break.
        const double width = wraps() ? widthOf(word.substr(0, word.size() - (word.back() == U' '))) : 0;
        if (width > 0 && mPen > 0 && mPen + width > mFormat.width)
            breakLine();
        // Too wide for a whole line: it is set character by character, and the recursion ends at
        // single ones.
        if (width > 0 && width > mFormat.width && word.size() > 1) {
            for (std::size_t index = 0; index < word.size(); ++index)
                addWord(word.substr(index, 1));
        } else {
            append(word);
        }
    }

    void append(std::u32string_view word) {
        // The piece so far is counted in UTF-8 bytes, at least as many as its characters, so the
        // limit holds.
        if (!mMayJoin || mPieces.back().run.text.size() + word.size() > mLongestPiece) {
            mPieces.push_back({mStyle, {mPen, top(), 0, mLineHeight}, nullptr});
            mLineOfPiece.push_back(mLineWidths.size());
        }
        Piece& piece = mPieces.back();
        piece.run.text += encodeUtf8(word);
        piece.area.width = measure(piece.run, mFormat.size);
        mPen = piece.area.right();
        mEndsInBlank = word.back() == U' ';
        mMayJoin = true;
    }

    void breakLine() {
        // A blank at the end is not counted, or centred and right-aligned lines would sit too far
        // left.
        mLineWidths.push_back(wraps() && mEndsInBlank ? mPen - widthOf(U" ") : mPen);
        mPen = 0;
        mEndsInBlank = mMayJoin = false;
    }

    std::vector<Piece>& mPieces;
    const TextFormat& mFormat;
    double mLineHeight;
    std::size_t mLongestPiece;
    TextRun mStyle;
    std::vector<double> mLineWidths;
    std::vector<std::size_t> mLineOfPiece;
    double mPen = 0;
    bool mMayJoin = false;
    bool mEndsInBlank = false;
};

void SystemText::setText(const std::vector<TextRun>& runs, const TextFormat& format) {
    // A new object has default runs and no extent yet, so the height tells whether a layout was
    // made.
    if (runs == mRuns && format == mFormat && mExtent.y > 0)
        return;
    mRuns = runs;
    mFormat = format;
    mPieces.clear();
    Typesetter typesetter(mPieces, mFormat);
    for (const TextRun& run : runs)
        typesetter.add(run);
    mExtent = typesetter.finish();
}

double SystemText::lineHeight(double size) {
    return fontFor({}, size).lineHeight() * unitsPerPixel(size);
}

double SystemText::measure(const TextRun& line, double size) {
    return fontFor(line, size).measure(line.text) * unitsPerPixel(size);
}

Rect SystemText::boundsUnder(const Matrix& matrix) const {
    return matrix.apply(Rect{0, 0, std::max(mExtent.x, mFormat.width), mExtent.y});
}

void SystemText::render(DrawList& list, const RenderState& state) const {
    for (const Piece& piece : mPieces) {
        if (piece.area.isEmpty() || (state.clip && !state.clip->intersects(state.matrix.apply(piece.area)))) {
            piece.texture.reset();
            continue;
        }
        if (!piece.texture) {
            Bitmap glyphs = fontFor(piece.run, mFormat.size).render(piece.run.text, piece.run.color);
            if (glyphs.pixels().empty())
                continue;
            piece.texture = Texture::fromBitmap(std::move(glyphs), 1 / unitsPerPixel(mFormat.size));
        }
        const Rect area{piece.area.x, piece.area.y, piece.texture->width(), piece.texture->height()};
        list.add({piece.texture->page()}, makeQuad(piece.texture.get(), area, {}, {WHITE, WHITE, WHITE, WHITE}, 1),
                 state);
    }
}

} // namespace rt::ui
