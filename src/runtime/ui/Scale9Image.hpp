// A nine-slice picture: the corners keep their size, the edges and the centre stretch. In too little room the corners
// shrink.
#pragma once

#include "runtime/ui/PatchImage.hpp"

namespace rt::ui {

class Scale9Image : public PatchImage {
public:
    /// The grid is the texture's stretchable centre.
    Scale9Image(TexturePtr texture, const Rect& grid) : PatchImage(std::move(texture)), mGrid(grid) {}

protected:
    void fill(QuadBatch& batch, const Texture& texture) const override;

private:
    Rect mGrid;
};

} // namespace rt::ui
