/*
 * Turns a DrawList into SDL geometry, one batch of quads per call. The public draw() paints the
 * background and hands each call to the private one, which gets its texture from prepare().
 * prepare() uploads whatever rows of the page are still waiting, so a page that uploadNextPage()
 * has only begun is completed as soon as a frame needs it. Both ways go through uploadSome(),
 * which keeps its progress in the page itself. mWidth and mHeight stay as the constructor found
 * them, and a window resized later only changes the scale.
 */
#include "runtime/window/Renderer.hpp"

#include "runtime/core/Text.hpp"
#include "runtime/display/TexturePage.hpp"
#include "runtime/window/GpuTexture.hpp"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace rt {
namespace {

// In lower case, because driverInfo() searches a lowered copy of its text.
constexpr std::string_view SOFTWARE_DRIVERS[] = {"llvmpipe", "softpipe", "swrast", "swiftshader"};

// The colours are already multiplied by their alpha, so the source factor is one. Half-transparent
// white is 128, 128, 128, 128 and adds 128 to about half of what lies beneath; SDL's ordinary
// blending would multiply by alpha a second time and darken it.
SDL_BlendMode premultipliedAlpha() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Rounds the edges and derives the size from them, so areas that share an edge still meet without
// gap or overlap. From x 0.4 and width 10.2 come the edges 0 and 11, hence a width of 11, where
// rounding the width itself would give 10.
SDL_Rect toPixels(const Rect& area) {
    const auto nearest = [](double value) { return truncateToInt(std::round(value)); };
    const int left = nearest(area.x);
    const int top = nearest(area.y);
    return {left, top, nearest(area.right()) - left, nearest(area.bottom()) - top};
}

// Reads the colour as 0xRRGGBB, ignores any higher bits and always draws opaque.
void setDrawColor(SDL_Renderer* renderer, Color color) {
    SDL_SetRenderDrawColor(renderer, color >> 16 & 0xFF, color >> 8 & 0xFF, color & 0xFF, 0xFF);
}

} // namespace

Renderer::Renderer(SDL_Renderer* renderer) : mRenderer(renderer, SDL_DestroyRenderer) {
    SDL_GetRendererOutputSize(renderer, &mWidth, &mHeight);
    SDL_RenderSetLogicalSize(renderer, mWidth, mHeight); // SDL now maps the pointer to the stage as well
    // This mode serves the calls without a texture; for the others the mode that prepare() sets on
    // the texture counts.
    SDL_SetRenderDrawBlendMode(renderer, premultipliedAlpha());

    // Without a screen a present swaps nothing, so nothing makes the driver carry out the frames that it has queued,
    // and they pile up in memory, hundreds of megabytes a minute. A flush has them drawn.
    SDL_RendererInfo driver{};
    SDL_GetRendererInfo(renderer, &driver);
    if (std::string_view(driver.name).starts_with("opengl"))
        mFinish = reinterpret_cast<decltype(glFinish)*>(SDL_GL_GetProcAddress("glFinish"));
    const char* video = SDL_GetCurrentVideoDriver();
    if (std::string_view(driver.name).starts_with("opengl") && video && std::string_view(video) == "offscreen")
        mFlush = reinterpret_cast<decltype(glFlush)*>(SDL_GL_GetProcAddress("glFlush"));
}

std::string Renderer::driverInfo() const {
    SDL_RendererInfo driver{};
    SDL_GetRendererInfo(mRenderer.get(), &driver);
    std::string info = driver.name;
    if (info.starts_with("opengl"))
        if (auto* getString = reinterpret_cast<decltype(glGetString)*>(SDL_GL_GetProcAddress("glGetString")))
            if (const GLubyte* device = getString(GL_RENDERER))
                info.append(", ").append(reinterpret_cast<const char*>(device));

    const std::string lower = toLower(info);
    if (std::ranges::any_of(SOFTWARE_DRIVERS, [&](auto name) { return lower.find(name) != std::string::npos; }))
        info += ", software rendering";
    return info;
}

// The smaller ratio is the one at which the whole stage fits: a stage of 1000 x 500 in a window of
// 1500 x 1000 gives min(1.5, 2) = 1.5.
double Renderer::windowScale() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(mRenderer.get(), &width, &height);
    return std::min(static_cast<double>(width) / mWidth, static_cast<double>(height) / mHeight);
}

void Renderer::draw(const DrawList& list) {
    SDL_Renderer* renderer = mRenderer.get();
    // The last call of the previous frame left its clip behind, and it would cut the background
    // fill below.
    SDL_RenderSetClipRect(renderer, nullptr);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    // Compares the two shapes by cross-multiplying, which needs no division and so no rounding.
    const bool hasBars = width * mHeight != height * mWidth;
    setDrawColor(renderer, hasBars ? 0 : list.background());
    SDL_RenderClear(renderer);
    // SDL_RenderClear paints the whole window, bars included, so it runs in black first. A fill
    // without a rectangle covers only the stage's area.
    if (hasBars) {
        setDrawColor(renderer, list.background());
        SDL_RenderFillRect(renderer, nullptr);
    }

    for (const DrawList::Call& call : list.calls())
        draw(call);
}

