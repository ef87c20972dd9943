/*
 * Checks text inputs, progress bars and toggle switches against the attributes in their markup and
 * against simulated taps, keys and typing. Each case puts a small screen on mScreen, acts through
 * mTest's stage, then reads the element, its runtime control or the captured pixels. Actions
 * gather on the screen until they are taken, so the order of taps and takeActions() calls decides
 * what each check sees.
 */
#include "engine/Menu2D/MenuProgress2D.hpp"
#include "engine/Menu2D/MenuTextInput2D.hpp"
#include "engine/Menu2D/MenuToggleSwitch2D.hpp"
#include "runtime/ui/Label.hpp"
#include "runtime/ui/PatchImage.hpp"
#include "support/engine/MenuTest.hpp"

namespace engine {
namespace {

using MenuControls = support::MenuTest;
using rt::Rect;

TEST_F(MenuControls, OnlyTrueMakesASliceOfThreeButOneMakesASliceOfNine) {
    struct Case {
        const char* slices;
        bool isSliced;
    };
    // The two attributes read their values differently: slice3 accepts "true" but not "1", while
    // slice9 accepts "1".
    const Case cases[] = {{"slice3='1'", false}, {"slice3='true'", true}, {"slice9='1'", true}, {"", false}};
    for (const auto& [slices, isSliced] : cases) {
        const auto& input =
            show(fmt::format("<textinput name='input' asset='box' width='300' height='60' {}/>", slices))
                .get<MenuTextInput2D>("input");
        ASSERT_FALSE(input.children().empty());
        // A sliced input has its patch picture as the first child, beneath one more; an unsliced
        // one has a single child that is no patch.
        EXPECT_EQ(input.children().size(), isSliced ? 2 : 1) << slices;
        EXPECT_EQ(dynamic_cast<const rt::ui::PatchImage*>(input.children().front().get()) != nullptr, isSliced)
            << slices;
        EXPECT_EQ(boundsOf("input"), (Rect{-150, -30, 300, 60})) << slices;
    }
}

TEST_F(MenuControls, WithoutAPictureAnInputStandsOnItsBackColour) {
    for (const auto& [colour, pixel] : {std::pair{"", 0xFF000000}, std::pair{"backcolor='0xFF0000'", 0xFFFF0000}}) {
        show(fmt::format("<textinput name='input' x='100' y='100' width='120' height='40' {}/>", colour));
        mTest.stage().setColor(0x888888);
        EXPECT_EQ(boundsOf("input"), (Rect{40, 80, 120, 40}));
        // The input covers x from 40 to 160 and y from 80 to 120, so (45, 85) lies five pixels
        // inside its left edge and (35, 85) five pixels outside, where the stage colour shows.
        // With no backcolor the inside is opaque black.
        const rt::Bitmap picture = mTest.capture();
        EXPECT_EQ(picture.pixel(45, 85), pixel) << colour;
        EXPECT_EQ(picture.pixel(35, 85), 0xFF888888) << colour;
    }
}

TEST_F(MenuControls, AnInputStopsTypingAtItsLimitOnlyWhenItHasOne) {
    const std::string typed(35, 'a');
    // 35 letters are typed: a limit of 30 cuts off the last five, and no limit keeps them all.
    for (const auto& [limit, kept] : {std::pair{"maxchars='30'", 30}, std::pair{"", 35}}) {
        auto& input =
            show(fmt::format("<textinput name='input' x='300' y='100' {}/>", limit)).get<MenuTextInput2D>("input");
        tap("input");
        mTest.stage().inputText(typed);
        EXPECT_EQ(input.text(), typed.substr(0, kept)) << limit;
    }
}

TEST_F(MenuControls, AnInputSendsItsActionOnConfirmingAndAgainOnLeaving) {
    show("<textinput name='input' x='300' y='100' action='done'/><textinput name='other' x='300' y='300'/>");
    tap("input");
    mTest.stage().inputKey(rt::Key::Enter);
    EXPECT_EQ(mScreen->takeActions(), Actions{"done"});
    // Enter's action was taken above, so this "done" comes from the input losing the focus to the
    // other one.
    EXPECT_EQ(tap("other"), Actions{"done"});
}

TEST_F(MenuControls, AnInputStartsWithItsFileTextWhateverItWasToldBefore) {
    show("<group name='later' visible='false'><textinput name='input' text='Start' prompt='Name'/></group>", false);
    auto& input = mScreen->get<MenuTextInput2D>("input");
    // Nothing is stored before the input is made: both setters are without effect, the getters
    // answer with empty strings, and the file's values appear once the group is shown.
    input.setText("Lost");
    input.setPrompt("Lost");
    EXPECT_EQ(input.text(), "");
    EXPECT_EQ(input.prompt(), "");
    mScreen->show("later");
    EXPECT_EQ(input.text(), "Start");
    EXPECT_EQ(input.prompt(), "Name");
    // The string holds a backslash and an n, as a file would, and the input turns each such pair
    // into a line break.
    input.setText("\\nTwo\\nlines");
    EXPECT_EQ(input.text(), "\nTwo\nlines");
}

TEST_F(MenuControls, AnInputThatStartsHiddenTakesNoTouchUntilShown) {
    auto& input = show("<textinput name='input' x='300' y='100' visible='false'/>").get<MenuTextInput2D>("input");
    EXPECT_FALSE(mScreen->isShown("input"));
    mTest.tap({300, 100});
    EXPECT_FALSE(mTest.stage().focus());
    mScreen->show("input");
    tap("input");
    EXPECT_EQ(mTest.stage().focus(), input.mTextInput.get());
}

TEST_F(MenuControls, AProgressBarRunsFromNoneOfAHundredUntilItIsToldOtherwise) {
    auto& bar = show("<progress name='bar' asset='box' fill='box' sidewidth='12'/>").get<MenuProgress2D>("bar");
    EXPECT_EQ(bar.minimum(), 0);
    EXPECT_EQ(bar.maximum(), 100);
    EXPECT_EQ(bar.value(), 0);
    // At the minimum the fill is just its two caps, 2 * 12 = 24 wide.
    EXPECT_EQ(bar.mProgressBar->fillSkin()->globalBounds().width, 24);
    bar.setValue(50);
    mTest.advance();
    // The caps stay and half of the remaining length is added: 24 + (100 - 24) / 2 = 62.
    EXPECT_EQ(bar.mProgressBar->fillSkin()->globalBounds().width, 62);
}

TEST_F(MenuControls, ASwitchSaysOnAndOffOnATrackOfItsOwnWidthUnlessToldOne) {
    // Collects the label texts in child order, passing over children of other kinds such as the
    // track.
    const auto labelsOf = [](const rt::ui::ToggleSwitch& toggle) {
        std::vector<std::string> texts;
        for (const auto& child : toggle.children())
            if (const auto* label = dynamic_cast<const rt::ui::Label*>(child.get()))
                texts.push_back(label->text());
        return texts;
    };
    // A width of 0 counts as none given, so the track takes the 100 of its picture; the height of
    // 50 applies either way.
    for (const auto& [width, trackWidth] : {std::pair{"0", 100}, std::pair{"150", 150}}) {
        const auto& toggle =
            show(fmt::format("<toggle name='toggle' backtexture='box' width='{}' height='50'/>", width))
                .get<MenuToggleSwitch2D>("toggle");
        EXPECT_EQ(rt::ui::sizeOf(toggle.mToggle->trackSkin()), (rt::Point{double(trackWidth), 50})) << width;
        EXPECT_THAT(labelsOf(*toggle.mToggle), testing::ElementsAre("On", "Off"));
    }
}

} // namespace
} // namespace engine
