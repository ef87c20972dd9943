/*
 * Builds glyph and kerning tables from a font description, then lays out UTF-8 text with them.
 * Measuring and filling share one path: the text is decoded, cut into paragraphs at line feeds,
 * and each paragraph is cut into lines, so both report the same size. Glyph advances and kernings
 * stay in the font's own units until a layout scales them by format.size / mSize. Lines are views
 * into the decoded string, which has to outlive them.
 */
#include "runtime/display/BitmapFont.hpp"

#include "runtime/assets/Xml.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/display/QuadBatch.hpp"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

constexpr char32_t STAND_INS[] = {REPLACEMENT_CHARACTER, U'?'};
/// Lets a text fit a box that was sized to it, whatever the rounding.
constexpr double SLACK = 1e-6;

std::uint64_t pairKey(char32_t first, char32_t second) {
    // The first character fills the upper 32 bits, so the pairs (A, V) and (V, A) get different
    // keys.
    return std::uint64_t{first} << 32 | second;
}

double alignedShare(Align align) {
    return align == Align::Left ? 0 : align == Align::Center ? 0.5 : 1;
}

} // namespace

// The size is held at 1 or more because the layout divides by it. It is set before the line
// height, which falls back on it.
BitmapFont::BitmapFont(const Texture& page, const pugi::xml_node& description)
    : mSize(std::max(1.0, std::abs(numberAttribute(description.child("info"), "size")))),
      mLineHeight(numberAttribute(description.child("common"), "lineHeight", mSize)) {
    const Texture pixels(page.page(), page.region(), {0, 0, page.region().width, page.region().height}, 1);
    const double pageScale = std::max(1e-3, numberAttribute(description.child("pages").child("page"), "scale", 1));
    for (const pugi::xml_node& entry : description.child("chars").children("char")) {
        const auto number = [&](const char* name) { return numberAttribute(entry, name); };
        const Rect region{number("x"), number("y"), number("width"), number("height")};
        // Only width and height are divided by the page's scale: a region 20 wide on a page at 0.5
        // covers 40 units.
        const Rect area{number("xoffset"), number("yoffset"), region.width / pageScale, region.height / pageScale};
        // With a repeated id, emplace keeps the first glyph.
        mGlyphs.emplace(entry.attribute("id").as_uint(), Glyph{pixels.part(region), area, number("xadvance")});
    }
    for (const pugi::xml_node& entry : description.child("kernings").children("kerning"))
        mKernings.emplace(pairKey(entry.attribute("first").as_uint(), entry.attribute("second").as_uint()),
                          numberAttribute(entry, "amount"));
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t character) const {
    if (character == U'\r')
        return nullptr;
    for (const char32_t candidate : {character == U'\t' ? U' ' : character, STAND_INS[0], STAND_INS[1]})
        if (const auto found = mGlyphs.find(candidate); found != mGlyphs.end())
            return &found->second;
    return nullptr;
}

// The result is unscaled. The first character of a line has no kerning, since nothing stands
// before it.
double BitmapFont::kerning(std::u32string_view line, std::size_t index, const TextFormat& format) const {
    if (!format.kerning || index == 0)
        return 0;
    const auto found = mKernings.find(pairKey(line[index - 1], line[index]));
    return found != mKernings.end() ? found->second : 0;
}

BitmapFont::Line BitmapFont::takeLine(std::u32string_view& paragraph, const TextFormat& format) const {
    const bool wraps = format.wordWrap && format.width > 0;
    Line line;
    Line toLastBlank;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        const bool blank = paragraph[i] == U' ';
        // Remembers the line as it was before a run of blanks, so a line broken here does not
        // count their width.
        if (blank && i > 0 && paragraph[i - 1] != U' ')
            toLastBlank = line;

        const Glyph* next = glyph(paragraph[i]);
        const double advance = next ? (kerning(paragraph, i, format) + next->advance) * format.size / mSize : 0;
        // Blanks may hang over the edge, and i > 0 gives each line at least one character, without
        // which breakLines would never finish. With advances of 10 and a box of 50, "ab cde"
        // overflows at "e" and falls back to "ab", width 20.
        if (wraps && !blank && i > 0 && line.width + advance > format.width + SLACK) {
            if (!toLastBlank.text.empty())
                line = toLastBlank;
            break;
        }
        line = {paragraph.substr(0, i + 1), line.width + advance};
    }
    // Drops the blanks at the break, so the next line starts with "cde". When only blanks are
    // left, the search gives npos and the whole paragraph goes.
    paragraph.remove_prefix(std::min(paragraph.find_first_not_of(U' ', line.text.size()), paragraph.size()));
    return line;
}

std::vector<BitmapFont::Line> BitmapFont::breakLines(std::u32string_view text, const TextFormat& format) const {
    std::vector<Line> lines;
    while (true) {
        const std::size_t end = text.find(U'\n');
        std::u32string_view paragraph = text.substr(0, end);
        // The body runs once even for an empty paragraph, so "a\n\nb" gives three lines and
        // extent() always has a line to take the maximum of.
        do
            lines.push_back(takeLine(paragraph, format));
        while (!paragraph.empty());
        if (end == std::u32string_view::npos)
            return lines;
        text.remove_prefix(end + 1);
    }
}

Point BitmapFont::extent(const std::vector<Line>& lines, const TextFormat& format) const {
    return {std::ranges::max(lines, {}, &Line::width).width,
            static_cast<double>(lines.size()) * lineHeight(format.size)};
}

Point BitmapFont::measure(std::string_view text, const TextFormat& format) const {
    return extent(breakLines(decodeUtf8(text), format), format);
}

Point BitmapFont::fill(QuadBatch& batch, std::string_view text, const TextFormat& format) const {
    const std::u32string characters = decodeUtf8(text);
    const std::vector<Line> lines = breakLines(characters, format);
    const Point size = extent(lines, format);
    const double box = format.width > 0 ? format.width : size.x;
    const double scale = format.size / mSize;

    Point pen;
    for (const Line& line : lines) {
        pen.x = (box - line.width) * alignedShare(format.align);
        for (std::size_t i = 0; i < line.text.size(); ++i) {
            const Glyph* next = glyph(line.text[i]);
            if (!next)
                continue;
            pen.x += kerning(line.text, i, format) * scale;
            // The matrix scales the glyph's offset along with its size: at scale 0.5, an xoffset
            // of 4 lands 2 past the pen.
            batch.addTexture(next->texture, Matrix{scale, 0, 0, scale, pen.x, pen.y}.apply(next->area), format.color);
            pen.x += next->advance * scale;
        }
        pen.y += lineHeight(format.size);
    }
    return size;
}

} // namespace rt
