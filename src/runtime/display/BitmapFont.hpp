// A font whose glyphs are pictures on a page, and the layout of UTF-8 text in it.
#pragma once

#include "runtime/display/Texture.hpp"

#include <string>
#include <unordered_map>
#include <vector>

namespace pugi {
class xml_node;
}

namespace rt {

class QuadBatch;

enum class Align { Left, Center, Right };

struct TextFormat {
    double size = 20;
    Color color = WHITE;
    Align align = Align::Left;
    bool kerning = true;
    bool wordWrap = false;
    /// The box that lines are aligned in and wrapped at. Not above 0: as wide as the longest line.
    double width = 0;

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

class BitmapFont {
public:
    /// The description is the <font> element of a bitmap-font file in its XML form. Its lengths are in pixels of the
    /// font's size, but for the regions of the glyphs on the page, which are in the page's own; a page drawn at half
    /// the size says so with scale="0.5".
    BitmapFont(const Texture& page, const pugi::xml_node& description);

    [[nodiscard]] double lineHeight(double size) const { return mLineHeight * size / mSize; }
    [[nodiscard]] bool hasGlyph(char32_t character) const { return mGlyphs.contains(character); }

    /// The width of the longest line and the height of all lines. The empty text has one empty line.
    [[nodiscard]] Point measure(std::string_view text, const TextFormat& format) const;

    /// Adds the glyphs to the batch, with the box's top left corner at its origin, and returns what measure() does.
    /// Lines break at "\n"; wrapping breaks at blanks, and inside a word that is wider than the box. A character that
    /// the font lacks shows a stand-in.
    Point fill(QuadBatch& batch, std::string_view text, const TextFormat& format) const;

private:
    struct Glyph {
        Texture texture;
        Rect area; // from the pen, at the font's own size
        double advance = 0;
    };
    struct Line {
        std::u32string_view text;
        double width = 0;
    };

    [[nodiscard]] const Glyph* glyph(char32_t character) const;
    [[nodiscard]] double kerning(std::u32string_view line, std::size_t index, const TextFormat& format) const;
    [[nodiscard]] Line takeLine(std::u32string_view& paragraph, const TextFormat& format) const;
    [[nodiscard]] std::vector<Line> breakLines(std::u32string_view text, const TextFormat& format) const;
    [[nodiscard]] Point extent(const std::vector<Line>& lines, const TextFormat& format) const;

    double mSize;
    double mLineHeight;
    std::unordered_map<char32_t, Glyph> mGlyphs;
    std::unordered_map<std::uint64_t, double> mKernings;
};

} // namespace rt
