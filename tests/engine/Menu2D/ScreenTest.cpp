/*
 * Checks the screen as a whole: how paths find elements, how groups are shown, hidden and created
 * late, how actions are walked, and how styles, nested menus and broken files are handled. Most
 * cases read markup into mScreen and then call it by element name, as game code would. Groups with
 * visible='false' are created on first showing, so calls made earlier have to be remembered.
 * Several cases depend on order: of siblings, of style definitions, or of show and hide calls.
 */
#include "engine/Menu2D/MenuButton2D.hpp"
#include "engine/Menu2D/MenuGroup2D.hpp"
#include "engine/Menu2D/MenuText2D.hpp"
#include "support/engine/MenuTest.hpp"

namespace engine {
namespace {

using MenuScreens = support::MenuTest;
using testing::ElementsAre;
using testing::HasSubstr;

// Lists the direct children from back to front, so the last name is the one drawn on top.
std::vector<std::string> namesOn(const rt::Sprite& sprite) {
    std::vector<std::string> names;
    for (const auto& child : sprite.children())
        names.push_back(child->name());
    return names;
}

TEST_F(MenuScreens, FindTheLaterOfTwinsAndTheEarlierOfCousins) {
    show(R"(<group name='one'><image name='cousin' x='1'/><image name='shadowed' x='2'/><image x='3'/></group>
            <group name='two'><image name='cousin' x='4'/></group>
            <image name='twin' x='5'/><button name='twin' x='6'/><image name='shadowed' x='7'/>
            <text name='scroll' x='8'/><scrolltext name='scroll' x='9'/><scrolltext name='lone' x='10'/>
            <unknown><image name='skipped'/></unknown><menu menu='kind'><image name='skipped'/></menu>)");
    // Each x marks one element. Among siblings the later wins (6), across groups the earlier group
    // wins (1), and the top level wins over a group (7) unless the path names that group (2). A
    // text comes before a scrolltext of the same name (8), which is still found when alone (10).
    const std::pair<const char*, double> found[] = {{"cousin", 1},   {"two/cousin", 4},   {"twin", 6},
                                                    {"shadowed", 7}, {"one/shadowed", 2}, {"scroll", 8},
                                                    {"lone", 10}};
    for (const auto& [path, x] : found)
        EXPECT_EQ(mScreen->get(path).mPos.x, x) << path;
    // The nameless image can be reached through findAsset, whereas find answers nothing for an
    // empty name or an empty last step.
    EXPECT_EQ(mScreen->findAsset("")->mPos.x, 3);
    // A path does not fall back to outer levels: "two/twin" fails although a twin exists at the
    // top. Elements inside an unknown tag, or in a menu whose kind nobody makes, are not read.
    for (const char* path : {"skipped", "two/twin", "twin/cousin", "one/", ""})
        EXPECT_EQ(mScreen->find(path), nullptr) << path;
}

TEST_F(MenuScreens, FillingWhatTheFileLacksDoesNothing) {
    show("<image name='image' asset='box'/><text name='text' text='kept'/>");
    // Covers a missing element, a missing parent, and a parent that is no group; the last must not
    // reach the top-level "text" either.
    for (const char* path : {"missing", "missing/text", "image/text"}) {
        mScreen->setText(path, "new");
        mScreen->fitImage(path, mAssets.getTexture("dot"), 5, 5);
        mScreen->hide(path);
        mScreen->enable(path, false);
        mScreen->spin(path, 1);
        mScreen->playAnimation(path);
        EXPECT_EQ(mScreen->textOf(path), "");
    }
    // A null picture leaves the old one in place, as the bounds below show.
    mScreen->setImage("image", nullptr);
    EXPECT_EQ(mScreen->textOf("text"), "kept");
    EXPECT_EQ(boundsOf("image"), (rt::Rect{-50, -20, 100, 40}));
}

TEST_F(MenuScreens, ShowingAGroupBringsItToTheFrontAndHidingTakesItOff) {
    show("<group name='a' visible='true'><image name='1'/><image name='2'/></group><group name='b'/><image name='c'/>");
    EXPECT_THAT(namesOn(*mScreen), ElementsAre("a", "b", "c"));
    mScreen->show("a");
    EXPECT_THAT(namesOn(*mScreen), ElementsAre("b", "c", "a"));
    mScreen->hide("a");
    EXPECT_THAT(namesOn(*mScreen), ElementsAre("b", "c"));
    // Hiding also takes the group's own children off; showing it puts them back in their order.
    EXPECT_TRUE(namesOn(mScreen->get("a")).empty());
    mScreen->show("a");
    EXPECT_THAT(namesOn(mScreen->get("a")), ElementsAre("1", "2"));

    mScreen->remove();
    EXPECT_FALSE(rt::Clock::get().contains(mScreen.get()));
    mScreen->add();
    // Adding the screen again restores the order of the file, undoing the move to the front.
    EXPECT_THAT(namesOn(*mScreen), ElementsAre("a", "b", "c"));
    EXPECT_TRUE(rt::Clock::get().contains(mScreen.get()));
}

TEST_F(MenuScreens, ADeferredGroupIsCreatedOnceWithWhatItWasToldBefore) {
    show(R"(<group name='outer' visible='false'>
              <text name='text'/><image name='image' asset='box'/>
              <scrollgroup name='inner' visible='false'><button name='button' asset='box'/></scrollgroup>
            </group>)",
         false);
    mScreen->setText("text", "Early");
    mScreen->fitImage("image", mAssets.getTexture("dot"), 300, 80);
    mScreen->playAnimation("button");
    // The label does not exist yet: the text is kept by the element and used when the label is
    // made.
    EXPECT_FALSE(mScreen->get<MenuText2D>("text").mLabel);

