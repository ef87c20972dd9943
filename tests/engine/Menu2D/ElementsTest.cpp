/*
 * Runs elements through longer exchanges of touches, keys, scrolling and calls from code, and
 * checks the actions, bounds and pixels that result. The first case drives a whole fixture screen
 * and then compares two drawings to prove that nothing still moves; the others show only the
 * markup they need. Actions build up on mScreen until taken, so an expected list can hold entries
 * from an earlier step.
 */
#include "engine/Menu2D/MenuCheck2D.hpp"
#include "engine/Menu2D/MenuProgress2D.hpp"
#include "engine/Menu2D/MenuTextInput2D.hpp"
#include "support/engine/MenuTest.hpp"

namespace engine {
namespace {

using MenuElements = support::MenuTest;
using rt::Rect;
using rt::TouchPhase;

TEST_F(MenuElements, TheFixtureScreenAnswersTouchesAndKeysAndThenStandsStill) {
    mScreen = support::FixtureScreen::open(mTest, mAssets, "elements");
    ASSERT_TRUE(mScreen->mIsLoaded);
    mScreen->fillList("list", 8);
    EXPECT_EQ(tap("play"), Actions{"play"});
    EXPECT_EQ(tap("sliced", {0.02, 0.5}), Actions{"friends"});
    EXPECT_EQ(tap("music", {0.9, 0.5}), Actions{"music:100"});
    EXPECT_EQ(tap("music"), Actions{"music:0"});

    tap("name");
    mTest.stage().inputText(std::string(40, 'W'));
    mTest.stage().inputKey(rt::Key::Enter);
    // Of the 40 letters typed, 30 are kept, and the next check shows that the field's bounds are
    // 340 x 64 with the long text in it.
    EXPECT_EQ(mScreen->textOf("name"), std::string(30, 'W'));
    EXPECT_EQ(boundsOf("name"), (Rect{302, 276, 340, 64}));
    // The Enter above was never collected, so its "done" comes first, then the one for leaving the
    // field, then the button's own action.
    EXPECT_EQ(tap("first"), (Actions{"done", "done", "first"}));

    mTest.drag(mScreen->pointOf("first"), mScreen->pointOf("first") - rt::Point{0, 200});
    // Lets the scrolling from the drag run out before the next tap is aimed.
    mTest.advance(2);
    EXPECT_EQ(tap("last"), Actions{"fifth"});
    tap("list");
    EXPECT_EQ(mScreen->get<MenuList2D>("list").mList->selectedIndex(), 1);
    EXPECT_THAT(mLog.warnings, testing::IsEmpty());

    rt::DrawList before;
    rt::DrawList after;
    mTest.stage().draw(before);
    mTest.advance(0.7);
    mTest.stage().draw(after);
    EXPECT_TRUE(after.looksLike(before));
}

TEST_F(MenuElements, AProgressBarGrowsFromItsCapsToItsFullLength) {
    struct Case {
        const char* attributes;
        double value; // of 100 to 300
        Rect fill;
    };
    // The fill is both caps plus a share of the rest. At 200, half of the range, that is 24 + 76 /
    // 2 = 62 across, or 10 + 30 / 2 = 25 upright, growing from the bottom edge. 0 and 999 stop at
    // the ends of the range. With no asset, the 60 x 60 fill picture sets the full size: 10 + 50 /
    // 2 = 35.
    const Case cases[] = {
        {"asset='box' sidewidth='12'", 0, {-50, -20, 24, 40}},
        {"asset='box' sidewidth='12'", 200, {-50, -20, 62, 40}},
        {"asset='box' sidewidth='12'", 999, {-50, -20, 100, 40}},
        {"asset='box' dir='vert' sidewidth='5'", 200, {-50, -5, 100, 25}},
        {"asset='box' type='fill9' rectx='4'", 100, {-50, -20, 8, 40}},
        {"sidewidth='5'", 200, {-30, -30, 35, 60}},
    };
    for (const auto& [attributes, value, fill] : cases) {
        auto& bar =
            show(fmt::format("<progress name='bar' fill='blink1.png' {}/>", attributes)).get<MenuProgress2D>("bar");
        // The value goes in before its range. It must not be cut to the default maximum of 100, or
        // 200 would end up at the new minimum with only the caps showing.
        bar.setValue(value);
        bar.setMinimum(100);
        bar.setMaximum(300);
        mTest.advance();
        EXPECT_EQ(bar.mProgressBar->fillSkin()->globalBounds(), fill) << attributes << ' ' << value;
    }
}

TEST_F(MenuElements, ACheckReportsChangesFromCodeUnlessItsScreenIsHidden) {
    auto& check = show("<check name='check' actionon='on'/>").get<MenuCheck2D>("check");
    for (const bool selected : {false, true, true, false})
        check.setSelected(selected);
    // Only real changes report: the first false and the second true add nothing. With no action
    // given for switching off, that change reports an empty string.
    EXPECT_EQ(mScreen->takeActions(), (Actions{"on", ""}));

    mScreen->remove();
    check.setSelected(true);
    mScreen->add();
    // Adding twice must not make the check report twice; one entry below proves that, and also
    // that the change made while removed stayed silent.
    mScreen->add();
    check.setSelected(false);
    EXPECT_EQ(mScreen->takeActions(), Actions{""});
}

TEST_F(MenuElements, APlainInputWidensAboutItsCentre) {
    auto& input = show("<textinput name='input' x='500' y='100' height='50' padleft='10' pad='6'/>")
                      .get<MenuTextInput2D>("input");
    EXPECT_EQ(boundsOf("input"), (Rect{450, 75, 100, 50}));
    input.setText("A rather long name");
    // 16 is the left padding of 10 plus the general 6 on the right; the 12 added to the height
    // below is 6 above and 6 below.
    EXPECT_EQ(boundsOf("input").width, rt::ui::SystemText::measure({input.text()}, 20) + 16);
    EXPECT_NEAR(boundsOf("input").centre().x, 500, 1);
    input.setText("a\\nb\\nc");
    EXPECT_EQ(boundsOf("input").height, 3 * rt::ui::SystemText::lineHeight(20) + 12);
}

TEST_F(MenuElements, AnInputThatIsHiddenLosesTheFocusInSilence) {
    show("<group name='group'><textinput name='input' x='100' y='100' action='done'/></group>");
    // Hiding the input itself and hiding the group around it must both drop the focus without
    // sending "done", whereas clearMenuFocus() below does send it.
    for (const char* hidden : {"input", "group"}) {
        tap("input");
        ASSERT_TRUE(mTest.stage().focus());
        mScreen->hide(hidden);
        EXPECT_FALSE(mTest.stage().focus());
        mTest.advance();
        EXPECT_EQ(mScreen->takeActions(), Actions{});
        mScreen->show(hidden);
    }
    tap("input");
    mScreen->clearMenuFocus();
    EXPECT_EQ(mScreen->takeActions(), Actions{"done"});
}

TEST_F(MenuElements, ListsShareTheThumbOfTheFirstAndFloatingBarsFade) {
    // The first list's red thumb is used by the second as well, although that one asks for blue.
    show("<list scrollbarcolor='0xFF0000'/><list name='list' x='100' y='100' width='200' height='200' "
         "scrollbarcolor='0x0000FF' scrollbarfixed='false' showback='true'/>");
    mScreen->fillList("list", 20);
    EXPECT_EQ(mTest.capture().pixel(193, 20), 0xFF00FF00);
    // The last argument leaves the finger down, so the floating bar is still visible when the
    // pixel is read; the cancelled touch below ends the drag.
    mTest.drag({100, 100}, {100, 80}, 0.1, false);
    EXPECT_EQ(mTest.capture().pixel(193, 20), 0xFFFF0000);
    mTest.touch(TouchPhase::Cancelled, {});
    mTest.stage().inputWheel({100, 100}, {0, -9});
    mTest.advance(2);
    EXPECT_EQ(mTest.capture().pixel(193, 20), 0xFF00FF00);
}

} // namespace
} // namespace engine
