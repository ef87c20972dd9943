#include "engine/Menu2D/MenuPickerList2D.hpp"
#include "engine/Menu2D/MenuRadio2D.hpp"
#include "engine/Menu2D/MenuScrollText2D.hpp"
#include "engine/Menu2D/MenuSlider2D.hpp"
#include "engine/Menu2D/MenuToggleButton2D.hpp"
#include "engine/Menu2D/MenuToggleSwitch2D.hpp"
#include "engine/game/GameBase.hpp"
#include "support/engine/MenuTest.hpp"

namespace engine {
namespace {

class MenuChoices : public support::MenuTest {
protected:
    MenuChoices() { mScreen = support::FixtureScreen::open(mTest, mAssets, "choices"); }
    ~MenuChoices() override { EXPECT_THAT(mLog.warnings, testing::IsEmpty()); }

    Actions drag(std::string_view path, double from, double to) {
        mTest.drag(mScreen->pointOf(path, {from, 0.5}), mScreen->pointOf(path, {to, 0.5}));
        mTest.advance(0.3);
        return mScreen->takeActions();
    }
};

TEST_F(MenuChoices, AToggleButtonReportsTheTapAndTheChange) {
    auto& hints = mScreen->get<MenuToggleButton2D>("hints");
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
    EXPECT_EQ(drag("switch", 0.2, 0.35), Actions{});
    EXPECT_EQ(thumb.bounds().x, 6);
    EXPECT_EQ(drag("switch", 0.2, 0.7), Actions{"on"});
    EXPECT_EQ(thumb.bounds().right(), 154);
    EXPECT_EQ(tap("switch", {0.9, 0.5}), Actions{"off"});
}

TEST_F(MenuChoices, RadiosExcludeThoseOfTheirOwnGroup) {
    EXPECT_EQ(tap("left"), Actions{"left"});
    EXPECT_EQ(tap("left"), Actions{});
    tap("plainRadio");
    EXPECT_EQ(tap("right"), (Actions{"right", "not-left"}));
    mScreen->get<MenuRadio2D>("both").setSelected(true);
    EXPECT_EQ(mScreen->takeActions(), (Actions{"both", "not-right"}));
    EXPECT_TRUE(mScreen->get<MenuRadio2D>("plainRadio").selected());
}

TEST_F(MenuChoices, ASliderReportsEachWholeStepOnce) {
    auto& slider = mScreen->get<MenuSlider2D>("power");
    EXPECT_EQ(tap("power", {0.52, 0.5}), Actions{}) << "taking hold of the thumb does not move it";
    EXPECT_EQ(drag("power", 0.5, 0.527), Actions(3, "power"));
    EXPECT_EQ(slider.value(), 53);
    drag("power", 0.53, 1.2);
    EXPECT_EQ(slider.value(), 100);
    EXPECT_EQ(tap("power", {0.01, 0.5}), Actions{"power"});
    EXPECT_EQ(slider.value(), 0);
}

TEST_F(MenuChoices, ASliderInAScrollGroupKeepsItsDrag) {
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

    mTest.drag(list.centre(), list.centre() - rt::Point{0, 250});
    mTest.advance(2);
    mTest.tap({list.centre().x, list.bottom() - 20});
    EXPECT_EQ(mScreen->takeActions(), Actions{"team"});
    EXPECT_EQ(team.selected(), 6);
    EXPECT_EQ(picker.button().label(), "Spain");
    EXPECT_FALSE(picker.isOpen());

    tap("team");
    EXPECT_EQ(tap("hints"), Actions{}) << "a touch elsewhere only closes the list";
    EXPECT_FALSE(picker.isOpen());
    tap("team");
    mScreen->hide("team");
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
    EXPECT_DOUBLE_EQ(list.globalBounds().bottom(), 700);
    mTest.tap(list.renderers().back()->globalBounds().centre());
    EXPECT_EQ(picker.selected(), 1);
    EXPECT_EQ(mScreen->takeActions(), Actions{}) << "it has no action";
}

TEST_F(MenuChoices, AScrollTextScrollsAsFarAsItsTextGoes) {
    auto& rules = mScreen->get<MenuScrollText2D>("rules");
    EXPECT_EQ(boundsOf("rules"), (rt::Rect{52, 516, 920, 200}));
    mTest.drag({500, 700}, {400, 520});
    mTest.advance(2);
    const double line = rt::ui::SystemText::lineHeight(24);
    EXPECT_EQ(rules.mScrollText->verticalScrollPosition(), 8 * line - 160);
    EXPECT_EQ(rules.mScrollText->horizontalScrollPosition(), 0);

    rules.setText("Two\\nlines");
    mTest.advance(1);
    EXPECT_EQ(rules.text(), "Two\nlines");
    EXPECT_EQ(rules.mScrollText->verticalScrollPosition(), 0);
}

} // namespace
} // namespace engine
