// Sends draw lists to the GPU through SDL, scaled into the window with black bars where the shapes differ.
#pragma once

#include "runtime/display/DrawList.hpp"

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

namespace rt {

class Renderer {
public:
    /// Takes the renderer over. The stage gets the size in pixels that its window has now.
    explicit Renderer(SDL_Renderer* renderer);

    [[nodiscard]] int width() const { return mWidth; }
    [[nodiscard]] int height() const { return mHeight; }
    [[nodiscard]] std::string driverInfo() const;

    void draw(const DrawList& list);
    /// What has been drawn and not yet presented.
    [[nodiscard]] Bitmap readPixels();
    void present();
    /// Waits until the driver has carried out everything that it was sent.
    void finish();

    /// Uploads one of the pages that are waiting for it.
    void uploadNextPage();

private:
    void draw(const DrawList::Call& call);
    void upload(TexturePage& page);
    [[nodiscard]] SDL_Texture* prepare(const Material& material, bool isOpaque);

    std::shared_ptr<SDL_Renderer> mRenderer;
    void (*mFlush)() = nullptr; ///< set where presenting leaves the frame undrawn
    void (*mFinish)() = nullptr;
    int mWidth = 0;
    int mHeight = 0;
    std::vector<int> mIndices;
};

} // namespace rt
