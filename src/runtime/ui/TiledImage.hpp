// A texture repeated to fill an area. It is drawn unfiltered, so that no seam shows between the tiles.
#pragma once

#include "runtime/ui/PatchImage.hpp"

namespace rt::ui {

class TiledImage : public PatchImage {
public:
    /// Beyond this many tiles each way, the tiles grow instead.
    static constexpr int MAX_TILES_ACROSS = 256;

    explicit TiledImage(TexturePtr texture) : PatchImage(std::move(texture)) {}

protected:
    void fill(QuadBatch& batch, const Texture& texture) const override;
};

} // namespace rt::ui
