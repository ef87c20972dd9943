// A cairo surface to draw on, and the way back from it to an Image.
#pragma once

#include "bake/Image.hpp"

#include <cairo.h>

#include <memory>

namespace bake {

class Canvas {
public:
    Canvas(int width, int height);

    [[nodiscard]] cairo_t* context() const { return mContext.get(); }
    [[nodiscard]] Image toImage() const;

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> mSurface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> mContext;
};

} // namespace bake
