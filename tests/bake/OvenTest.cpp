/*
 * The tests bake a small set of sources into a scratch folder and check what comes out, what is
 * redone and what survives a failure. Each step leans on the previous bake, because the oven
 * compares the present sources and outputs with what it did before.
 */
#include "Workshop.hpp"

namespace bake {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;
using testing::Not;
using testing::SizeIs;
using testing::ThrowsMessage;

class OvenTest : public Workshop {
protected:
    OvenTest() {
        source("shared/dot.svg", svg(8, 8, R"(<circle cx="4" cy="4" r="3"/>)"));
        source("art/sign.svg", svg(40, 20, R"(<text y="15" font-family="Dosis">Goal</text>)"));
        source("game/art/ball.svg", svg(8, 8, R"(<include href="dot.svg"/>)"));
        source("xml/menus/Main.xml", "<menu/>");
        source("sounds/tap.tune", "voice snare 1 4 x");
    }
};

TEST_F(OvenTest, GivesTheSameBytesEveryTime) {
    bake();
    const Files first = baked();
    fs::remove_all(mOven.output);
    bake();
    // Two empty maps would also compare equal, so one known file has to be there.
    EXPECT_THAT(first, Contains(Key("artiOS/framework_art@1x.png")));
    EXPECT_TRUE(baked() == first);
}

TEST_F(OvenTest, RedoesOnlyWhatChanged) {
    // The six are two atlases at two scales each, one menu and one sound.
    EXPECT_THAT(bake(), SizeIs(6));
    EXPECT_THAT(bake(), IsEmpty());

    source("shared/dot.svg", svg(8, 8, R"(<circle cx="4" cy="4" r="2"/>)"));
    // ball.svg includes dot.svg and sign.svg does not, so just the match atlas is redone.
    EXPECT_THAT(bake(), ElementsAre("game/art/match_art@1x", "game/art/match_art@2x"));

    // No source has changed here; a missing output is reason enough to bake it again.
    fs::remove(mOven.output / "sounds/tap.wav");
    EXPECT_THAT(bake(), ElementsAre("sounds/tap.wav"));

    mOven.recipeVersion = "second";
    EXPECT_THAT(bake(), SizeIs(6));
}

TEST_F(OvenTest, RemovesWhatHasLostItsSource) {
    bake();
    fs::rename(mAssets / "xml/menus/Main.xml", mAssets / "xml/menus/Start.xml");
    bake();
    EXPECT_THAT(baked(), Not(Contains(Key("xml/menus/Main.xml"))));
    EXPECT_THAT(baked(), Contains(Key("xml/menus/Start.xml")));
}

TEST_F(OvenTest, NamesTheFaultInASourceAndKeepsTheLastGoodData) {
    bake();
    const Files good = baked();
    // Each text overwrites the same bad.svg, so the faults do not pile up. Texts holding a bracket
    // followed by a quote need the longer raw string delimiter.
    const std::map<std::string, std::string> faults{
        {"<svg><g></svg>", "bad.svg: Start-end tags mismatch"},
        {"<svg/>", "needs a width and a height"},
        {svg(4, 4, R"-(<rect fill="var(--puce)"/>)-"), "no variable --puce"},
        {svg(4, 4, R"-(<rect x="calc(2 +)"/>)-"), "cannot work out calc(2 +)"},
        {svg(4, 4, R"(<include href="bad.svg"/>)"), "includes itself"},
        {svg(4, 4, R"(<variants><variant name="sign"/></variants>)"), "two pictures are named sign"},
        {svg(4, 2100, R"(<rect width="4" height="2100"/>)"), "do not fit"},
    };
    for (const auto& [text, message] : faults) {
        source("art/bad.svg", text);
        EXPECT_THAT([&] { bake(); }, ThrowsMessage<Error>(HasSubstr(message)));
    }
    EXPECT_TRUE(baked() == good);
}

} // namespace
} // namespace bake
