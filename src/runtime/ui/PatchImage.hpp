// A picture put together from parts of one texture, so that it can take any size without being distorted. Setting its
// width or height resizes it. All measures are design units, whatever scale the texture was baked at.
#pragma once

#include "runtime/display/Quad.hpp"
#include "runtime/display/QuadBatch.hpp"

namespace rt::ui {

class PatchImage : public Quad {
public:
    void setWidth(double width) override;
    void setHeight(double height) override;

    [[nodiscard]] const TexturePtr& texture() const { return mTexture; }
    void render(DrawList& list, const RenderState& state) const override;

protected:
    /// Starts at the texture's size. Without a texture it shows nothing.
    explicit PatchImage(TexturePtr texture);

    /// Covers area() with parts of the texture, in color().
    virtual void fill(QuadBatch& batch, const Texture& texture) const = 0;

private:
    TexturePtr mTexture;
    mutable QuadBatch mBatch;
    mutable Rect mFilledArea;
    mutable Color mFilledColor = WHITE;
};

} // namespace rt::ui
