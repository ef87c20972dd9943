// A picture to draw: a region of a page, measured in design units. Art baked at twice its design size has scale 2.
// Transparent margins that the baker trimmed away still count towards its size.
#pragma once

#include "runtime/core/Geometry.hpp"
#include "runtime/display/Bitmap.hpp"

#include <cstdint>
#include <memory>

namespace rt {

class Texture;
class TexturePage;
using TexturePtr = std::shared_ptr<const Texture>;

class Texture {
public:
    [[nodiscard]] static TexturePtr fromBitmap(Bitmap bitmap, double scale = 1, bool mipmaps = false);

    /// All in pixels: `region` on the page, and `frame`, the untrimmed picture, relative to the region's corner.
    Texture(std::shared_ptr<TexturePage> page, const Rect& region, const Rect& frame, double scale);

    [[nodiscard]] double width() const { return mFrame.width / mScale; }
    [[nodiscard]] double height() const { return mFrame.height / mScale; }
    [[nodiscard]] double scale() const { return mScale; }

    /// A part of this texture, given in its units: a slice, a tile, a glyph.
    [[nodiscard]] Texture part(const Rect& area) const;

    /// Where the untrimmed pixels lie within the texture, in its units.
    [[nodiscard]] Rect content() const;
    [[nodiscard]] const Rect& region() const { return mRegion; }
    [[nodiscard]] const std::shared_ptr<TexturePage>& page() const { return mPage; }

    /// Shows from now on the pixels of the other texture, the same picture baked at another density: its size in
    /// units stays. What was built from this texture's old place on its page, a batch of quads or a part, is out of
    /// date, and pixelsVersion() tells so.
    void showPixelsOf(const Texture& other);
    /// Rises each time a texture is made to show other pixels.
    [[nodiscard]] static std::uint64_t pixelsVersion() { return sPixelsVersion; }

private:
    static inline std::uint64_t sPixelsVersion = 0;

    std::shared_ptr<TexturePage> mPage;
    Rect mRegion;
    Rect mFrame;
    double mScale;
};

} // namespace rt
