#include "bake/figure/Still.hpp"

#include <fmt/core.h>

#include <cmath>
#include <numbers>

namespace bake::figure {
namespace {

// The picture's size and where its ground lies, in SVG units.
constexpr double WIDTH = 340;
constexpr double HEIGHT = 420;
constexpr double GROUND_Y = 400;
/// A nested picture is rasterised at its own size before it is turned, so the parts are given pixels to spare.
constexpr double PART_SCALE = 4;

/// As the animation player has it: scales multiply, and never shear a child.
Placement within(const Placement& parent, const Placement& own) {
    const double radians = parent.turn * std::numbers::pi / 180;
    const double x = own.x * parent.scaleX;
    const double y = own.y * parent.scaleY;
    return {.x = parent.x + x * std::cos(radians) - y * std::sin(radians),
            .y = parent.y + x * std::sin(radians) + y * std::cos(radians),
            .turn = parent.turn + (parent.scaleX * parent.scaleY < 0 ? -own.turn : own.turn),
            .scaleX = parent.scaleX * own.scaleX,
            .scaleY = parent.scaleY * own.scaleY,
            .alpha = parent.alpha * own.alpha,
            .image = own.image};
}

/// Each part stays a document of its own, so that its styles and ids cannot reach the others.
std::string dataAddress(const Drawing& part) {
    const std::string svg =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="0 0 {} {}">{}</svg>)",
                    part.width * PART_SCALE, part.height * PART_SCALE, part.width, part.height,
                    part.svg.substr(part.svg.find("<svg")));
    std::string address = "data:image/svg+xml,";
    for (const unsigned char byte : svg) {
        address += fmt::format("%{:02X}", byte);
    }
    return address;
}

} // namespace

Drawing drawStill(const std::string& name, const Rig& rig, const std::vector<Placement>& places,
                  const Wardrobe& wardrobe) {
    std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">)", WIDTH, HEIGHT);
    const Placement ground{.x = WIDTH / 2, .y = GROUND_Y};
    std::vector<Placement> placed;
    for (const Node& node : rig.nodes()) {
        const Placement place = within(
            node.parent == NO_PARENT ? ground : placed[static_cast<std::size_t>(node.parent)], places[placed.size()]);
        placed.push_back(place);
        if (!node.isPart || place.image == NO_IMAGE) {
            continue;
        }
        const Sprite& sprite = wardrobe.sprites()[static_cast<std::size_t>(place.image)];
        svg +=
            fmt::format(R"svg(<image transform="translate({} {}) rotate({}) scale({} {})" opacity="{}" )svg"
                        R"(x="{}" y="{}" width="{}" height="{}" href="{}"/>)",
                        place.x, place.y, place.turn, place.scaleX, place.scaleY, place.alpha, -sprite.pivotX,
                        -sprite.pivotY, sprite.width, sprite.height, dataAddress(wardrobe.drawings()[sprite.drawing]));
    }
    return {name, svg + "</svg>", WIDTH, HEIGHT};
}

} // namespace bake::figure
