// One frame as the GPU will get it: quads in stage coordinates, gathered into as few draw calls as their order allows.
#pragma once

#include "runtime/core/Geometry.hpp"
#include "runtime/display/Texture.hpp"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace rt {

struct Vertex {
    float x = 0;
    float y = 0;
    std::array<std::uint8_t, 4> color{}; ///< red, green, blue and alpha, premultiplied
    float u = 0;
    float v = 0;

    friend bool operator==(const Vertex&, const Vertex&) = default;
};

/// Top left, top right, bottom left, bottom right.
using QuadVertices = std::array<Vertex, 4>;
using QuadColors = std::array<Color, 4>;

/// The corners of a texture stretched over an area, or of a solid area when there is no texture.
[[nodiscard]] QuadVertices makeQuad(const Texture* texture, const Rect& area, const Matrix& matrix,
                                    const QuadColors& colors, double alpha);

[[nodiscard]] Rect boundsOf(std::span<const Vertex> vertices);

/// What an object inherits from its ancestors while it is drawn.
struct RenderState {
    Matrix matrix; ///< from the object to the stage
    double alpha = 1;
    std::optional<Rect> clip; ///< on the stage

    /// The same, further confined to an area in the object's coordinates.
    [[nodiscard]] RenderState clippedTo(const std::optional<Rect>& area) const;
};

struct Material {
    std::shared_ptr<TexturePage> page; ///< null for solid colour
    bool smoothing = true;

    friend bool operator==(const Material&, const Material&) = default;
};

class DrawList {
public:
    struct Call {
        Material material;
        std::optional<Rect> clip;
        std::vector<Vertex> vertices; ///< four for each quad
        std::vector<Rect> covered;
        Rect bounds; ///< of all that is covered

        friend bool operator==(const Call&, const Call&) = default;
    };

    /// Empties the list and keeps its memory.
    void reset(Color background);

    /// Adds quads given in the object's coordinates. They join the earliest call of the same material that no call
    /// under them follows, so they are drawn after whatever they overlap of what was added before.
    void add(const Material& material, std::span<const Vertex> vertices, const RenderState& state);

    [[nodiscard]] Color background() const { return mBackground; }
    [[nodiscard]] std::span<const Call> calls() const { return std::span(mCalls).first(mUsed); }
    [[nodiscard]] bool looksLike(const DrawList& other) const;

private:
    Call& callFor(const Material& material, const std::optional<Rect>& clip, const Rect& area);

    Color mBackground = 0;
    std::vector<Call> mCalls;
    std::size_t mUsed = 0;
    std::vector<Vertex> mPlaced;
};

} // namespace rt
