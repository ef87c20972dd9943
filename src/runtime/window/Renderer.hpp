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
    /// The window's pixels along each of the stage's, which the window's size decides; the stage fits inside it.
    [[nodiscard]] double windowScale() const;

    void draw(const DrawList& list);
    /// What has been drawn and not yet presented.
    [[nodiscard]] Bitmap readPixels();
    void present();
    /// Waits until the driver has carried out everything that it was sent.
    void finish();

    /// Uploads a slice of the pages that are waiting for it, so that no frame waits long for a large one.
    void uploadNextPage();

private:
    void draw(const DrawList::Call& call);
    /// The whole page, or what is left of it, for it is about to be drawn.
    void upload(TexturePage& page);
    /// Up to that many rows more of the page; true once it is all on the GPU.
    bool uploadSome(TexturePage& page, int rows);
    [[nodiscard]] SDL_Texture* prepare(const Material& material, bool isOpaque);

    std::shared_ptr<SDL_Renderer> mRenderer;
    void (*mFlush)() = nullptr; ///< set where presenting leaves the frame undrawn
    void (*mFinish)() = nullptr;
    int mWidth = 0;
    int mHeight = 0;
    std::vector<int> mIndices;
    std::shared_ptr<TexturePage> mUploading; ///< a page that uploadNextPage() has begun
};

} // namespace rt
