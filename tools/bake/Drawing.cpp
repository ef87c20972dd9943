/*
 * Renders a drawing's SVG through librsvg onto a Canvas and returns the pixels.
 */
#include "bake/Drawing.hpp"

#include "bake/Canvas.hpp"
#include "bake/Files.hpp"

#include <librsvg/rsvg.h>

#include <cmath>

namespace bake {

std::vector<Drawing> scaled(std::vector<Drawing> drawings, double factor) {
    for (Drawing& drawing : drawings) {
        drawing.scale *= factor;
    }
    return drawings;
}

Image rasterise(const Drawing& drawing) {
    // Rounds up so that a fraction of a pixel is not cut off: 10.3 units at scale 2 need 21
    // pixels.
    const Canvas canvas(static_cast<int>(std::ceil(drawing.width * drawing.scale)),
                        static_cast<int>(std::ceil(drawing.height * drawing.scale)));
    cairo_scale(canvas.context(), drawing.scale, drawing.scale);

    GError* failure = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(drawing.svg.data()), drawing.svg.size(), &failure),
        &g_object_unref);
    // In design units, since the context is already scaled.
    const RsvgRectangle viewport{0, 0, drawing.width, drawing.height};
    if (!handle || rsvg_handle_render_document(handle.get(), canvas.context(), &viewport, &failure) == FALSE) {
        // Copied first, because freeing the error frees its message.
        const std::string reason = failure->message;
        g_error_free(failure);
        throw Error(drawing.name + ": " + reason);
    }
    return canvas.toImage();
}

} // namespace bake
