#include "engine/GameDictionary.hpp"
#include "engine/Managers/Sound_Manager.hpp"
#include "engine/Menu2D/MenuButton2D.hpp"
#include "engine/Menu2D/MenuCheck2D.hpp"
#include "engine/Menu2D/MenuImage2D.hpp"
#include "engine/Menu2D/MenuProgress2D.hpp"
#include "engine/Menu2D/MenuText2D.hpp"
#include "engine/Menu2D/MenuTextInput2D.hpp"
#include "runtime/display/MovieClip.hpp"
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
    EXPECT_EQ(mScreen->textOf("name"), std::string(30, 'W'));
    EXPECT_EQ(boundsOf("name"), (Rect{302, 276, 340, 64}));
    EXPECT_EQ(tap("first"), (Actions{"done", "done", "first"}));

    mTest.drag(mScreen->pointOf("first"), mScreen->pointOf("first") - rt::Point{0, 200});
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

TEST_F(MenuElements, LabelsGoThroughTheStringTableAndOnlyAButtonUnquotes) {
    GameDictionary table;
    table.load(*rt::parseXml(
        R"(<all><s name='hi'>old</s><t name='hi'>It&amp;apos;s\n&amp;quote;on&amp;quote;</t><s name='blank'/></all>)"));
    EXPECT_THAT(mLog.warnings, testing::ElementsAre("Error: String already - hi"));

    const std::array<const char*, 3> writtenButtonAndText[] = {{"hi", "It's\n\"on\"", "It's\n\"on\""},
                                                               {"blank", "blank", "blank"},
                                                               {"\\n&amp;quote;a\\nb", "\n\"a\nb", "\n&quote;a\nb"}};
    for (const auto& [written, button, text] : writtenButtonAndText) {
        show(fmt::format("<button name='button' label='{0}'/><text name='text' text='{0}'/>", written));
        EXPECT_EQ(mScreen->get<MenuButton2D>("button").mButton->label(), button);
        EXPECT_EQ(mScreen->get<MenuText2D>("text").mLabel->text(), text);
    }
}

TEST_F(MenuElements, AButtonKeepsItsIconAndALongLabelInside) {
    for (const char* side : {"l", "r", "t", "b"}) {
        show(fmt::format("<button name='button' asset='box' slice9='1' width='200' height='80' icon='dot' icongap='6' "
                         "iconanchor='{}' labelx='10' size='40' label='{}'/>",
                         side, std::string(30, 'W')));
        const rt::ui::Button& button = *mScreen->get<MenuButton2D>("button").mButton;
        const rt::Sprite& face = *button.currentIcon()->parent();
        EXPECT_EQ(face.globalBounds(), (Rect{-100, -40, 200, 80})) << side;

        const Rect icon = button.currentIcon()->bounds();
        const Rect label = face.children().at(1)->bounds();
        const std::map<char, double> gaps{{'l', label.x - 10 - icon.right()},
                                          {'r', icon.x + 10 - label.right()},
                                          {'t', label.y - icon.bottom()},
                                          {'b', icon.y - label.bottom()}};
        EXPECT_DOUBLE_EQ(gaps.at(*side), 6) << side;
    }
}

TEST_F(MenuElements, AButtonReportsHoversAndSoundsOncePerVisit) {
    Sound_Manager::getInstance().startSounds();
    Sound_Manager::getInstance().addSound("swish", std::make_shared<rt::Sound>(std::vector<std::int16_t>(2'000'000)));
    const auto heard = [&fx = rt::SoundGroup::named("fx")] {
        const bool isPlaying = fx.isPlaying("swish");
        fx.stopAll();
        return isPlaying;
    };
    show("<button name='button' x='100' y='100' asset='box' assethover='dot' hoveraction='over' upaction='up' "
         "soundhover='swish' sound='swish'/><image x='100' y='100' asset='box'/>");
    const rt::ui::Button& button = *mScreen->get<MenuButton2D>("button").mButton;

    const std::pair<double, bool> xAndSound[] = {{90, true}, {110, false}, {400, false}, {100, true}};
    for (const auto& [x, sounds] : xAndSound) {
        mTest.touch(TouchPhase::Hover, {x, 100});
        EXPECT_EQ(heard(), sounds) << x;
        EXPECT_EQ(button.currentSkin() == button.defaultSkin(), x == 400);
    }
    EXPECT_EQ(mScreen->takeActions(), (Actions{"over", "over", "up", "over"}));
    EXPECT_THAT(tap("button"), testing::UnorderedElementsAre("up", "", "up"));
    EXPECT_TRUE(heard());
}

