#include "runtime/ui/Scale9Image.hpp"

#include <algorithm>
#include <array>

namespace rt::ui {

namespace {

/// Where the three slices begin and end along one axis, in the texture and in the picture.
struct Cuts {
    std::array<double, 4> from;
    std::array<double, 4> to;
};

Cuts cut(double textureLength, double centreStart, double centreLength, double length) {
    // A grid without a centre would leave a hole, so one unit of the texture always stretches.
    const double least = std::min(1.0, textureLength);
    const double first = std::clamp(centreStart, 0.0, textureLength - least);
    const double centreEnd = std::min(first + std::max(centreLength, least), textureLength);
    const double last = textureLength - centreEnd;
    const double squeeze = first + last > length ? length / (first + last) : 1;
    return {{0, first, centreEnd, textureLength}, {0, first * squeeze, length - last * squeeze, length}};
}

Rect cell(const std::array<double, 4>& xs, const std::array<double, 4>& ys, std::size_t column, std::size_t row) {
    return {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
}

} // namespace

void Scale9Image::fill(QuadBatch& batch, const Texture& texture) const {
    const Cuts across = cut(texture.width(), mGrid.x, mGrid.width, area().width);
    const Cuts down = cut(texture.height(), mGrid.y, mGrid.height, area().height);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect source = cell(across.from, down.from, column, row);
            const Rect target = cell(across.to, down.to, column, row);
            if (!source.isEmpty() && !target.isEmpty())
                batch.addTexture(texture.part(source), target, color());
        }
    }
}

} // namespace rt::ui
