/*
 * Widgets that hold a choice or a position are driven by taps, drags and direct calls, then
 * compared with the actions they report and the state they show. Most tests use the screen from
 * the choices fixture; others replace it with a few lines of XML. Touch points are given as shares
 * of a widget's size, and time must be advanced after a gesture before positions are read.
 */
#include "engine/Menu2D/MenuPickerList2D.hpp"
#include "engine/Menu2D/MenuRadio2D.hpp"
#include "engine/Menu2D/MenuScrollText2D.hpp"
#include "engine/Menu2D/MenuSlider2D.hpp"
#include "engine/Menu2D/MenuToggleButton2D.hpp"
#include "engine/Menu2D/MenuToggleSwitch2D.hpp"
#include "engine/game/GameBase.hpp"
#include "runtime/ui/PatchImage.hpp"
#include "support/engine/MenuTest.hpp"

namespace engine {
namespace {

class MenuChoices : public support::MenuTest {
protected:
    MenuChoices() { mScreen = support::FixtureScreen::open(mTest, mAssets, "choices"); }
    // Runs after each test, while the log in the base class still exists, so a warning from a menu
    // fails the test that caused it.
    ~MenuChoices() override { EXPECT_THAT(mLog.warnings, testing::IsEmpty()); }

    // from and to are shares of the widget's width at half its height, and may go past 1 to leave
    // the widget. The 0.3 s let a moving thumb come to rest before the actions are taken.
    Actions drag(std::string_view path, double from, double to) {
        mTest.drag(mScreen->pointOf(path, {from, 0.5}), mScreen->pointOf(path, {to, 0.5}));
        mTest.advance(0.3);
        return mScreen->takeActions();
    }
};

TEST_F(MenuChoices, AToggleButtonReportsTheTapAndTheChange) {
    auto& hints = mScreen->get<MenuToggleButton2D>("hints");
    // One action is for the tap and one for the change; setSelected below causes just the second.
    EXPECT_EQ(tap("hints"), (Actions{"hints", "hints"}));
    EXPECT_TRUE(hints.selected());
    EXPECT_NE(hints.mButton->currentSkin(), hints.mButton->defaultSkin());

    hints.setSelected(false);
    mTest.advance();
    EXPECT_EQ(mScreen->takeActions(), Actions{"hints"});
    EXPECT_EQ(hints.mButton->currentSkin(), hints.mButton->defaultSkin());
}

TEST_F(MenuChoices, ASwitchFlipsOnATapOrADragPastTheMiddle) {
    const rt::ui::Button& thumb = mScreen->get<MenuToggleSwitch2D>("switch").mToggle->thumb();
    // Let go before the middle, the thumb slides back to its place and nothing is reported.
    EXPECT_EQ(drag("switch", 0.2, 0.35), Actions{});
    EXPECT_EQ(thumb.bounds().x, 6);
    EXPECT_EQ(drag("switch", 0.2, 0.7), Actions{"on"});
    EXPECT_EQ(thumb.bounds().right(), 154);
    // The thumb already rests at this end, so a tap toggles the switch and does not choose a side.
    EXPECT_EQ(tap("switch", {0.9, 0.5}), Actions{"off"});
}

TEST_F(MenuChoices, RadiosExcludeThoseOfTheirOwnGroup) {
    EXPECT_EQ(tap("left"), Actions{"left"});
    EXPECT_EQ(tap("left"), Actions{});
    tap("plainRadio");
    // The newly chosen radio reports first, then the one that loses its place. The plain radio is
    // in another group and stays selected.
    EXPECT_EQ(tap("right"), (Actions{"right", "not-left"}));
    mScreen->get<MenuRadio2D>("both").setSelected(true);
    EXPECT_EQ(mScreen->takeActions(), (Actions{"both", "not-right"}));
    EXPECT_TRUE(mScreen->get<MenuRadio2D>("plainRadio").selected());
}

TEST_F(MenuChoices, ASliderReportsEachWholeStepOnce) {
    auto& slider = mScreen->get<MenuSlider2D>("power");
    EXPECT_EQ(tap("power", {0.52, 0.5}), Actions{}) << "taking hold of the thumb does not move it";
    // The value goes from 50 to 53 and each whole step is reported: 51, 52, 53. Round brackets are
    // needed to get three copies of the name.
    EXPECT_EQ(drag("power", 0.5, 0.527), Actions(3, "power"));
    EXPECT_EQ(slider.value(), 53);
    // The drag ends beyond the right end, and the value stops at 100.
    drag("power", 0.53, 1.2);
    EXPECT_EQ(slider.value(), 100);
    EXPECT_EQ(tap("power", {0.01, 0.5}), Actions{"power"});
    EXPECT_EQ(slider.value(), 0);
}

TEST_F(MenuChoices, ASliderInAScrollGroupKeepsItsDrag) {
    // The image at 900 makes the group wider than its 300, so it could scroll sideways and compete
    // for the same drag.
    show("<scrollgroup x='300' y='100' width='300' height='100'><slider name='slider' y='40'/><image asset='box' "
         "x='900'/></scrollgroup>");
    drag("slider", 0.5, 0);
    EXPECT_EQ(mScreen->get<MenuSlider2D>("slider").value(), 0);
}

TEST_F(MenuChoices, APickerDropsDownScrollsPicksAndCloses) {
    auto& team = mScreen->get<MenuPickerList2D>("team");
    const rt::ui::PickerList& picker = *team.mPickerList;
    EXPECT_EQ(picker.button().label(), "Pick a team");
    tap("team");
    const rt::Rect list = picker.list().globalBounds();
    EXPECT_EQ(list, (rt::Rect{boundsOf("team").x, boundsOf("team").bottom(), 300, 210}));

    // Dragging up by 250 scrolls the list; the two seconds let it settle, so that the tap hits a
    // row at rest. The tap picks index 6, counted from 0.
    mTest.drag(list.centre(), list.centre() - rt::Point{0, 250});
    mTest.advance(2);
    mTest.tap({list.centre().x, list.bottom() - 20});
    EXPECT_EQ(mScreen->takeActions(), Actions{"team"});
    EXPECT_EQ(team.selected(), 6);
    EXPECT_EQ(picker.button().label(), "Spain");
    EXPECT_FALSE(picker.isOpen());

    tap("team");
    // The first touch outside is used up by closing the list, so the button beneath reports
    // nothing.
    EXPECT_EQ(tap("hints"), Actions{}) << "a touch elsewhere only closes the list";
    EXPECT_FALSE(picker.isOpen());
    tap("team");
    mScreen->hide("team");
    // A hidden picker still takes a selection, but stays closed and reports nothing.
    team.setSelected(0);
    EXPECT_FALSE(picker.isOpen());
    EXPECT_EQ(mScreen->takeActions(), Actions{});
}

TEST_F(MenuChoices, APickerAtTheBottomOpensUpwardsAtTheGamesScale) {
    GameBase::mStage = &mTest.stage();
    auto& picker = show("<pickerlist name='picker' x='100' y='730' width='200' height='60' items='a,b'/>")
                       .get<MenuPickerList2D>("picker");
    tap("picker");
    const rt::ui::List& list = picker.mPickerList->list();
    EXPECT_EQ(list.scaleY(), 1.2);
    // The picker is centred on 730 and 60 high, so its top is at 700. A list opening upwards has
    // to end exactly there.
    EXPECT_DOUBLE_EQ(list.globalBounds().bottom(), 700);
    mTest.tap(list.renderers().back()->globalBounds().centre());
    EXPECT_EQ(picker.selected(), 1);
    EXPECT_EQ(mScreen->takeActions(), Actions{}) << "it has no action";
}

TEST_F(MenuChoices, APickerKeepsItsFileItemsAndStaysQuietWhileHidden) {
    show("<group name='later' visible='false'><pickerlist name='kit' items='Home,Away,Third' label='Kit'/></group>"
         "<pickerlist name='hidden' x='500' y='300' visible='false' items='One' action='hidden'/>",
         false);
    auto& kit = mScreen->get<MenuPickerList2D>("kit");
    // While the group is hidden, addData leaves Spare as the one item. Showing the group brings
    // back the items written in the XML, with nothing selected, which is -1, and the label as the
    // prompt.
    kit.addData({"Spare"});
    EXPECT_THAT(kit.getData(), testing::ElementsAre("Spare"));
    mScreen->show("later");
    EXPECT_THAT(kit.getData(), testing::ElementsAre("Home", "Away", "Third"));
    EXPECT_EQ(kit.selected(), -1);
    EXPECT_EQ(kit.mPickerList->button().label(), "Kit");

    auto& hidden = mScreen->get<MenuPickerList2D>("hidden");
    EXPECT_FALSE(hidden.isShowing());
    mTest.tap({500, 300});
    EXPECT_FALSE(hidden.mPickerList->isOpen());
    // This picker has an action, so the empty result comes from its being hidden.
    hidden.setSelected(0);
    EXPECT_EQ(mScreen->takeActions(), Actions{});
}

TEST_F(MenuChoices, AScrollTextScrollsAsFarAsItsTextGoes) {
    auto& rules = mScreen->get<MenuScrollText2D>("rules");
    EXPECT_EQ(boundsOf("rules"), (rt::Rect{52, 516, 920, 200}));
    // The drag goes 180 up and also 100 to the left, but the text must move vertically alone.
    mTest.drag({500, 700}, {400, 520});
    mTest.advance(2);
    const double line = rt::ui::SystemText::lineHeight(24);
    // The text has eight lines and the view is 160 high, the box's 200 less a padding of 20 above
    // and below.
    EXPECT_EQ(rules.mScrollText->verticalScrollPosition(), 8 * line - 160);
    EXPECT_EQ(rules.mScrollText->horizontalScrollPosition(), 0);

    rules.setText("Two\\nlines");
    mTest.advance(1);
    EXPECT_EQ(rules.text(), "Two\nlines");
    // Two lines fit into the view, so the old scroll position must not remain.
    EXPECT_EQ(rules.mScrollText->verticalScrollPosition(), 0);
}

TEST_F(MenuChoices, AScrollTextWithOnlyASizeIsGreenWithItsTextCentredInsideThePadding) {
    show("<scrolltext x='500' y='300' width='400' height='200' text='Hello'/>");
    const rt::Bitmap picture = mTest.capture();
    EXPECT_EQ(picture.pixel(302, 202), 0xFF00FF00);
    // Grows to enclose each pixel that is not background. A width of 0 means that none has been
    // found yet; if that stays so, the centre at 1000 fails the check below.
    rt::Rect ink{1000, 1000, 0, 0};
    for (int y = 200; y < 400; ++y)
        for (int x = 300; x < 700; ++x)
            if (picture.pixel(x, y) != 0xFF00FF00)
                ink = ink.width == 0 ? rt::Rect{double(x), double(y), 1, 1} : ink.united({double(x), double(y), 1, 1});
    EXPECT_NEAR(ink.centre().x, 500, 2);
    // The box starts at 200, so 220 is the top of the text area. The text must fit into one line
    // of size 20 from there.
    EXPECT_GE(ink.y, 220);
    EXPECT_LT(ink.bottom(), 220 + rt::ui::SystemText::lineHeight(20));
}

TEST_F(MenuChoices, ScrollTextsShareTheMadeThumbAndCutANamedOneInThirds) {
    // At texture scale 2 the 60 rows are 30 units, so each band of 20 rows is 10 units high.
    rt::Bitmap bands(10, 60, 0xFF0000FF); // red, green and blue, each 10 high at the texture's scale
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 10; ++x)
            bands.setPixel(x, y, y < 20 ? 0xFFFF0000 : 0xFF00FF00);
    mAssets.addTexture("bands", rt::Texture::fromBitmap(bands, 2));
    std::string lines = "1";
    // Forty lines overflow the box, so there is something to scroll and a thumb to look at.
    for (int line = 2; line <= 40; ++line)
        lines += fmt::format("\\n{}", line);
    show(fmt::format("<scrolltext name='a' x='200' y='300' width='300' height='400' text='{0}'/>"
                     "<scrolltext name='b' x='500' y='300' width='300' height='400' text='{0}'/>"
                     "<scrolltext name='c' x='800' y='300' width='300' height='400' backcolor='0xFFFFFF' "
                     "scrollbartexture='bands' text='{0}'/>",
                     lines));
    mTest.advance();
    const auto thumbOf = [&](const char* name) -> const rt::DisplayObject& {
        return *mScreen->get<MenuScrollText2D>(name).mScrollText->scrollBar(rt::ui::Direction::Vertical)->thumb();
    };
    const auto textureOf = [&](const char* name) {
        return dynamic_cast<const rt::ui::PatchImage&>(thumbOf(name)).texture();
    };
    EXPECT_EQ(textureOf("a"), mAssets.getTexture("default_tolvern_scroll"));
    EXPECT_EQ(textureOf("b"), textureOf("a"));

    // A first cap of 10 and a middle of 20 leave no second cap: the blue band stretches with the green one.
    const rt::Rect thumb = thumbOf("c").globalBounds();
    // The thumb has to be clearly taller than the texture's 30 units, or the stretching would not
    // show.
    ASSERT_GT(thumb.height, 60);
    const rt::Bitmap picture = mTest.capture();
    // share runs over the part below the 10 high cap. In a thumb 110 high, 0.25 is 35 from the top
    // and 0.75 is 85, either side of the change from green to blue at 60.
    const auto at = [&](double share) {
        return picture.pixel(int(thumb.centre().x), int(thumb.y + 10 + share * (thumb.height - 10)));
    };
    EXPECT_EQ(picture.pixel(int(thumb.centre().x), int(thumb.y + 5)), 0xFFFF0000);
    EXPECT_EQ(at(0.25), 0xFF00FF00);
    EXPECT_EQ(at(0.75), 0xFF0000FF);
}

} // namespace
} // namespace engine
