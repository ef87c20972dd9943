// A three-slice picture: along one direction the two caps keep their size and the middle stretches.
#pragma once

#include "runtime/ui/Layout.hpp"
#include "runtime/ui/Scale9Image.hpp"

namespace rt::ui {

class Scale3Image : public Scale9Image {
public:
    /// The lengths of the first cap and of the middle; the rest of the texture is the second cap.
    Scale3Image(const TexturePtr& texture, double first, double second, Direction direction = Direction::Horizontal)
        : Scale9Image(texture, direction == Direction::Horizontal
                                   ? Rect{first, 0, second, texture ? texture->height() : 0}
                                   : Rect{0, first, texture ? texture->width() : 0, second}) {}
};

} // namespace rt::ui
