// A picture in main memory, to read, draw on, and turn into a texture.
#pragma once

#include "runtime/core/Geometry.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

/// 0xRRGGBB.
using Color = std::uint32_t;
constexpr Color WHITE = 0xFFFFFF;

enum class Blend {
    Normal,
    Erase ///< makes the destination transparent where the source is opaque
};

/// Pixels are 0xAARRGGBB, not premultiplied, row by row from the top left.
class Bitmap {
public:
    static constexpr int MAX_SIDE = 8192;

    Bitmap() = default;
    /// Each side is clamped to 0..MAX_SIDE.
    Bitmap(int width, int height, std::uint32_t fill = 0);

    /// From the bytes of a PNG or JPEG file. Safe on any thread.
    [[nodiscard]] static std::optional<Bitmap> decode(std::string_view bytes);
    [[nodiscard]] bool savePng(const std::string& path) const;

    [[nodiscard]] int width() const { return mWidth; }
    [[nodiscard]] int height() const { return mHeight; }
    [[nodiscard]] std::span<const std::uint32_t> pixels() const { return mPixels; }
    [[nodiscard]] std::span<std::uint32_t> pixels() { return mPixels; }

    /// 0 outside the picture.
    [[nodiscard]] std::uint32_t pixel(int x, int y) const;
    void setPixel(int x, int y, std::uint32_t argb);

    /// Draws the source stretched over the area, smoothed.
    void draw(const Bitmap& source, const Rect& area, Blend blend = Blend::Normal);
    /// Paints a rectangle with smooth, round corners over what is there.
    void fillRoundRect(const Rect& area, double radius, std::uint32_t argb);

    friend bool operator==(const Bitmap&, const Bitmap&) = default;

private:
    int mWidth = 0;
    int mHeight = 0;
    std::vector<std::uint32_t> mPixels;
};

} // namespace rt