TEST_F(MenuElements, AnimationsRunOnlyBetweenPlayAndStop) {
    show("<group name='group'><button name='button' asset='blink' animate='2' fps='10' play='1'/></group>"
         "<image name='image' asset='blink' animate='1' fps='10'/><image name='still' asset='blink1' animate='2'/>");
    const auto& skin = dynamic_cast<rt::MovieClip&>(*mScreen->get<MenuButton2D>("button").mButton->defaultSkin());
    const auto& picture = dynamic_cast<rt::MovieClip&>(*mScreen->get<MenuImage2D>("image").mImage);
    EXPECT_FALSE(dynamic_cast<rt::MovieClip*>(mScreen->get<MenuImage2D>("still").mImage.get()));

    mTest.advance(0.1);
    EXPECT_EQ(skin.currentFrame(), 1);
    EXPECT_EQ(picture.currentFrame(), 0);
    mScreen->hide("group");
    mScreen->playAnimation("image", false);
    mTest.advance(0.45);
    EXPECT_EQ(skin.currentFrame(), 0);
    EXPECT_EQ(picture.currentFrame(), 2);
}

TEST_F(MenuElements, ImagesOfEveryKindStayCentredWhenResized) {
    const std::pair<const char*, Rect> kinds[] = {{"", {-50, -20, 100, 40}},
                                                  {"slice3='1'", {-50, -20, 100, 40}},
                                                  {"slice9='1'", {-390, -300, 781, 600}},
                                                  {"tiled='true'", {-390, -300, 781, 600}},
                                                  {"slice3='true'", {-390, -300, 781, 600}}};
    const auto scaled = [](const Rect& bounds, double scale) {
        return Rect{bounds.x * scale, bounds.y * scale, bounds.width * scale, bounds.height * scale};
    };
    for (const double scale : {1, 2}) {
        for (const auto& [kind, bounds] : kinds) {
            show(fmt::format("<image name='image' asset='box' width='781' height='600' scale='{}' {}/>", scale, kind));
            EXPECT_EQ(boundsOf("image"), scaled(bounds, scale)) << kind;
            mScreen->get("image").setWidth(300);
            mScreen->get("image").setHeight(10);
            EXPECT_EQ(boundsOf("image"), scaled({-150, -5, 300, 10}, scale)) << kind << ' ' << scale;
        }
    }
}

TEST_F(MenuElements, AProgressBarGrowsFromItsCapsToItsFullLength) {
    struct Case {
        const char* attributes;
        double value; // of 100 to 300
        Rect fill;
    };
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
    EXPECT_EQ(mScreen->takeActions(), (Actions{"on", ""}));

    mScreen->remove();
    check.setSelected(true);
    mScreen->add();
    mScreen->add();
    check.setSelected(false);
    EXPECT_EQ(mScreen->takeActions(), Actions{""});
}

TEST_F(MenuElements, APlainInputWidensAboutItsCentre) {
    auto& input = show("<textinput name='input' x='500' y='100' height='50' padleft='10' pad='6'/>")
                      .get<MenuTextInput2D>("input");
    EXPECT_EQ(boundsOf("input"), (Rect{450, 75, 100, 50}));
    input.setText("A rather long name");
    EXPECT_EQ(boundsOf("input").width, rt::ui::SystemText::measure({input.text()}, 20) + 16);
    EXPECT_NEAR(boundsOf("input").centre().x, 500, 1);
    input.setText("a\\nb\\nc");
    EXPECT_EQ(boundsOf("input").height, 3 * rt::ui::SystemText::lineHeight(20) + 12);
}

TEST_F(MenuElements, AnInputThatIsHiddenLosesTheFocusInSilence) {
    show("<group name='group'><textinput name='input' x='100' y='100' action='done'/></group>");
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
    show("<list scrollbarcolor='0xFF0000'/><list name='list' x='100' y='100' width='200' height='200' "
         "scrollbarcolor='0x0000FF' scrollbarfixed='false' showback='true'/>");
    mScreen->fillList("list", 20);
    EXPECT_EQ(mTest.capture().pixel(193, 20), 0xFF00FF00);
    mTest.drag({100, 100}, {100, 80}, 0.1, false);
    EXPECT_EQ(mTest.capture().pixel(193, 20), 0xFFFF0000);
    mTest.touch(TouchPhase::Cancelled, {});
    mTest.stage().inputWheel({100, 100}, {0, -9});
    mTest.advance(2);
    EXPECT_EQ(mTest.capture().pixel(193, 20), 0xFF00FF00);
}

} // namespace
} // namespace engine
