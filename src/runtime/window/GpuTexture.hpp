// A page's pixels on the GPU. SDL knows nothing of mipmaps, so they are added behind its back where the driver is
// OpenGL; elsewhere the page does without.
#pragma once

#include "runtime/display/Bitmap.hpp"

#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace rt {

class GpuTexture {
public:
    /// A texture of that size in pixels, with nothing sent to it yet.
    GpuTexture(const std::shared_ptr<SDL_Renderer>& renderer, int width, int height);
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;
    ~GpuTexture();

    /// Null when the upload failed or the renderer has gone.
    [[nodiscard]] SDL_Texture* handle() const { return mRenderer.expired() ? nullptr : mTexture; }
    /// Sends the next rows of the full-size level, and the smaller levels along with its last rows. The levels are
    /// premultiplied, each half the size of the one before. Returns true once all of them have been sent.
    bool send(std::span<const Bitmap> levels, int rows);
    void setSmoothing(bool smoothing);

private:
    void addMipmaps(std::span<const Bitmap> levels);

    std::weak_ptr<SDL_Renderer> mRenderer;
    SDL_Texture* mTexture;
    int mRowsSent = 0;
    bool mIsOpenGl = false;
    bool mHasMipmaps = false;
    std::optional<bool> mSmoothing;
};

} // namespace rt
