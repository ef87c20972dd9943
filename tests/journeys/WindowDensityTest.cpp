// A window made larger or smaller than it started shows the art that its pixels need, as a window started at that
// size does, through every screen and back.
#include "runtime/assets/AssetManager.hpp"
#include "runtime/display/TexturePage.hpp"
#include "support/game/MatchSteps.hpp"
#include "zarnchallenge/ZarnChallenge.hpp"

#include <gtest/gtest.h>

namespace support {
namespace {

/// The window resized to that many of its pixels along each of the stage's; frames are drawn until its art is in.
void resizeWindow(GameDriver& game, double windowScale) {
    game.stage().stage().setWindowScale(windowScale);
    rt::AssetManager& assets = *game.controller().mAssetManager;
    for (int frame = 0; frame < 1000 && assets.isChangingScale(); ++frame) {
        rt::finishBackgroundWork();
        game.stage().advance();
        game.stage().runtime().draw();
    }
    EXPECT_FALSE(assets.isChangingScale()) << "at " << windowScale;
    game.stage().runtime().draw();
    game.settle();
}

TEST(WindowDensity, FollowsTheWindowFromTheListIntoAMatchAndBack) {
    GameDriver game({.width = 1366, .height = 768});
    game.enterAsGuest("Alice");
    rt::AssetManager& assets = *game.controller().mAssetManager;
    const rt::TexturePtr backdrop = assets.getTexture("backdrop");
    ASSERT_TRUE(backdrop);
    ASSERT_EQ(backdrop->page()->width(), 1920);
    std::weak_ptr<rt::TexturePage> shown = backdrop->page();

    resizeWindow(game, 2048.0 / 1366); // 2048 x 1152
    EXPECT_EQ(assets.textureScale(), 2);
    EXPECT_EQ(backdrop->page()->width(), 3840);
    EXPECT_DOUBLE_EQ(backdrop->width(), 1920);
    EXPECT_TRUE(shown.expired()) << "the small art is let go";

    // The match's art comes at the density in force, and the list's taps still land.
    enterMatch(game, "quickGame");
    const rt::TexturePtr ball = assets.getTexture("ball");
    ASSERT_TRUE(ball);
    EXPECT_DOUBLE_EQ(ball->scale(), 2);

    // Within the same density nothing is read.
    game.stage().stage().setWindowScale(1.2);
    EXPECT_FALSE(assets.isChangingScale());

    shown = backdrop->page();
    resizeWindow(game, 1); // back to 1366 x 768
    EXPECT_EQ(assets.textureScale(), 1);
    EXPECT_EQ(backdrop->page()->width(), 1920);
    EXPECT_DOUBLE_EQ(ball->scale(), 1);
    EXPECT_TRUE(shown.expired()) << "the large art is let go";
    customise(game);
    EXPECT_TRUE(game.shows("shots/targets"));
}

} // namespace
} // namespace support
