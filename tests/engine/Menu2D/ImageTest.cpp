/*
 * Resizes the same 100 x 40 picture as a plain, three-slice, nine-slice and tiled image, at two
 * scales, and checks that it stays centred.
 */
#include "engine/Menu2D/MenuImage2D.hpp"
#include "support/engine/MenuTest.hpp"

namespace engine {
namespace {

using MenuImages = support::MenuTest;
using rt::Rect;

TEST_F(MenuImages, ImagesOfEveryKindStayCentredWhenResized) {
    // A plain image ignores the file's width and height and keeps its picture's size, and
    // slice3='1' counts as plain. Half of 781 is cut to 390, hence x = -390.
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
            // The half is cut before scaling: at scale 2 the left edge is -780, not -781.
            EXPECT_EQ(boundsOf("image"), scaled(bounds, scale)) << kind;
            // Sizes set from code apply to each kind, including the plain image that ignored those
            // in its file.
            mScreen->get("image").setWidth(300);
            mScreen->get("image").setHeight(10);
            EXPECT_EQ(boundsOf("image"), scaled({-150, -5, 300, 10}, scale)) << kind << ' ' << scale;
        }
    }
}

} // namespace
} // namespace engine
