/*
 * Creates an SDL texture, fills it some rows at a time and, with SDL's OpenGL renderer, adds the
 * smaller levels by direct OpenGL calls. mRowsSent carries the progress from one send() to the
 * next. The renderer is held weakly, and the texture is left alone once the renderer has gone.
 */
#include "runtime/window/GpuTexture.hpp"

#include "runtime/core/Log.hpp"

#include <SDL.h>
#include <SDL_opengl.h>

namespace rt {
namespace {

/// Keeps each level in use until it is a little over twice too large, so that text stays sharp at the sizes that it is
/// drawn at.
constexpr float MIPMAP_BIAS = -0.6F;

// Looks the function up at run time, with its type taken from the OpenGL header. It needs the
// renderer's context.
template <class Function>
Function* gl(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

void setParameter(GLenum name, GLfloat value) {
    gl<decltype(glTexParameterf)>("glTexParameterf")(GL_TEXTURE_2D, name, value);
}

} // namespace

GpuTexture::GpuTexture(const std::shared_ptr<SDL_Renderer>& renderer, int width, int height)
    : mRenderer(renderer),
      mTexture(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height)) {
    if (!mTexture) {
        log::warning("Cannot make a texture: {}", SDL_GetError());
        return;
    }
    SDL_RendererInfo driver{};
    SDL_GetRendererInfo(renderer.get(), &driver);
    // The whole name has to match, so SDL's OpenGL ES renderers do not count and get no mipmaps.
    mIsOpenGl = std::string_view(driver.name) == "opengl";
}

// Needs at least the full-size level. A height of 100 sent 40 rows at a time goes in slices of 40,
// 40 and 20, and only the third call returns true.
bool GpuTexture::send(std::span<const Bitmap> levels, int rows) {
    const Bitmap& full = levels[0];
    if (!mTexture || mRowsSent >= full.height())
        return true;
    const SDL_Rect slice{0, mRowsSent, full.width(), std::min(rows, full.height() - mRowsSent)};
    const std::uint32_t* first = full.pixels().data() + static_cast<std::ptrdiff_t>(mRowsSent) * full.width();
    if (SDL_UpdateTexture(mTexture, &slice, first, full.width() * 4) != 0) {
        log::warning("Cannot fill a texture: {}", SDL_GetError());
        // Counts the rows as sent, so that the caller does not try again for ever.
        mRowsSent = full.height();
        return true;
    }
    mRowsSent += slice.h;
    if (mRowsSent < full.height())
        return false;
    if (mIsOpenGl && levels.size() > 1)
        addMipmaps(levels);
    return true;
}

GpuTexture::~GpuTexture() {
    // SDL destroys a renderer's textures along with it, so only a texture whose renderer still
    // exists is destroyed here.
    if (handle())
        SDL_DestroyTexture(mTexture);
}

void GpuTexture::addMipmaps(std::span<const Bitmap> levels) {
    const auto count = static_cast<int>(levels.size());
    SDL_GL_BindTexture(mTexture, nullptr, nullptr);
    // Otherwise OpenGL expects levels down to one pixel and treats a shorter chain as incomplete.
    setParameter(GL_TEXTURE_MAX_LEVEL, static_cast<GLfloat>(count - 1));
    setParameter(GL_TEXTURE_LOD_BIAS, MIPMAP_BIAS);
    // A row length left from an earlier upload would skew these levels; 0 means that rows are as
    // long as the level is wide.
    gl<decltype(glPixelStorei)>("glPixelStorei")(GL_UNPACK_ROW_LENGTH, 0);
    // Level 0 is already there through SDL. The format and type given here read each 32-bit pixel
    // as ARGB, as the SDL texture does.
    for (int level = 1; level < count; ++level)
        gl<decltype(glTexImage2D)>("glTexImage2D")(GL_TEXTURE_2D, level, GL_RGBA8, levels[level].width(),
                                                   levels[level].height(), 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                                                   levels[level].pixels().data());
    SDL_GL_UnbindTexture(mTexture);
    mHasMipmaps = true;
}

void GpuTexture::setSmoothing(bool smoothing) {
    // mSmoothing starts out empty and equals neither value, so the first call with a live renderer
    // always sets the filter.
    if (mSmoothing == smoothing || !handle())
        return;
    mSmoothing = smoothing;

    // Quads that are still queued asked for the old filter, so they are drawn before it changes.
    SDL_RenderFlush(mRenderer.lock().get());
    if (!mIsOpenGl) {
        SDL_SetTextureScaleMode(mTexture, smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        return;
    }
    const GLfloat filter = smoothing ? GL_LINEAR : GL_NEAREST;
    SDL_GL_BindTexture(mTexture, nullptr, nullptr);
    setParameter(GL_TEXTURE_MAG_FILTER, filter);
    // Mipmaps serve only for shrinking, so the filter for enlarging does without them.
    setParameter(GL_TEXTURE_MIN_FILTER, smoothing && mHasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
    SDL_GL_UnbindTexture(mTexture);
}

} // namespace rt
