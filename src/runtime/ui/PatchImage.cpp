#include "runtime/ui/PatchImage.hpp"

#include <algorithm>

namespace rt::ui {

PatchImage::PatchImage(TexturePtr texture)
    : Quad(texture ? texture->width() : 0, texture ? texture->height() : 0), mTexture(std::move(texture)) {}

void PatchImage::setWidth(double width) {
    resize(std::max(0.0, width), area().height);
}

void PatchImage::setHeight(double height) {
    resize(area().width, std::max(0.0, height));
}

void PatchImage::render(DrawList& list, const RenderState& state) const {
    if (!mTexture || area().isEmpty() || !(mTexture->width() > 0 && mTexture->height() > 0))
        return;
    if (mFilledArea != area() || mFilledColor != color() || mBatch.isOutOfDate()) {
        mFilledArea = area();
        mFilledColor = color();
        mBatch.reset();
        fill(mBatch, *mTexture);
    }
    mBatch.render(list, state);
}

} // namespace rt::ui
