/*
 * Checks which font and shadow a text gets from its attributes, reading the styles of its label
 * and of the second label that draws the shadow.
 */
#include "engine/Menu2D/MenuText2D.hpp"
#include "support/engine/MenuTest.hpp"

namespace engine {
namespace {

using MenuTexts = support::MenuTest;

TEST_F(MenuTexts, UseTheirBitmapFontAndShadowUnlessToldOtherwise) {
    support::loadAssets(mAssets, {"fonts"});
    const struct {
        const char* attributes;
        bool isBitmapFont;
        bool hasShadow;
    } cases[] = {
        {"drop='true'", true, true},
        {"drop='true' embed='true'", false, true},
        {"drop='true' embed='1'", true, true},
        {"drop='true' html='true'", true, false},
        {"drop='true' html='True'", true, true},
        {"drop='1'", true, false},
    };
    for (const auto& [attributes, isBitmapFont, hasShadow] : cases) {
        show(fmt::format("<text name='text' font='title' text='Hi' color='0xFFC933' dropcolor='0x123456' "
                         "{}/>",
                         attributes));
        const auto& text = mScreen->get<MenuText2D>("text");
        EXPECT_EQ(text.mLabel->style().font != nullptr, isBitmapFont) << attributes;
        EXPECT_EQ(text.mLabel->style().color, 0xFFC933) << attributes;
        // Stops here on a mismatch, since the shadow label is dereferenced below.
        ASSERT_EQ(text.mDropLabel != nullptr, hasShadow) << attributes;
        if (hasShadow) {
            EXPECT_EQ(text.mDropLabel->style().font, text.mLabel->style().font) << attributes;
            EXPECT_EQ(text.mDropLabel->style().color, 0x123456) << attributes;
        }
    }
}

} // namespace
} // namespace engine
