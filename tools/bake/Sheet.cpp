/*
 * Gives each distinct picture a cell with room for its extruded edge, tries a range of texture
 * widths and draws the pictures into the smallest result. pack() keeps an index from picture to
 * cell, which lets equal pictures share a cell while the regions stay in the caller's order.
 */
#include "bake/Sheet.hpp"

#include "bake/Files.hpp"

#include <algorithm>
#include <optional>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace bake {
namespace {

constexpr int MAX_SIDE_PIXELS = 4096;
constexpr int WIDTH_STEP_PIXELS = 256;
constexpr int EXTRUSION_PIXELS = 4;
/// Cells start on whole texels of the smallest mipmap, so that no texel mixes two pictures.
constexpr int GRID_PIXELS = 4;

// Adds the extrusion on both sides and rounds up to the grid: 10 pixels need 18, and (10 + 8 + 3)
// / 4 * 4 gives 20.
int cellSide(int pixels) {
    return (pixels + 2 * EXTRUSION_PIXELS + GRID_PIXELS - 1) / GRID_PIXELS * GRID_PIXELS;
}

// The smallest size is one grid step, so packing no pictures still gives a texture of 4 x 4.
struct Layout {
    std::vector<stbrp_rect> cells;
    int width = GRID_PIXELS;
    int height = GRID_PIXELS;
};

// Takes the cells by value, because the packer writes positions into them and each width must
// start afresh.
std::optional<Layout> layOut(std::vector<stbrp_rect> cells, int width) {
    // With as many nodes as the target is wide, stb_rect_pack need not round widths up to save
    // memory.
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
    stbrp_context context;
    stbrp_init_target(&context, width, MAX_SIDE_PIXELS, nodes.data(), width);
    if (stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size())) == 0) {
        return std::nullopt;
    }
    Layout layout{std::move(cells)};
    // The height given to the packer was only a limit; the texture shrinks to what the cells
    // really cover.
    for (const auto& cell : layout.cells) {
        layout.width = std::max(layout.width, cell.x + cell.w);
        layout.height = std::max(layout.height, cell.y + cell.h);
    }
    return layout;
}

Layout tightestLayout(const std::vector<stbrp_rect>& cells) {
    std::optional<Layout> best;
    for (int width = WIDTH_STEP_PIXELS; width <= MAX_SIDE_PIXELS; width += WIDTH_STEP_PIXELS) {
        auto layout = layOut(cells, width);
        // On equal areas the earlier, narrower layout stays.
        if (layout && (!best || layout->width * layout->height < best->width * best->height)) {
            best = std::move(layout);
        }
    }
    if (!best) {
        throw Error("the pictures do not fit into one texture of 4096 x 4096");
    }
    return *best;
}

} // namespace

Sheet pack(const std::vector<Image>& pictures) {
    std::vector<const Image*> distinct;
    std::vector<stbrp_rect> cells;
    std::vector<std::size_t> cellOf;
    for (const Image& picture : pictures) {
        const auto twin = std::ranges::find_if(distinct, [&](const Image* other) { return *other == picture; });
        // With no twin this is the size of `distinct`, which is the very index that the picture
        // takes below.
        cellOf.push_back(static_cast<std::size_t>(twin - distinct.begin()));
        if (twin == distinct.end()) {
            distinct.push_back(&picture);
            stbrp_rect& cell = cells.emplace_back();
            cell.w = cellSide(picture.width());
            cell.h = cellSide(picture.height());
        }
    }

    const Layout layout = tightestLayout(cells);
    Sheet sheet{Image(layout.width, layout.height), {}};
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        // The packer leaves the cells in the order they were given, so the indices still hold.
        const stbrp_rect& cell = layout.cells[cellOf[index]];
        const Image& picture = pictures[index];
        const Box region{cell.x + EXTRUSION_PIXELS, cell.y + EXTRUSION_PIXELS, picture.width(), picture.height()};
        sheet.image.paste(picture, region.x, region.y, EXTRUSION_PIXELS);
        sheet.regions.push_back(region);
    }
    return sheet;
}

} // namespace bake
