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

std::string describe(const std::string& name, const Box& region, const Box& frame) {
    auto line = fmt::format(R"(  <SubTexture name="{}" x="{}" y="{}" width="{}" height="{}")", name, region.x, region.y,
                            region.width, region.height);
    if (region.width != frame.width || region.height != frame.height) {
        line += fmt::format(R"( frameX="{}" frameY="{}" frameWidth="{}" frameHeight="{}")", frame.x, frame.y,
                            frame.width, frame.height);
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
        xml += describe(drawings[index].name, sheet.regions[index], frames[index]);
    }
    return {{path + ".xml", xml + "</TextureAtlas>\n"}, {path + ".png", sheet.image.toPng()}};
}

} // namespace bake
