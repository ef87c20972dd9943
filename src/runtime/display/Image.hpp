// A quad that shows a texture, tinted by the quad's colours. Without a texture it shows nothing.
#pragma once

#include "runtime/display/Quad.hpp"

namespace rt {

class Image : public Quad {
public:
    explicit Image(TexturePtr texture = nullptr);

    [[nodiscard]] const TexturePtr& texture() const { return mTexture; }
    /// The new texture is stretched to the old size until readjustSize().
    void setTexture(TexturePtr texture) { mTexture = std::move(texture); }
    void readjustSize();

    [[nodiscard]] bool smoothing() const { return mSmoothing; }
    void setSmoothing(bool smoothing) { mSmoothing = smoothing; }

    void render(DrawList& list, const RenderState& state) const override;

private:
    TexturePtr mTexture;
    bool mSmoothing = true;
};

} // namespace rt
