/*
 * Measures and draws text with a tiny font built from inline XML, whose round numbers let each
 * expected size be worked out by hand. Measuring returns a size, while filling puts quads into a
 * batch whose bounds are compared. The last test renders letters through the system font and
 * counts pixels instead, since its glyph shapes are not known in advance.
 */
#include "runtime/assets/Xml.hpp"
#include "runtime/display/BitmapFont.hpp"
#include "runtime/display/QuadBatch.hpp"
#include "runtime/display/SystemFont.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace rt {
namespace {

// The font is designed at size 10, so a text of size 20 doubles every number here. The question
// mark, 3 units wide, is what a character without a glyph is measured as.
BitmapFont smallFont() {
    const auto description = parseXml(R"(<font><info size="10"/><common lineHeight="12"/>
        <chars><char id="32" xadvance="5"/><char id="63" width="3" height="8" xadvance="3"/>
          <char id="65" width="10" height="8" xadvance="10"/><char id="86" width="10" height="8" xadvance="10"/>
          <char id="233" width="7" height="8" xadvance="7"/></chars>
        <kernings><kerning first="65" second="86" amount="-2"/></kernings></font>)");
    return {*Texture::fromBitmap(Bitmap(16, 16)), description->document_element()};
}

TEST(BitmapFont, MeasuresKernsAndWraps) {
    // "AV" at size 20 is (10 - 2 + 10) * 2 = 36 wide. "AA AA" is 20 + 5 + 20 = 45, so it just fits
    // a width of 45 and breaks at 44; blanks at a break add no width. A line takes at least one
    // letter, however narrow the box, and without wordWrap the width breaks nothing.
    const struct {
        const char* text;
        TextFormat format;
        Point size;
    } cases[] = {
        {"", {.size = 10}, {0, 12}},
        {"AV", {.size = 20}, {36, 24}},
        {"AV", {.size = 10, .kerning = false}, {20, 12}},
        {"éЖ", {.size = 10}, {10, 12}}, // the second shows the stand-in
        {"\nA\n", {.size = 10}, {10, 36}},
        {"AA AA  AA", {.size = 10, .wordWrap = true, .width = 45}, {45, 24}},
        {"AA AA", {.size = 10, .wordWrap = true, .width = 44}, {20, 24}},
        {"AAAAA", {.size = 10, .wordWrap = true, .width = 25}, {20, 36}},
        {"AA", {.size = 10, .wordWrap = true, .width = 1}, {10, 24}},
        {"AA AA", {.size = 10, .width = 10}, {45, 12}},
    };
    for (const auto& [text, format, size] : cases) {
        const Point measured = smallFont().measure(text, format);
        EXPECT_EQ(measured.x, size.x) << text;
        EXPECT_EQ(measured.y, size.y) << text;
    }
}

TEST(BitmapFont, AlignsLinesInTheBox) {
    // "AV" is 18 wide, which leaves 82 of the 100 free: none, half or all of it goes to the left.
    for (const auto& [align, left] : {std::pair{Align::Left, 0}, {Align::Center, 41}, {Align::Right, 82}}) {
        QuadBatch batch;
        smallFont().fill(batch, "AV", {.size = 10, .align = align, .width = 100});
        EXPECT_EQ(batch.bounds(), (Rect{static_cast<double>(left), 0, 18, 8}));
    }
}

// A page drawn at half the size holds each glyph in half the pixels, and the text covers what it does on a full one.
TEST(BitmapFont, DrawsAlikeFromAPageOfHalfTheSize) {
    const auto description = [](const char* scale, int side) {
        return parseXml(fmt::format(R"(<font><info size="10"/><pages><page file="p.png" scale="{}"/></pages>
            <chars><char id="65" x="{}" y="0" width="{}" height="{}" xoffset="1" yoffset="2" xadvance="9"/></chars>
            </font>)",
                                    scale, side, side, side));
    };
    const BitmapFont full(*Texture::fromBitmap(Bitmap(32, 32)), description("1", 8)->document_element());
    const BitmapFont half(*Texture::fromBitmap(Bitmap(16, 16)), description("0.5", 4)->document_element());
    QuadBatch fromFull;
    QuadBatch fromHalf;
    full.fill(fromFull, "AA", {.size = 20});
    half.fill(fromHalf, "AA", {.size = 20});
    EXPECT_EQ(fromHalf.bounds(), fromFull.bounds());
    // At size 20 the first glyph starts at 1 * 2 = 2 and the second ends at (9 + 1 + 8) * 2 = 36,
    // hence 34 wide.
    EXPECT_EQ(fromHalf.bounds(), (Rect{2, 4, 34, 16}));
}

TEST(SystemFont, DrawsWhatTheBitmapFontsLack) {
    const SystemFont font{.size = 40, .bold = true};
    const Bitmap picture = font.render("Жук", 0xFF0000);
    EXPECT_EQ(picture.width(), font.measure("Жук"));
    // Strictly more than double, because this font is bold as well as twice the size.
    EXPECT_GT(picture.width(), SystemFont{.size = 20}.measure("Жук") * 2);
    EXPECT_GT(std::ranges::count(picture.pixels(), 0xFFFF0000), 300);
    EXPECT_EQ(font.render("", 0).width(), 0);
}

} // namespace
} // namespace rt
