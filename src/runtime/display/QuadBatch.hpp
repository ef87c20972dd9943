// Many quads as one display object: a figure's parts, a text's glyphs, a panel's slices. Refilling a batch after
// reset() allocates nothing once it has reached its size.
#pragma once

#include "runtime/display/DisplayObject.hpp"
#include "runtime/display/DrawList.hpp"

namespace rt {

class Image;

class QuadBatch : public DisplayObject {
public:
    QuadBatch();
    ~QuadBatch() override;

    void reset();

    /// Adds the image as it stands now: its transform, colours and alpha.
    void addImage(const Image& image);
    /// Adds a texture stretched over an area of the batch.
    void addTexture(const Texture& texture, const Rect& area, Color color = WHITE, bool smoothing = true);

    [[nodiscard]] std::size_t numQuads() const { return mVertices.size() / 4; }
    /// Whether a texture has been given other pixels since the batch was last reset: then it may show what that
    /// texture's page was, and should be filled again.
    [[nodiscard]] bool isOutOfDate() const { return mPixelsVersion != Texture::pixelsVersion(); }
    /// Empties every batch that is out of date, and leaves it so, so that none holds on to the pages that its
    /// textures have left, even one that is not shown: whoever fills it does so again before it is next drawn.
    static void emptyAllOutOfDate();
    /// The corners of quad `index` under the matrix: top left, top right, bottom left, bottom right.
    [[nodiscard]] std::array<Point, 4> quadUnder(std::size_t index, const Matrix& matrix) const;

    [[nodiscard]] Rect boundsUnder(const Matrix& matrix) const override;
    void render(DrawList& list, const RenderState& state) const override;

private:
    struct Run {
        Material material;
        std::size_t vertexCount = 0;
    };

    void add(const Texture& texture, bool smoothing, const QuadVertices& quad);

    std::vector<Run> mRuns;
    std::vector<Vertex> mVertices;
    std::uint64_t mPixelsVersion = Texture::pixelsVersion();
};

} // namespace rt
