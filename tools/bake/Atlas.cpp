#include "bake/Atlas.hpp"

#include "bake/Parallel.hpp"
#include "bake/Sheet.hpp"

#include <fmt/core.h>

#include <set>

namespace bake {
namespace {

/// Kept clear around a trimmed picture, so that its edge still fades out when it is filtered.
constexpr int CLEAR_MARGIN_PIXELS = 2;
/// A picture that nearly fills its frame stays whole: skins that get sliced or tiled are of that kind.
constexpr int MIN_SAVING_PIXELS = 20;

/// Cuts the empty margin off and returns the old frame as seen from what is left.
Box trim(Image& image) {
    Box frame{0, 0, image.width(), image.height()};
    const Box ink = image.inkBounds(CLEAR_MARGIN_PIXELS);
    if (frame.width - ink.width >= MIN_SAVING_PIXELS || frame.height - ink.height >= MIN_SAVING_PIXELS) {
        image = image.cropped(ink);
        frame.x = -ink.x;
        frame.y = -ink.y;
    }
    return frame;
}

/// The frame is the drawing's own size at its scale, which need not be a whole number of pixels: so a picture measures
/// the same in design units at every scale, whatever its pixels are rounded up to.
std::string describe(const Drawing& drawing, const Box& region, const Box& trimmed) {
    auto line = fmt::format(R"(  <SubTexture name="{}" x="{}" y="{}" width="{}" height="{}")", drawing.name, region.x,
                            region.y, region.width, region.height);
    const double width = drawing.width * drawing.scale;
    const double height = drawing.height * drawing.scale;
    if (trimmed.x != 0 || trimmed.y != 0 || region.width != width || region.height != height) {
        line += fmt::format(R"( frameX="{}" frameY="{}" frameWidth="{}" frameHeight="{}")", trimmed.x, trimmed.y, width,
                            height);
    }
    return line + "/>\n";
}

} // namespace

Files bakeAtlas(const std::string& path, const std::vector<Drawing>& drawings) {
    const double scale = drawings.empty() ? ART_SCALE : drawings.front().scale;
    std::set<std::string> names;
    for (const Drawing& drawing : drawings) {
        if (!names.insert(drawing.name).second) {
            throw Error("two pictures are named " + drawing.name);
        }
        if (drawing.scale != scale) {
            throw Error(drawing.name + " differs in scale from the rest of its atlas");
        }
    }

    std::vector<Image> pictures(drawings.size());
    std::vector<Box> frames(drawings.size());
    inParallel(drawings.size(), [&](std::size_t index) {
        pictures[index] = rasterise(drawings[index]);
        frames[index] = trim(pictures[index]);
    });
    const Sheet sheet = pack(pictures);

    auto xml =
        fmt::format("<TextureAtlas imagePath=\"{}.png\" scale=\"{}\">\n", fs::path(path).filename().string(), scale);
    for (std::size_t index = 0; index < drawings.size(); ++index) {
        xml += describe(drawings[index], sheet.regions[index], frames[index]);
    }
    return {{path + ".xml", xml + "</TextureAtlas>\n"}, {path + ".png", sheet.image.toPng()}};
}

} // namespace bake
