#include "runtime/display/DrawList.hpp"

#include "runtime/display/TexturePage.hpp"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

/// Far beyond any screen, and well within what a float and the GPU can hold. NaN ends up here too.
float toCoordinate(double value) {
    constexpr double LIMIT = 1e6;
    return static_cast<float>(value > -LIMIT ? std::min(value, LIMIT) : -LIMIT);
}

std::uint8_t faded(std::uint32_t channel, double alpha) {
    return static_cast<std::uint8_t>(static_cast<int>(2 * alpha * (channel & 0xFF) + 1) / 2);
}

bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

} // namespace

QuadVertices makeQuad(const Texture* texture, const Rect& area, const Matrix& matrix, const QuadColors& colors,
                      double alpha) {
    Rect shown = area;
    Rect uv;
    if (texture) {
        if (texture->region().isEmpty() || !(texture->width() > 0 && texture->height() > 0))
            return {};
        shown = Matrix{area.width / texture->width(), 0, 0, area.height / texture->height(), area.x, area.y}.apply(
            texture->content());
        uv = Matrix{1.0 / texture->page()->width(), 0, 0, 1.0 / texture->page()->height()}.apply(texture->region());
    }

    QuadVertices quad;
    for (std::size_t corner = 0; corner < quad.size(); ++corner) {
        const bool right = corner % 2 == 1;
        const bool bottom = corner >= 2;
        const Point at = matrix.apply(Point{right ? shown.right() : shown.x, bottom ? shown.bottom() : shown.y});
        const Color color = colors[corner];
        quad[corner] = {toCoordinate(at.x),
                        toCoordinate(at.y),
                        {faded(color >> 16, alpha), faded(color >> 8, alpha), faded(color, alpha), faded(0xFF, alpha)},
                        static_cast<float>(right ? uv.right() : uv.x),
                        static_cast<float>(bottom ? uv.bottom() : uv.y)};
    }
    return quad;
}

Rect boundsOf(std::span<const Vertex> vertices) {
    if (vertices.empty())
        return {};
    float left = vertices[0].x;
    float right = left;
    float top = vertices[0].y;
    float bottom = top;
    for (const Vertex& vertex : vertices) {
        left = std::min(left, vertex.x);
        right = std::max(right, vertex.x);
        top = std::min(top, vertex.y);
        bottom = std::max(bottom, vertex.y);
    }
    return {left, top, right - left, bottom - top};
}

RenderState RenderState::clippedTo(const std::optional<Rect>& area) const {
    if (!area)
        return *this;
    const Rect onStage = matrix.apply(*area);
    return {matrix, alpha, clip ? clip->intersection(onStage) : onStage};
}

void DrawList::reset(Color background) {
    mBackground = background;
    for (Call& call : std::span(mCalls).first(mUsed)) {
        call.material = {};
        call.vertices.clear();
        call.covered.clear();
        call.bounds = {};
    }
    mUsed = 0;
}

void DrawList::add(const Material& material, std::span<const Vertex> vertices, const RenderState& state) {
    mPlaced.assign(vertices.begin(), vertices.end());
    for (Vertex& vertex : mPlaced) {
        const Point at = state.matrix.apply(Point{vertex.x, vertex.y});
        vertex.x = toCoordinate(at.x);
        vertex.y = toCoordinate(at.y);
        if (state.alpha < 1)
            for (std::uint8_t& channel : vertex.color)
                channel = faded(channel, state.alpha);
    }

    const Rect area = state.clip ? boundsOf(mPlaced).intersection(*state.clip) : boundsOf(mPlaced);
    if (area.isEmpty())
        return;
    Call& call = callFor(material, state.clip, area);
    call.vertices.insert(call.vertices.end(), mPlaced.begin(), mPlaced.end());
    call.covered.push_back(area);
    call.bounds = call.covered.size() == 1 ? area : call.bounds.united(area);
}

DrawList::Call& DrawList::callFor(const Material& material, const std::optional<Rect>& clip, const Rect& area) {
    // Quads that lie apart give the same picture in either order, so a quad need only come after every quad under it.
    // It joins the earliest call of its material that comes after the last call under it, so that what is later drawn
    // over it can still join the calls that follow; a quad that starts a call of its own goes in just after the last
    // call under it, not at the end. A row of cards, each a picture from a page of its own between its background and
    // its frame and text, then costs one call a card, its picture's, and not two.
    std::size_t position = 0;
    Call* earliest = nullptr;
    for (std::size_t i = mUsed; i-- > 0;) {
        Call& call = mCalls[i];
        if (call.material == material && call.clip == clip)
            earliest = &call;
        if (overlap(call.bounds, area) &&
            std::ranges::any_of(call.covered, [&](const Rect& covered) { return overlap(covered, area); })) {
            position = i + 1;
            break;
        }
    }
    if (earliest)
        return *earliest;

    if (mUsed == mCalls.size())
        mCalls.emplace_back();
    const auto first = mCalls.begin() + static_cast<std::ptrdiff_t>(position);
    const auto spare = mCalls.begin() + static_cast<std::ptrdiff_t>(mUsed);
    std::rotate(first, spare, spare + 1);
    ++mUsed;
    Call& call = *first;
    call.material = material;
    call.clip = clip;
    return call;
}

bool DrawList::looksLike(const DrawList& other) const {
    return mBackground == other.mBackground && std::ranges::equal(calls(), other.calls());
}

} // namespace rt
