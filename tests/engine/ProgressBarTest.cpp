/*
 * Checks that both kinds of progress bar, textured and drawn, clamp the ratio to 0 to 1 and size
 * their fill by it.
 */
#include "engine/ProgressBar.hpp"

#include "support/engine/MenuTest.hpp"

#include <cmath>

namespace engine {
namespace {

TEST(ProgressBars, ShowTheClampedRatioInEitherMode) {
    const auto texture = rt::Texture::fromBitmap(rt::Bitmap(600, 80), 2);
    ProgressBar pictures(texture, texture, 22, 22);
    ProgressBar drawn;
    // Without a size there is nothing to draw yet.
    drawn.setRatio(0);
    EXPECT_TRUE(drawn.children().empty());
    drawn.initSize(200, 20);

    // Not-a-number counts as 0. At 0.5 the 300-wide picture shows 150 and the drawn bar 96 of its
    // 192.
    const std::pair<double, double> writtenAndShown[] = {{0.5, 0.5}, {-0.3, 0}, {1.7, 1}, {std::nan(""), 0}};
    for (const auto& [written, shown] : writtenAndShown) {
        pictures.setRatio(written);
        drawn.setRatio(written);
        EXPECT_EQ(pictures.ratio(), shown);
        EXPECT_EQ(pictures.children().back()->bounds(), (rt::Rect{0, 0, 300 * shown, 40}));
        EXPECT_EQ(drawn.children().back()->bounds(), (rt::Rect{4, 4, 192 * shown, 12}));
        EXPECT_EQ(drawn.bounds(), (rt::Rect{0, 0, 200, 20}));
    }
}

} // namespace
} // namespace engine
