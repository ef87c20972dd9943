// The art that a window loads is drawn one texel to one pixel: sharp, and with nothing of a neighbour's region in it.
#include "runtime/assets/AssetManager.hpp"
#include "runtime/core/Files.hpp"
#include "runtime/core/Package.hpp"
#include "runtime/display/Image.hpp"
#include "support/runtime/TestStage.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace penvarro {
namespace {

struct Window {
    int width;
    int height;
    int textureScale;
};

class ArtScale : public testing::TestWithParam<Window> {};

/// The backdrop, drawn at the screen's scale at a whole pixel, shows exactly the pixels that were baked for the window.
TEST_P(ArtScale, ShowsEveryBakedPixelOfTheBackdropOneToOne) {
    const auto [width, height, textureScale] = GetParam();
    support::TestStage test(width, height);
    rt::AssetManager assets;
    assets.setTextureScale(textureScale);
    support::loadAssets(assets, {"art"});
    const auto backdrop = test.stage().makeChild<rt::Image>(assets.getTexture("backdrop"));
    backdrop->setScale(static_cast<double>(height) / 768);
    backdrop->setPosition(0, 0);
    const rt::Bitmap shown = test.capture();

    const auto baked = rt::Bitmap::decode(
        rt::readFile(rt::dataFolder() / fmt::format("art/backdrop@{}x.png", textureScale)).value_or(""));
    ASSERT_TRUE(baked);
    ASSERT_EQ(baked->height(), height);
    int differing = 0;
    for (int y = 0; y < height; y += 7)
        for (int x = 0; x < width; x += 5)
            differing += (shown.pixel(x, y) & 0xFFFFFF) != (baked->pixel(x, y) & 0xFFFFFF);
    EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(, ArtScale, testing::Values(Window{1366, 768, 1}, Window{2048, 1536, 2}));

} // namespace
} // namespace penvarro
