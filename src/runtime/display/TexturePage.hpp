// The pixels behind one or more textures. They wait here, premultiplied, until the renderer takes them to the GPU.
#pragma once

#include "runtime/display/Bitmap.hpp"

#include <memory>

namespace rt {

class GpuTexture;

class TexturePage {
public:
    /// With mipmaps the page stays smooth down to an eighth of its size. Safe on any thread.
    TexturePage(Bitmap bitmap, bool mipmaps);

    [[nodiscard]] int width() const { return mWidth; }
    [[nodiscard]] int height() const { return mHeight; }
    [[nodiscard]] bool hasMipmaps() const { return mHasMipmaps; }
    /// Whether all of its pixels have been taken to the GPU.
    [[nodiscard]] bool isOnGpu() const { return mLevels.empty(); }

    /// Has the page taken to the GPU in one of the next frames, one page a frame, rather than when it is first drawn.
    static void uploadSoon(const std::shared_ptr<TexturePage>& page);

private:
    friend class Renderer;

    [[nodiscard]] static std::shared_ptr<TexturePage> takeNextUpload();

    int mWidth;
    int mHeight;
    bool mOpaque;
    bool mHasMipmaps;
    std::vector<Bitmap> mLevels; // full size first; dropped after the upload
    std::shared_ptr<GpuTexture> mUploaded;
};

} // namespace rt
