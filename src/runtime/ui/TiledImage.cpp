/*
 * Covers the area row by row with copies of the texture and cuts those that reach over its edge.
 */
#include "runtime/ui/TiledImage.hpp"

#include <algorithm>

namespace rt::ui {

void TiledImage::fill(QuadBatch& batch, const Texture& texture) const {
    // A texture 2 wide in an area 1024 wide would take 512 tiles, so the tiles become 4 wide and
    // 256 are enough.
    const double tileWidth = std::max(texture.width(), area().width / MAX_TILES_ACROSS);
    const double tileHeight = std::max(texture.height(), area().height / MAX_TILES_ACROSS);
    for (int row = 0; row * tileHeight < area().height; ++row) {
        for (int column = 0; column * tileWidth < area().width; ++column) {
            const Rect tile = Rect{column * tileWidth, row * tileHeight, tileWidth, tileHeight}.intersection(area());
            // A tile cut to half its width shows half of the texture, so the picture is cropped
            // and not squeezed.
            const Rect source{0, 0, texture.width() * tile.width / tileWidth,
                              texture.height() * tile.height / tileHeight};
            batch.addTexture(texture.part(source), tile, color(), false);
        }
    }
}

} // namespace rt::ui
