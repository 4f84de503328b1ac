/*
 * Stores a frame's draws in flat vertex and index arrays, compares two such frames and sends the
 * draws on to another renderer. Each recorded draw holds offsets into those arrays, and its
 * bounding box sits at the same position in a parallel list, so the lists must grow and be emptied
 * together. A frame begins with a clear, collects draws, and is then compared with another
 * recorder's frame and replayed whole or by area.
 */
#include "engine/render/FrameRecorder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

bool sameVertices(const std::vector<Vertex>& a, const std::vector<Vertex>& b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const Vertex& p = a[i];
        const Vertex& q = b[i];
        if (p.position.x != q.position.x || p.position.y != q.position.y || !(p.color == q.color) ||
            p.texCoord.x != q.texCoord.x || p.texCoord.y != q.texCoord.y)
            return false;
    }
    return true;
}

// The smallest and largest coordinates of one of the vertices' points (positions or texture coordinates).
struct Extent {
    Vec2 min;
    Vec2 max;
};

// Reads the first vertex before looping, so vertexCount must be at least 1; drawTriangles returns
// early on an empty draw to ensure it.
Extent extentOf(const Vertex* vertices, int vertexCount, Vec2 Vertex::*point) {
    Extent extent{vertices[0].*point, vertices[0].*point};
    for (int i = 1; i < vertexCount; ++i) {
        const Vec2& p = vertices[i].*point;
        extent.min.x = std::min(extent.min.x, p.x);
        extent.max.x = std::max(extent.max.x, p.x);
        extent.min.y = std::min(extent.min.y, p.y);
        extent.max.y = std::max(extent.max.y, p.y);
    }
    return extent;
}

// The version of the texture's pixels the draw samples: a sheet whose other parts changed keeps it.
uint64_t sampledVersion(const Texture& texture, const Vertex* vertices, int vertexCount) {
    const Extent uv = extentOf(vertices, vertexCount, &Vertex::texCoord);
    const float w = static_cast<float>(texture.getWidth()), h = static_cast<float>(texture.getHeight());
    // A pixel wider on each side: a sample near the edge of the part may reach its neighbour.
    const int x0 = static_cast<int>(std::floor(uv.min.x * w)) - 1,
              y0 = static_cast<int>(std::floor(uv.min.y * h)) - 1;
    // With a width of 100 and u from 0.25 to 0.5, x0 is 24 and x1 is 51, so 27 columns are asked
    // for. Nothing is clamped here: u = 0 gives x0 = -1.
    const int x1 = static_cast<int>(std::ceil(uv.max.x * w)) + 1,
              y1 = static_cast<int>(std::ceil(uv.max.y * h)) + 1;
    return texture.versionWithin(x0, y0, x1 - x0, y1 - y0);
}

}  // namespace

void FrameRecorder::drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                                  const int* indices, int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0)
        return;
    // The offsets are the array sizes before this draw's data is appended, so this must come
    // before the inserts below. The version is taken now because the texture's pixels may change
    // before the frame is compared.
    draws_.push_back({texture, texture ? sampledVersion(*texture, vertices, vertexCount) : 0,
                      static_cast<int>(vertices_.size()), vertexCount, static_cast<int>(indices_.size()),
                      indexCount});
    const Extent at = extentOf(vertices, vertexCount, &Vertex::position);
    bounds_.emplace_back(at.min.x, at.min.y, at.max.x - at.min.x, at.max.y - at.min.y);
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    // Indices are stored as given, counted from the draw's own first vertex; replaying passes a
    // pointer to that vertex, so they need no shifting.
    indices_.insert(indices_.end(), indices, indices + indexCount);
    // A texture the scene still drew is alive now; holding it keeps the pointer valid for the replay.
    if (texture && (textures_.empty() || textures_.back().get() != texture))
        textures_.emplace_back(const_cast<Texture*>(texture));
}

void FrameRecorder::clear(Color4B color) {
    cleared_ = true;
    clearColor_ = color;
    draws_.clear();
    bounds_.clear();
    vertices_.clear();
    indices_.clear();
    textures_.clear();
}

bool FrameRecorder::sameAs(const FrameRecorder& other) const {
    // Bounds are left out because they are derived from the vertices, which are compared anyway.
    return cleared_ == other.cleared_ && clearColor_ == other.clearColor_ && draws_ == other.draws_ &&
           indices_ == other.indices_ && sameVertices(vertices_, other.vertices_);
}

