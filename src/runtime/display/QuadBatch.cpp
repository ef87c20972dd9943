/*
 * Collects quads into one flat vertex array and a list of runs, each run counting the consecutive
 * vertices that share a page and a smoothing setting. Filling appends to both; rendering walks the
 * array run by run, so the counts must add up to the array's size. A registry of living batches
 * lets those filled before a texture changed its pixels be emptied together.
 */
#include "runtime/display/QuadBatch.hpp"

#include "runtime/display/Image.hpp"

#include <set>

namespace rt {
namespace {

/// Display objects live on the main thread alone.
std::set<QuadBatch*>& everyBatch() {
    // Built on first use, so even a batch made during static initialisation finds it ready.
    static std::set<QuadBatch*> batches;
    return batches;
}

} // namespace

QuadBatch::QuadBatch() {
    everyBatch().insert(this);
}

QuadBatch::~QuadBatch() {
    everyBatch().erase(this);
}

void QuadBatch::emptyAllOutOfDate() {
    for (QuadBatch* batch : everyBatch())
        if (batch->isOutOfDate()) {
            // Dropping the runs drops their hold on the pages. The recorded version stays as it
            // was, so isOutOfDate() remains true until reset().
            batch->mRuns = {};
            batch->mVertices = {};
        }
}

void QuadBatch::reset() {
    mRuns.clear();
    mVertices.clear();
    mPixelsVersion = Texture::pixelsVersion();
}

void QuadBatch::addImage(const Image& image) {
    if (const Texture* texture = image.texture().get())
        add(*texture, image.smoothing(),
            makeQuad(texture, image.localBounds(), image.transform(), image.vertexColors(), image.alpha()));
}

void QuadBatch::addTexture(const Texture& texture, const Rect& area, Color color, bool smoothing) {
    add(texture, smoothing, makeQuad(&texture, area, {}, {color, color, color, color}, 1));
}

void QuadBatch::add(const Texture& texture, bool smoothing, const QuadVertices& quad) {
    // A texture without pixels adds no quad, so a quad's index can differ from the order of the
    // add calls.
    if (texture.region().isEmpty())
        return;
    // Just the last run is compared, which keeps the drawing order: quads on pages A, A, B, A make
    // three runs of 8, 4 and 4 vertices.
    if (mRuns.empty() || mRuns.back().material.page != texture.page() || mRuns.back().material.smoothing != smoothing)
        mRuns.push_back({{texture.page(), smoothing}});
    mRuns.back().vertexCount += quad.size();
    mVertices.insert(mVertices.end(), quad.begin(), quad.end());
}

Rect QuadBatch::boundsUnder(const Matrix& matrix) const {
    return matrix.apply(boundsOf(mVertices));
}

std::array<Point, 4> QuadBatch::quadUnder(std::size_t index, const Matrix& matrix) const {
    std::array<Point, 4> corners;
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        // Corner 1 of quad 2 is vertex 2 * 4 + 1 = 9. An index past the last quad throws
        // std::out_of_range.
        const Vertex& vertex = mVertices.at(index * corners.size() + corner);
        corners[corner] = matrix.apply(Point{vertex.x, vertex.y});
    }
    return corners;
}

void QuadBatch::render(DrawList& list, const RenderState& state) const {
    std::span<const Vertex> rest = mVertices;
    for (const Run& run : mRuns) {
        list.add(run.material, rest.first(run.vertexCount), state);
        rest = rest.subspan(run.vertexCount);
    }
}

} // namespace rt
