// The entry object's first moments, before the framework takes over.
#include "penvarro/Penvarro.hpp"
#include "penvarro/PenvarroSprite.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/core/Clock.hpp"
#include "runtime/window/Runtime.hpp"

#include <gtest/gtest.h>

namespace penvarro {
namespace {

struct Driver {
    const char* description;
    int frameRate;
};

class Startup : public testing::TestWithParam<Driver> {};

TEST_P(Startup, HalvesTheFrameRateOnlyWhereTheDriverRendersInSoftware) {
    rt::Stage stage(1024, 768, GetParam().description);
    stage.makeChild<Penvarro>(stage);
    EXPECT_EQ(stage.frameRate(), 60);

    // The root is made a quarter of a second after the entry object reaches the stage.
    rt::Clock::get().advance(0.3);
    ASSERT_NE(Penvarro::mApp, nullptr);
    EXPECT_EQ(stage.frameRate(), GetParam().frameRate);
}

INSTANTIATE_TEST_SUITE_P(, Startup,
                         testing::Values(Driver{"opengl, llvmpipe (LLVM 15.0.6, 256 bits), software rendering", 30},
                                         Driver{"OpenGL, SoftWare Rasterizer", 30},
                                         Driver{"opengl, Mesa Intel(R) UHD Graphics 620", 60}));

TEST(StartupLoading, ReadsTheFrameworksFilesWhileTheLoadingPictureShows) {
    rt::Stage stage(1024, 768, "opengl");
    stage.makeChild<Penvarro>(stage);
    ASSERT_TRUE(rt::finishBackgroundWork());
    EXPECT_EQ(Penvarro::mApp, nullptr);

    rt::Clock::get().advance(0.3);
    ASSERT_NE(Penvarro::mApp, nullptr);
    // Nothing has been handed over since the root was made, and yet its menus and sounds are there.
    EXPECT_TRUE(Penvarro::mApp->mAssetManager->getXml("LoginMenu_landscape"));
    EXPECT_TRUE(Penvarro::mApp->mAssetManager->getSound("music"));
}

struct Screen {
    int height;
    double scale;
};

class ScreenScale : public testing::TestWithParam<Screen> {};

TEST_P(ScreenScale, FollowsTheHeightAndNeverShrinksTheDesign) {
    rt::Stage stage(2560, GetParam().height, "opengl");
    stage.makeChild<Penvarro>(stage);
    EXPECT_DOUBLE_EQ(Penvarro::getScale(), GetParam().scale);
}

INSTANTIATE_TEST_SUITE_P(, ScreenScale,
                         testing::Values(Screen{640, 1}, Screen{768, 1}, Screen{1080, 1.40625}, Screen{1536, 2}));

} // namespace
} // namespace penvarro