void FrameRecorder::replay(Renderer& target) const {
    if (cleared_)
        target.clear(clearColor_);
    for (const Draw& draw : draws_) {
        target.drawTriangles(draw.texture, vertices_.data() + draw.firstVertex, draw.vertexCount,
                             indices_.data() + draw.firstIndex, draw.indexCount);
    }
}

}  // namespace engine

namespace engine {

// Offsets are not compared, since an equal draw may sit elsewhere in the other frame's arrays
// after a draw was added or removed before it.
bool FrameRecorder::sameDraw(size_t mine, const FrameRecorder& other, size_t theirs) const {
    const Draw& a = draws_[mine];
    const Draw& b = other.draws_[theirs];
    if (a.texture != b.texture || a.version != b.version || a.vertexCount != b.vertexCount ||
        a.indexCount != b.indexCount) {
        return false;
    }
    for (int i = 0; i < a.vertexCount; ++i) {
        const Vertex& p = vertices_[static_cast<size_t>(a.firstVertex + i)];
        const Vertex& q = other.vertices_[static_cast<size_t>(b.firstVertex + i)];
        if (p.position.x != q.position.x || p.position.y != q.position.y || !(p.color == q.color) ||
            p.texCoord.x != q.texCoord.x || p.texCoord.y != q.texCoord.y)
            return false;
    }
    // The index counts were found equal above, so the other range is long enough for this
    // three-iterator comparison.
    return std::equal(indices_.begin() + a.firstIndex, indices_.begin() + a.firstIndex + a.indexCount,
                      other.indices_.begin() + b.firstIndex);
}

std::optional<std::vector<Rect>> FrameRecorder::differencesFrom(const FrameRecorder& shown) const {
    if (!cleared_ || !shown.cleared_ || !(clearColor_ == shown.clearColor_))
        return std::nullopt;
    // Matches the draws in order, greedily: on a mismatch, the nearest draw ahead on either side that
    // matches resynchronises (a draw added, removed or changed); what is skipped differs.
    constexpr size_t LOOK_AHEAD = 16;
    std::vector<Rect> areas;
    size_t i = 0, j = 0;
    const size_t mine = draws_.size(), theirs = shown.draws_.size();
    while (i < mine && j < theirs) {
        if (sameDraw(i, shown, j)) {
            ++i;
            ++j;
            continue;
        }
        size_t skipMine = 0, skipTheirs = 0;
        for (size_t d = 1; d <= LOOK_AHEAD && skipMine + skipTheirs == 0; ++d) {
            // For A B C against a shown A C, B mismatches C, but one draw ahead on this side C
            // matches, so only B's bounds are reported. At equal distance, skipping on this side
            // is preferred.
            if (i + d < mine && sameDraw(i + d, shown, j))
                skipMine = d;
            else if (j + d < theirs && sameDraw(i, shown, j + d))
                skipTheirs = d;
        }
        // No match within reach: the two draws count as one replaced by the other, and both bounds
        // are reported, covering the old place and the new.
        if (skipMine + skipTheirs == 0)
            skipMine = skipTheirs = 1;
        for (; skipMine > 0 && i < mine; --skipMine)
            areas.push_back(bounds_[i++]);
        for (; skipTheirs > 0 && j < theirs; --skipTheirs)
            areas.push_back(shown.bounds_[j++]);
    }
    // One list has run out, so whatever remains in the other has no partner and differs.
    areas.insert(areas.end(), bounds_.begin() + static_cast<ptrdiff_t>(i), bounds_.end());
    areas.insert(areas.end(), shown.bounds_.begin() + static_cast<ptrdiff_t>(j), shown.bounds_.end());
    return areas;
}

void FrameRecorder::replayWithin(Renderer& target, const Rect& area) const {
    for (size_t k = 0; k < draws_.size(); ++k) {
        const Rect& b = bounds_[k];
        // Boxes that merely touch the area's edge are kept. Draws that pass go out whole and in
        // recorded order, so limiting the pixels to the area is left to the target or the caller.
        if (b.maxX() < area.minX() || b.minX() > area.maxX() || b.maxY() < area.minY() ||
            b.minY() > area.maxY())
            continue;
        const Draw& draw = draws_[k];
        target.drawTriangles(draw.texture, vertices_.data() + draw.firstVertex, draw.vertexCount,
                             indices_.data() + draw.firstIndex, draw.indexCount);
    }
}

}  // namespace engine
