// The pixels behind one or more textures. They wait here, premultiplied, until the renderer takes them to the GPU.
#pragma once

#include "runtime/display/Bitmap.hpp"

#include <memory>

namespace rt {

class TexturePage {
public:
    /// With mipmaps the page stays smooth down to an eighth of its size. Safe on any thread.
    TexturePage(Bitmap bitmap, bool mipmaps);

    [[nodiscard]] int width() const { return mWidth; }
    [[nodiscard]] int height() const { return mHeight; }

private:
    friend class Renderer;

    int mWidth;
    int mHeight;
    std::vector<Bitmap> mLevels; // full size first; dropped after the upload
    std::shared_ptr<struct GpuTexture> mUploaded;
};

} // namespace rt
