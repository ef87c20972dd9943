/*
 * Draws its texture over the quad's area; the identity matrix and alpha of 1 leave the state to be
 * applied once, by DrawList::add.
 */
#include "runtime/display/Image.hpp"

namespace rt {

Image::Image(TexturePtr texture) : Quad(0, 0), mTexture(std::move(texture)) {
    readjustSize();
}

void Image::readjustSize() {
    resize(mTexture ? mTexture->width() : 0, mTexture ? mTexture->height() : 0);
}

void Image::render(DrawList& list, const RenderState& state) const {
    if (mTexture)
        list.add({mTexture->page(), mSmoothing}, makeQuad(mTexture.get(), area(), {}, vertexColors(), 1), state);
}

} // namespace rt