void Renderer::draw(const DrawList::Call& call) {
    const bool isOpaque = std::ranges::all_of(call.vertices, [](const Vertex& each) { return each.color[3] == 0xFF; });
    SDL_Texture* texture = prepare(call.material, isOpaque);
    const SDL_Rect clip = call.clip ? toPixels(*call.clip) : SDL_Rect{0, 0, mWidth, mHeight};
    // A null texture is right for a material without a page, but a page that has none is skipped,
    // or its quads would show as plain colour.
    if ((call.material.page && !texture) || SDL_RectEmpty(&clip))
        return;

    // Each quad has four vertices and six indices. The pattern is the same for every call, so
    // mIndices only grows and is shared: with 6 indices there and 12 needed, first starts at 4 and
    // 4, 5, 6, 6, 5, 7 are added.
    const std::size_t indexCount = call.vertices.size() / 4 * 6;
    for (auto first = static_cast<int>(mIndices.size() / 6 * 4); mIndices.size() < indexCount; first += 4)
        mIndices.insert(mIndices.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});

    // Position, colour and texture coordinates are interleaved, so pointers into the first vertex
    // with a stride of sizeof(Vertex) describe them all. In Vertex, y must directly follow x, and
    // v must follow u.
    const Vertex& start = call.vertices.front();
    SDL_RenderSetClipRect(mRenderer.get(), &clip);
    SDL_RenderGeometryRaw(mRenderer.get(), texture, &start.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(start.color.data()), sizeof(Vertex), &start.u,
                          sizeof(Vertex), static_cast<int>(call.vertices.size()), mIndices.data(),
                          static_cast<int>(indexCount), sizeof(int));
}

SDL_Texture* Renderer::prepare(const Material& material, bool isOpaque) {
    if (!material.page)
        return nullptr;
    // Has to come before the next line, since mUploaded is created during a page's first upload.
    upload(*material.page);
    GpuTexture& texture = *material.page->mUploaded;
    texture.setSmoothing(material.smoothing);
    // A backdrop is most of a frame's pixels, and a software driver writes them faster than it blends them.
    const bool covers = isOpaque && material.page->mOpaque;
    SDL_SetTextureBlendMode(texture.handle(), covers ? SDL_BLENDMODE_NONE : premultipliedAlpha());
    return texture.handle();
}

void Renderer::upload(TexturePage& page) {
    uploadSome(page, page.height());
}

bool Renderer::uploadSome(TexturePage& page, int rows) {
    if (page.mLevels.empty())
        return true;
    if (!page.mUploaded)
        page.mUploaded = std::make_shared<GpuTexture>(mRenderer, page.width(), page.height());
    if (!page.mUploaded->send(page.mLevels, rows))
        return false;
    // Empty levels mark the page as done, and later calls return at the top.
    page.mLevels = {};
    return true;
}

void Renderer::uploadNextPage() {
    // About 2 MB a frame: a few milliseconds for a driver that renders in software, while other pages are decoded.
    constexpr int BYTES_PER_FRAME = 2 << 20;
    // A page 2048 pixels wide takes 8192 bytes a row, so 256 rows go up per call. The minimum of
    // one row keeps even an extremely wide page moving. If draw() has completed the page
    // meanwhile, this returns true at once and the next page gets its turn.
    if (mUploading && !uploadSome(*mUploading, std::max(1, BYTES_PER_FRAME / (mUploading->width() * 4))))
        return;
    mUploading = TexturePage::takeNextUpload();
    if (mUploading && uploadSome(*mUploading, std::max(1, BYTES_PER_FRAME / (mUploading->width() * 4))))
        mUploading.reset();
}

void Renderer::finish() {
    // SDL queues commands of its own, and glFinish can only wait for those that have reached the
    // driver.
    SDL_RenderFlush(mRenderer.get());
    if (mFinish)
        mFinish();
}

Bitmap Renderer::readPixels() {
    SDL_Rect whole{};
    SDL_GetRendererOutputSize(mRenderer.get(), &whole.w, &whole.h);
    Bitmap picture(whole.w, whole.h);
    whole = {0, 0, picture.width(), picture.height()};
    SDL_RenderReadPixels(mRenderer.get(), &whole, SDL_PIXELFORMAT_ARGB8888, picture.pixels().data(), whole.w * 4);
    // Makes the picture opaque, whatever alpha the window's buffer held.
    for (std::uint32_t& pixel : picture.pixels())
        pixel |= 0xFF000000;
    return picture;
}

void Renderer::present() {
    SDL_RenderPresent(mRenderer.get());
    if (mFlush)
        mFlush();
}

} // namespace rt