    // The inner group is shown while its parent is still hidden, and must appear once the parent
    // does.
    mScreen->show("inner");
    mScreen->show("outer");
    EXPECT_EQ(mScreen->get<MenuText2D>("text").mLabel->text(), "Early");
    // The picture keeps its shape inside 300 x 80, so the smaller side decides and it becomes 80 x
    // 80.
    EXPECT_EQ(boundsOf("image"), (rt::Rect{-40, -40, 80, 80}));
    // One child each proves that the two show() calls did not create the contents twice.
    EXPECT_EQ(mScreen->get("button").children().size(), 1);
    EXPECT_EQ(mScreen->get("inner").children().size(), 1);
    EXPECT_TRUE(mScreen->get("button").isShowing());
}

TEST_F(MenuScreens, TheStageKeepsTheColourOfTheLastScreenThatHadOne) {
    fresh().read("<menu background='0x888888'/>");
    mScreen->add();
    // This screen names no background, so the stage must keep the earlier colour.
    show("");
    EXPECT_EQ(mTest.stage().color(), 0x888888);
}

TEST_F(MenuScreens, WalkTokensWithTheirArgumentsAndReturnTheRest) {
    std::string done;
    const std::string rest =
        fresh().walkActions("odd:sounds:skip:skip:back:even:sounds",
                            {{"back", [&] { done += "back "; }},
                             {"sounds", [&](const std::string& volume) { done += "sounds=" + volume + ' '; }},
                             {"skip", [&] { done += "skip "; }, MenuAction::Silent}},
                            [&] { done += '*'; });
    EXPECT_EQ(done, "*sounds=skip skip *back *sounds= ");
    EXPECT_EQ(rest, "odd:even");
}

TEST_F(MenuScreens, MayBeDroppedByTheirOwnElementsWhichMayOutliveThem) {
    for (const std::string tag : {"button", "togglebutton", "check", "radio", "toggle", "slider"}) {
        show(fmt::format("<radiogroup><{} name='it' asset='box' x='200' y='200'/></radiogroup>", tag));
        // A weak pointer lets the check see the screen go without keeping it alive, while the
        // element below is held on purpose to outlive it.
        const std::weak_ptr<support::FixtureScreen> watched = mScreen;
        const auto element = rt::share(&mScreen->get("it"));
        // Drops the screen in the middle of the element's own touch handling, which must finish
        // without its menu.
        mScreen->onAction = [this] {
            mTest.stage().removeChildren();
            mScreen.reset();
        };
        mTest.tap(mScreen->pointOf("it", {0.2, 0.5}));

        ASSERT_TRUE(watched.expired()) << tag;
        EXPECT_EQ(element->parentMenu(), nullptr);
        // An element without a menu must still bear being added and removed.
        element->add();
        element->remove();
    }
}

TEST_F(MenuScreens, StylesServeLaterElementsFromTheTopLevelOnly) {
    mAssets.addXml("shared", rt::parseXml("<menu><image name='pulled'/></menu>"));
    show(R"(<button name='early' style='big' asset='dot'/>
            <style name='big' asset='box.png' label='Go' action='go' size='33' x='300' y='200' alpha='0.5' width='90' drop='true'/>
            <group name='group'><textstyle name='local' x='50' file='shared'/><image name='inside' style='local'/></group>
            <button name='button' style='big' asset='blink1'/>
            <image name='image' style='big' y='0'/><text name='text' style='big'/><slider name='slider' style='big' y='500'/>)");
    // The style is defined after this button, so it has no effect on it.
    EXPECT_EQ(mScreen->get("early").position(), rt::Point{});
    EXPECT_EQ(mScreen->get("inside").position(), rt::Point{});
    // The element's own asset wins over the style's: the 60 x 60 picture is centred on the style's
    // (300, 200).
    EXPECT_EQ(boundsOf("button"), (rt::Rect{270, 170, 60, 60}));
    EXPECT_EQ(mScreen->textOf("button"), "Go");
    EXPECT_EQ(tap("button"), Actions{"go"});
    // y comes from the element and x from the style. The style's width of 90 does not change a
    // plain image but does set the text's width below.
    EXPECT_EQ(boundsOf("image"), (rt::Rect{250, -20, 100, 40}));
    EXPECT_EQ(mScreen->get<MenuText2D>("text").mDropLabel->width(), 90);
    EXPECT_EQ(mScreen->get("image").alpha(), 0.5);
    // A slider does not take the style's alpha, although the image does.
    EXPECT_EQ(mScreen->get("slider").alpha(), 1);
    // The file named by the style inside the group puts its image on the top level, ahead of that
    // group.
    EXPECT_THAT(namesOn(*mScreen), ElementsAre("early", "pulled", "group", "button", "image", "text", "slider"));
}

TEST_F(MenuScreens, ANestedMenuAnswersForItsOwnElements) {
    // Makes a nested screen for the kind "row" only; a null answer leaves the menu out. The
    // callback is shared by all menus and captures this case, so it is cleared as soon as the
    // markup has been read.
    MenuBase2D::mNewMenuCallback = [this](MenuBase2D& enclosing, const std::string& kind) {
        return kind == "row" ? std::make_shared<support::FixtureScreen>(&enclosing, &mAssets) : nullptr;
    };
    show("<menu name='row' menu='row'><button name='button' asset='box' action='go'/></menu><menu name='other' "
         "menu='other'/>");
    MenuBase2D::mNewMenuCallback = nullptr;
    EXPECT_EQ(mScreen->find("button"), nullptr);
    EXPECT_EQ(mScreen->find("other"), nullptr);
    // The nested menu keeps the action for itself; the enclosing screen can reach its button by
    // path but hears nothing.
    EXPECT_EQ(tap("row/button"), Actions{});
    EXPECT_EQ(mScreen->get<support::FixtureScreen>("row").takeActions(), Actions{"go"});
}

TEST_F(MenuScreens, BadFilesCostALogLineAndKeepTheRestOfTheScreen) {
    std::string deep;
    // 100000 opening tags followed by as many closing ones make groups nested far deeper than can
    // be followed one call per level.
    for (const char* tag : {"<group>", "</group>"})
        for (int level = 0; level < 100000; ++level)
            deep += tag;
    mAssets.addXml("loop", rt::parseXml("<menu><style file='loop'/><style file='loop'/></menu>"));
    // Each file includes the next one twice, so the work doubles at every level and reaches about
    // 2^40 unless reading is cut off. None includes itself, so the check for loops does not catch
    // this.
    for (int level = 0; level < 40; ++level)
        mAssets.addXml(
            fmt::format("fork{}", level),
            rt::parseXml(fmt::format("<menu><style file='fork{0}'/><style file='fork{0}'/></menu>", level + 1)));

    const std::pair<std::string, const char*> cases[] = {
        {deep, "too deep"},
        {"<style file='loop'/>", "includes itself"},
        {"<style file='fork0'/>", "too large"},
        {"<image asset='gone'/>", "gone"},
        {"<image asset='gone' animate='1'/>", "gone"},
        {"<text font='gone' text='Still here' size='1e300' width='1'/>", "gone"},
        {"<button asset='gone'/>", "gone"},
        {"<progress fill='gone'/>", "gone"},
        {"<textinput asset='gone' slice9='1'/>", "gone"},
        {"<scrolltext scrollbartexture='gone'/>", "gone"},
        {"<pickerlist asset='gone'/>", "gone"},
        {"<toggle backtexture='gone'/>", "gone"},
    };
    for (const auto& [elements, complaint] : cases) {
        mLog.warnings.clear();
        // The sound image comes first in each screen and must still be showing whatever follows
        // it.
        show("<image name='rest' asset='box'/>" + elements);
        mTest.stage().validate();
        EXPECT_TRUE(mScreen->get("rest").isShowing()) << complaint;
        // Each warning must contain the expected words, so no other complaint may slip in. One
        // warning is due per case, but two for the loop, whose file includes itself twice.
        EXPECT_THAT(mLog.warnings, testing::AllOf(testing::Each(HasSubstr(complaint)),
                                                  testing::SizeIs(elements.find("loop") == elements.npos ? 1 : 2)));
    }
}

} // namespace
} // namespace engine
