/*
 * Draws an untextured area in local coordinates, leaving transform and alpha to DrawList::add.
 */
#include "runtime/display/Quad.hpp"

namespace rt {

Quad::Quad(double width, double height, Color color)
    : mArea{0, 0, width, height}, mColors{color, color, color, color} {}

void Quad::render(DrawList& list, const RenderState& state) const {
    list.add({}, makeQuad(nullptr, mArea, {}, mColors, 1), state);
}

} // namespace rt
