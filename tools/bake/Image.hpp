// A picture in memory, with straight alpha, and the few things the baker does to one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace bake {

struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    bool operator==(const Pixel&) const = default;
};

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class Image {
public:
    Image() = default;
    /// A transparent picture.
    Image(int width, int height);

    [[nodiscard]] int width() const { return mWidth; }
    [[nodiscard]] int height() const { return mHeight; }
    [[nodiscard]] Pixel& at(int x, int y) { return mPixels[indexOf(x, y)]; }
    [[nodiscard]] const Pixel& at(int x, int y) const { return mPixels[indexOf(x, y)]; }

    /// The box around all that shows, grown by `margin` within the picture; one pixel for a blank one.
    [[nodiscard]] Box inkBounds(int margin) const;
    [[nodiscard]] Image cropped(const Box& box) const;
    /// Copies `source` to (x, y) and repeats its edge pixels `extrusion` times all round.
    void paste(const Image& source, int x, int y, int extrusion);

    [[nodiscard]] std::string toPng() const;

    bool operator==(const Image&) const = default;

private:
    [[nodiscard]] std::size_t indexOf(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(mWidth) + static_cast<std::size_t>(x);
    }

    int mWidth = 0;
    int mHeight = 0;
    std::vector<Pixel> mPixels;
};

} // namespace bake
