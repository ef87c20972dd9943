// Bitmaps to and from SDL's surfaces. For the runtime's own use.
#pragma once

#include "runtime/display/Bitmap.hpp"

#include <memory>

struct SDL_Surface;

namespace rt {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// A surface over the bitmap's own pixels, to read from.
[[nodiscard]] Surface viewAsSurface(const Bitmap& bitmap);
/// Nothing for no surface, and for one too large for a bitmap.
[[nodiscard]] std::optional<Bitmap> toBitmap(const Surface& surface);

} // namespace rt
