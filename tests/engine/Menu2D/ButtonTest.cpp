/*
 * Small menus written as XML are shown on a test stage, then touched or left to run. What the
 * player would notice is checked: label text, layout, skins, sounds and reported actions. Touches
 * and time reach the menu through the test stage, and actions gather in the screen until they are
 * taken.
 */
#include "engine/GameDictionary.hpp"
#include "engine/Managers/Sound_Manager.hpp"
#include "engine/Menu2D/MenuButton2D.hpp"
#include "engine/Menu2D/MenuImage2D.hpp"
#include "engine/Menu2D/MenuText2D.hpp"
#include "runtime/display/MovieClip.hpp"
#include "support/engine/MenuTest.hpp"

namespace engine {
namespace {

using MenuButtons = support::MenuTest;
using rt::Rect;
using rt::TouchPhase;

TEST_F(MenuButtons, LabelsGoThroughTheStringTableAndOnlyAButtonUnquotes) {
    GameDictionary table;
    // The second entry for hi replaces the first and leaves a warning. Parsing turns &amp;apos;
    // into &apos;, which is still to be unquoted when the table gets it.
    table.load(*rt::parseXml(
        R"(<all><s name='hi'>old</s><t name='hi'>It&amp;apos;s\n&amp;quote;on&amp;quote;</t><s name='blank'/></all>)"));
    EXPECT_THAT(mLog.warnings, testing::ElementsAre("Error: String already - hi"));

    // The first two rows are keys in the table: hi is found, and blank, being empty, falls back to
    // its key. The third is no key; both elements turn the written \n into a line break, but the
    // text keeps its &quote;.
    const std::array<const char*, 3> writtenButtonAndText[] = {{"hi", "It's\n\"on\"", "It's\n\"on\""},
                                                               {"blank", "blank", "blank"},
                                                               {"\\n&amp;quote;a\\nb", "\n\"a\nb", "\n&quote;a\nb"}};
    for (const auto& [written, button, text] : writtenButtonAndText) {
        show(fmt::format("<button name='button' label='{0}'/><text name='text' text='{0}'/>", written));
        EXPECT_EQ(mScreen->get<MenuButton2D>("button").mButton->label(), button);
        EXPECT_EQ(mScreen->get<MenuText2D>("text").mLabel->text(), text);
    }
}

TEST_F(MenuButtons, AButtonKeepsItsIconAndALongLabelInside) {
    for (const char* side : {"l", "r", "t", "b"}) {
        show(fmt::format("<button name='button' asset='box' slice9='1' width='200' height='80' icon='dot' icongap='6' "
                         "iconanchor='{}' labelx='10' size='40' label='{}'/>",
                         side, std::string(30, 'W')));
        const rt::ui::Button& button = *mScreen->get<MenuButton2D>("button").mButton;
        const rt::Sprite& face = *button.currentIcon()->parent();
        // Thirty letters at size 40 are far wider than 200, yet the face must keep its size.
        EXPECT_EQ(face.globalBounds(), (Rect{-100, -40, 200, 80})) << side;

        const Rect icon = button.currentIcon()->bounds();
        const Rect label = face.children().at(1)->bounds();
        // labelx moves the label 10 to the right, so that is taken out again before a sideways gap
        // is measured. Above and below it has no effect on the gap.
        const std::map<char, double> gaps{{'l', label.x - 10 - icon.right()},
                                          {'r', icon.x + 10 - label.right()},
                                          {'t', label.y - icon.bottom()},
                                          {'b', icon.y - label.bottom()}};
        EXPECT_DOUBLE_EQ(gaps.at(*side), 6) << side;
    }
}

TEST_F(MenuButtons, AButtonReportsHoversAndSoundsOncePerVisit) {
    Sound_Manager::getInstance().startSounds();
    Sound_Manager::getInstance().addSound("swish", std::make_shared<rt::Sound>(std::vector<std::int16_t>(2'000'000)));
    // Stops the group after looking, so each answer covers what has happened since the last one.
    const auto heard = [&fx = rt::SoundGroup::named("fx")] {
        const bool isPlaying = fx.isPlaying("swish");
        fx.stopAll();
        return isPlaying;
    };
    // The image comes later and lies over the button at the same place, but must not keep hovers
    // or taps from it.
    show("<button name='button' x='100' y='100' asset='box' assethover='dot' hoveraction='over' upaction='up' "
         "soundhover='swish' sound='swish'/><image x='100' y='100' asset='box'/>");
    const rt::ui::Button& button = *mScreen->get<MenuButton2D>("button").mButton;

    // 90 enters the button, 110 stays on it, 400 leaves and 100 enters again. The sound marks
    // entering, while the action over is reported for each hover on the button, 110 included.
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

TEST_F(MenuButtons, AnimationsRunOnlyBetweenPlayAndStop) {
    show("<group name='group'><button name='button' asset='blink' animate='2' fps='10' play='1'/></group>"
         "<image name='image' asset='blink' animate='1' fps='10'/><image name='still' asset='blink1' animate='2'/>");
    // The cast to a reference throws if the skin is not a clip, so the test cannot go on with a
    // wrong type. The pointer cast below gives null instead, as wanted for still.
    const auto& skin = dynamic_cast<rt::MovieClip&>(*mScreen->get<MenuButton2D>("button").mButton->defaultSkin());
    const auto& picture = dynamic_cast<rt::MovieClip&>(*mScreen->get<MenuImage2D>("image").mImage);
    EXPECT_FALSE(dynamic_cast<rt::MovieClip*>(mScreen->get<MenuImage2D>("still").mImage.get()));

    mTest.advance(0.1);
    EXPECT_EQ(skin.currentFrame(), 1);
    EXPECT_EQ(picture.currentFrame(), 0);
    mScreen->hide("group");
    mScreen->playAnimation("image", false);
    // Four frame steps fit into 0.45 s at 10 fps. The image has stopped at frame 2 instead of
    // starting over, and the button's clip went back to 0 when its group was hidden.
    mTest.advance(0.45);
    EXPECT_EQ(skin.currentFrame(), 0);
    EXPECT_EQ(picture.currentFrame(), 2);
}

} // namespace
} // namespace engine
