// The pictures that controls are dressed in, and the plain ones they wear until they are given others.
#pragma once

#include "runtime/display/Quad.hpp"

namespace rt::ui {

/// A colour, an image, a clip or a sliced image. A control stretches it with Quad::resize.
using Skin = std::shared_ptr<Quad>;

constexpr Color PLAIN_DARK = 0x0B1B3A;
constexpr Color PLAIN_PANEL = 0x16336B;
constexpr Color PLAIN_ACCENT = 0x2F7FE0;
constexpr Color PLAIN_SELECTED = 0x2FA84F;
constexpr Color PLAIN_LIGHT = 0xF7F9FC;

/// The size before scaling; nothing for no skin.
[[nodiscard]] Point sizeOf(const Skin& skin);

/// A stretchable rectangle with round corners and an outline.
[[nodiscard]] Skin plainSkin(Point size, Color color, double radius = 12);
/// The same, square, with a smaller one in its middle: a ticked box, a chosen radio button.
[[nodiscard]] Skin plainMark(double side, Color color, Color mark, double radius);

} // namespace rt::ui
