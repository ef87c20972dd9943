/*
 * Renders pictures, labels, texts and buttons on a test stage and compares pixels, sizes and runs
 * with values worked out beforehand. The picture tests share one framed texture whose colours tell
 * border from middle. Components that lay themselves out late are validated before their sizes are
 * read, and capturing the stage gives the picture that the pixel checks look at.
 */
#include "runtime/core/Text.hpp"
#include "runtime/ui/Button.hpp"
#include "runtime/ui/Html.hpp"
#include "runtime/ui/Scale9Image.hpp"
#include "runtime/ui/TiledImage.hpp"
#include "support/runtime/TestStage.hpp"

#include <gmock/gmock.h>

namespace rt::ui {
namespace {

// Colours as 0xAARRGGBB, the form in which a captured pixel is read; black is the bare stage.
constexpr std::uint32_t RED = 0xFFFF0000;
constexpr std::uint32_t BLUE = 0xFF0000FF;
constexpr std::uint32_t BLACK = 0xFF000000;

/// 30 units square at twice that in pixels: blue in a red border of 10 units.
TexturePtr framedSquare() {
    // The bitmap is in pixels and the texture in units: 20 to 40 pixels of blue become 10 to 20
    // units.
    Bitmap bitmap(60, 60, RED);
    bitmap.fillRoundRect({20, 20, 20, 20}, 0, BLUE);
    return Texture::fromBitmap(std::move(bitmap), 2);
}

TEST(PatchImages, KeepTheirDesignSizesAndShowNoSeams) {
    support::TestStage test;
    const auto sliced = test.stage().makeChild<Scale9Image>(framedSquare(), Rect{10, 10, 10, 10});
    sliced->resize(200, 100);
    const auto tiled = test.stage().makeChild<TiledImage>(framedSquare());
    tiled->resize(105, 60);
    tiled->setY(200);

    const Bitmap picture = test.capture();
    // The sliced image keeps borders of 10 units, so x = 9 and x = 190 are red while the middle
    // stretches. The tiles repeat every 30 units: x = 39 is 9 into the second tile and red, x = 40
    // is 10 into it and blue. The last tile is cut off at 105 rather than squeezed.
    const std::tuple<int, int, std::uint32_t> pixels[] = {
        {9, 50, RED},   {20, 50, BLUE},  {180, 50, BLUE}, {190, 50, RED},   {100, 90, RED},   {200, 50, BLACK},
        {39, 215, RED}, {40, 215, BLUE}, {45, 245, BLUE}, {104, 215, BLUE}, {105, 215, BLACK}};
    for (const auto& [x, y, color] : pixels)
        EXPECT_EQ(picture.pixel(x, y), color) << x << ", " << y;

    // At an awkward scale any seam lets the white ground through.
    test.stage().setColor(WHITE);
    sliced->setScale(1.37);
    tiled->setScale(1.37);
    // Red and blue have no green in them but white has, so any green is ground showing through.
    // The loops stay within the smaller image, 105 * 1.37 = 143.85 by 60 * 1.37 = 82.2.
    const Bitmap scaled = test.capture();
    for (int x = 0; x < 143; ++x)
        for (int y = 0; y < 82; ++y)
            ASSERT_EQ((scaled.pixel(x, y) | scaled.pixel(x, 200 + y)) & 0x00FF00, 0) << x << ", " << y;
}

TEST(PatchImages, StayInsideASizeBelowTheirCornersWhateverTheGrid) {
    support::TestStage test;
    // A proper grid, an empty one, and one that lies outside the texture with a negative width.
    // The two corners need 20 units, more than the 8 given.
    for (const Rect grid : {Rect{10, 10, 10, 10}, Rect{}, Rect{500, -5, -1, 900}}) {
        test.stage().removeChildren();
        test.stage().makeChild<Scale9Image>(framedSquare(), grid)->resize(8, 50);
        const Bitmap picture = test.capture();
        EXPECT_NE(picture.pixel(4, 25), BLACK);
        EXPECT_EQ(picture.pixel(8, 25), BLACK);
    }
}

TEST(Labels, ShrinkAndThenEndInAnEllipsisToStayInTheirWidth) {
    support::TestStage test;
    AssetManager assets;
    support::loadAssets(assets, {"fonts"});
    // The empty pointer makes the same checks run on a label that has no bitmap font.
    for (const auto& font : {assets.getFont("title"), std::shared_ptr<const BitmapFont>()}) {
        const auto label = test.stage().makeChild<Label>();
        label->setStyle({.font = font, .size = 32});
        label->setWidth(220);
        // The new text is measured and fitted only by validate(), so that comes before the width
        // is read.
        const auto show = [&](const std::string& text) {
            label->setText(text);
            label->validate();
            EXPECT_LE(label->measuredSize().x, 220) << text;
        };

        show("Alice");
        EXPECT_EQ(label->shownSize(), 32);
        show("Christopher Columbus");
        EXPECT_EQ(label->shownText(), "Christopher Columbus");
        EXPECT_LT(label->shownSize(), 32);
        // Thirty wide letters do not fit even at the smallest size, so the text is cut.
        for (const char32_t letter : {U'W', U'\u0416'}) {
            show(encodeUtf8(std::u32string(30, letter)));
            EXPECT_EQ(label->shownSize(), Label::MIN_FONT_SIZE);
            EXPECT_THAT(label->shownText(), testing::EndsWith(encodeUtf8({&letter, 1}) + "\u2026"));
            // The cut must not come too early either: most of the 220 is still used.
            EXPECT_GT(label->measuredSize().x, 190);
        }
    }
}

TEST(SystemTexts, WrapAtBlanksAndInsideAWordThatIsTooWide) {
    const double line = SystemText::lineHeight(20);
    // One unit more than "one two" needs, so that rounding does not break it.
    const double width = SystemText::measure({"one two"}, 20) + 1;
    // Each newline opens a line, even at the very start or end. The long word has no blank and is
    // broken between letters.
    const std::pair<std::string, int> linesOf[] = {
        {"", 1}, {"one two", 1}, {"one two one two", 2}, {"\none\n", 3}, {"onetwoonetwoonetwo", 3}};
    for (const auto& [words, lines] : linesOf) {
        SystemText text;
        text.setText({{words}}, {.size = 20, .wordWrap = true, .width = width});
        EXPECT_EQ(text.extent().y, lines * line) << words;
        EXPECT_LE(text.extent().x, width) << words;
    }
}

TEST(Html, GivesStyledRunsAndKeepsTheTextOfWhatItDoesNotKnow) {
    // The second number is the colour, 1 unless a font tag sets another. Closing b leaves i in
    // force, and a closing tag with no partner is dropped. Neighbouring runs of one style merge,
    // as in "ab". References are decoded once, so "&amp;amp;" gives "&amp;", and a lone surrogate
    // becomes U+FFFD.
    const std::pair<std::string, std::vector<TextRun>> cases[] = {
        {"<P>one</P><p>two<br/>three</p>", {{"one\ntwo\nthree", 1}}},
        {"a<b>b<i>c</b>d</i>", {{"a", 1}, {"b", 1, true}, {"c", 1, true, true}, {"d", 1, false, true}}},
        {"<font size='3' color=\"#FF0000\">a<font face=x>b</font></font></font>c", {{"ab", 0xFF0000}, {"c", 1}}},
        {"&lt;b&gt; &#233;&#xE9; &amp;amp; &nope; &#xD800;", {{"<b> \u00E9\u00E9 &amp; &nope; \uFFFD", 1}}},
        {"<a href='x'>link</a> 1 < 2 <b", {{"link 1 < 2 <b", 1}}},
    };
    for (const auto& [html, runs] : cases)
        EXPECT_EQ(parseHtml(html, 1), runs) << html;
}

TEST(Buttons, LookPressedWhileHeldEvenWhenFlattenedAndFireOnlyWhenReleasedInside) {
    support::TestStage test;
    const auto card = test.stage().makeChild<Sprite>();
    const auto button = card->makeChild<Button>();
    button->setDefaultSkin(plainSkin({200, 80}, PLAIN_ACCENT));
    int triggers = 0;
    button->addEventListener(Event::TRIGGERED, card.get(), [&] { ++triggers; });
    button->validate();
    card->flatten();
    const Bitmap atRest = test.capture();

    test.touch(TouchPhase::Began, {100, 40});
    EXPECT_FALSE(test.capture() == atRest);
    // A second finger that taps the held button must neither trigger it nor release it.
    test.stage().inputTouch({1, TouchPhase::Began, {50, 40}});
    test.stage().inputTouch({1, TouchPhase::Ended, {50, 40}});
    // Outside the 200 wide button, so it looks released although the finger is still down.
    test.touch(TouchPhase::Moved, {300, 40});
    EXPECT_TRUE(test.capture() == atRest);
    test.touch(TouchPhase::Ended, {300, 40});
    EXPECT_EQ(triggers, 0);

    test.tap({1, 40});
    EXPECT_EQ(triggers, 1);
    EXPECT_TRUE(test.capture() == atRest);
}

} // namespace
} // namespace rt::ui
