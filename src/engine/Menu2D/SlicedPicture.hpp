// How an image, a button or a text input cuts its picture into slices, so that it can be stretched to any size.
#pragma once

#include "runtime/display/Bitmap.hpp"
#include "runtime/display/Texture.hpp"
#include "runtime/ui/Skin.hpp"

namespace engine {

class Attributes;

struct SlicedPicture {
    /// "slice9" ("true" or "1") with its grid "slice9x", "slice9y", "slice9width" and "slice9height" (the stretchable
    /// centre), and "slice3" ("true") with its regions "slice3x" and "slice3x2" (the first cap and the middle).
    void read(const Attributes& attributes);

    [[nodiscard]] bool isSliced() const { return mIs9Slice || mIsTiled || mIs3Slice; }
    /// Nine-slice before tiled before three-slice, stretched to the size, centred on its origin and tinted. Null when
    /// it is none of these; without a texture it shows nothing.
    [[nodiscard]] rt::ui::Skin make(rt::TexturePtr texture, rt::Point size, rt::Color color) const;

    bool mIs9Slice = false;
    rt::Rect m9SliceRect;
    bool mIsTiled = false; ///< images alone read "tiled"
    bool mIs3Slice = false;
    rt::Point m3Slice;
};

} // namespace engine
