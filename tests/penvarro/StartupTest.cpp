// The entry object's first moments, before the framework takes over.
#include "penvarro/Penvarro.hpp"
#include "penvarro/PenvarroSprite.hpp"
#include "runtime/assets/AssetFile.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/core/Clock.hpp"
#include "runtime/core/Package.hpp"
#include "runtime/display/BitmapFont.hpp"
#include "runtime/display/TexturePage.hpp"
#include "runtime/window/Runtime.hpp"

#include <gtest/gtest.h>

#include <fstream>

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

/// What this process has read from files, pipes and sockets, in bytes.
std::uintmax_t bytesRead() {
    std::ifstream io("/proc/self/io");
    for (std::string key; io >> key;) {
        std::uintmax_t value = 0;
        io >> value;
        if (key == "rchar:")
            return value;
    }
    return 0;
}

/// The bytes of the framework's files that a window of that texture scale has to read: those of its density and
/// those that have only one.
std::uintmax_t bytesOfTheFrameworksFiles(int textureScale) {
    std::uintmax_t bytes = 0;
    for (const char* folder : {"art", "fonts", "sounds", "xml"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(rt::dataFolder() / folder))
            if (const rt::ScaledName named = rt::splitScale(entry.path().stem().string());
                entry.is_regular_file() && (!named.isMarked || named.scale == textureScale))
                bytes += entry.file_size();
    return bytes;
}

struct Screen {
    int width;
    int height;
    double scale;
    int textureScale; ///< the pixels a unit of the art that the screen loads
};

class ScreenScale : public testing::TestWithParam<Screen> {};

/// How wide a text is in the title font baked at twice its size.
double titleWidth(const rt::TextFormat& format) {
    rt::AssetManager assets;
    assets.setTextureScale(2);
    assets.enqueue(rt::dataFolder() / "fonts");
    assets.loadQueue({});
    EXPECT_TRUE(rt::finishBackgroundWork());
    return assets.getFont("title_outline")->measure("Penalty shoot-out", format).x;
}

TEST_P(ScreenScale, FollowsTheHeightAndNeverShrinksTheDesign) {
    rt::Stage stage(2560, GetParam().height, "opengl");
    stage.makeChild<Penvarro>(stage);
    EXPECT_DOUBLE_EQ(Penvarro::getScale(), GetParam().scale);
}

// A window of one pixel a unit loads the art baked at its design size, a denser one the art baked at twice it; each
// picture measures the same with either, and only its pixels differ.
TEST_P(ScreenScale, ChoosesTheArtThatTheWindowsPixelsNeed) {
    const Screen screen = GetParam();
    const std::uintmax_t before = bytesRead();
    rt::Stage stage(screen.width, screen.height, "opengl");
    const auto entry = stage.makeChild<Penvarro>(stage);
    const auto* loading = dynamic_cast<const rt::Image*>(entry->getChildByName("loadingPicture"));
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->texture()->width(), 1024);
    EXPECT_EQ(loading->texture()->page()->width(), 1024 * screen.textureScale);

    rt::Clock::get().advance(0.3);
    ASSERT_NE(Penvarro::mApp, nullptr);
    ASSERT_TRUE(rt::finishBackgroundWork());
    const rt::AssetManager& assets = *Penvarro::mApp->mAssetManager;
    EXPECT_EQ(assets.textureScale(), screen.textureScale);
    // Not a file of the other density is even read, let alone decoded: they would add more than a quarter.
    const std::uintmax_t needed = bytesOfTheFrameworksFiles(screen.textureScale);
    EXPECT_GE(bytesRead() - before, needed);
    EXPECT_LT(bytesRead() - before, needed + needed / 20);

    const struct {
        const char* name;
        double width;
    } pictures[] = {{"backdrop", 1920}, {"panel", 120}, {"button_gold_small", 160}};
    for (const auto& [name, width] : pictures) {
        const rt::TexturePtr texture = assets.getTexture(name);
        ASSERT_TRUE(texture) << name;
        EXPECT_DOUBLE_EQ(texture->width(), width) << name;
        EXPECT_DOUBLE_EQ(texture->scale(), screen.textureScale) << name;
    }
    EXPECT_EQ(assets.getTexture("backdrop")->page()->width(), 1920 * screen.textureScale);
    const rt::TextFormat format{.size = 30};
    EXPECT_DOUBLE_EQ(assets.getFont("title_outline")->measure("Penalty shoot-out", format).x, titleWidth(format));
}

INSTANTIATE_TEST_SUITE_P(, ScreenScale,
                         testing::Values(Screen{960, 640, 1, 1}, Screen{1024, 768, 1, 1}, Screen{1366, 768, 1, 1},
                                         Screen{1920, 1080, 1.40625, 2}, Screen{2048, 1536, 2, 2},
                                         Screen{2732, 1536, 2, 2}));

} // namespace
} // namespace penvarro
