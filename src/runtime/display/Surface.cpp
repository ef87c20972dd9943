/*
 * Wraps SDL surfaces in an owning pointer and copies pixels between them and bitmaps.
 */
#include "runtime/display/Surface.hpp"

#include <SDL.h>

namespace rt {

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

Surface viewAsSurface(const Bitmap& bitmap) {
    // The surface borrows the pixels, so the bitmap must outlive it. A row of 100 pixels is 400
    // bytes.
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(bitmap.pixels().data()),
                                                      bitmap.width(), bitmap.height(), 32, bitmap.width() * 4,
                                                      SDL_PIXELFORMAT_ARGB8888));
}

std::optional<Bitmap> toBitmap(const Surface& surface) {
    if (!surface || surface->w > Bitmap::MAX_SIDE || surface->h > Bitmap::MAX_SIDE)
        return {};
    Bitmap bitmap(surface->w, surface->h);
    // Without blending, the blit copies alpha as it is instead of mixing the colours into the
    // blank bitmap.
    SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(surface.get(), nullptr, viewAsSurface(bitmap).get(), nullptr) != 0)
        return {};
    return bitmap;
}

} // namespace rt
