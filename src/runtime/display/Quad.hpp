// A rectangle of colour, from its origin to the right and down. Each corner can have its own colour.
#pragma once

#include "runtime/display/DisplayObject.hpp"
#include "runtime/display/DrawList.hpp"

namespace rt {

class Quad : public DisplayObject {
public:
    Quad(double width, double height, Color color = WHITE);

    [[nodiscard]] Color color() const { return mColors[0]; }
    void setColor(Color color) { mColors.fill(color); }
    /// Top left, top right, bottom left, bottom right.
    [[nodiscard]] const QuadColors& vertexColors() const { return mColors; }
    void setVertexColors(const QuadColors& colors) { mColors = colors; }

    /// Changes the size before scaling.
    void resize(double width, double height) { mArea = {0, 0, width, height}; }

    [[nodiscard]] Rect boundsUnder(const Matrix& matrix) const override { return matrix.apply(mArea); }
    void render(DrawList& list, const RenderState& state) const override;

protected:
    [[nodiscard]] const Rect& area() const { return mArea; }

private:
    Rect mArea;
    QuadColors mColors;
};

} // namespace rt
