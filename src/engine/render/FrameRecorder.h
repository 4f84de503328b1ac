#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Texture.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// A renderer that keeps a frame's draws as a list instead of drawing them, so the window loop can tell
// whether a frame looks exactly like the one on screen (and then draw nothing) and replay it otherwise.
// Two frames are the same when they clear with the same colour and draw the same triangles, in the same
// order, with the same textures at the same pixel versions (of the part each draw samples, so a label
// sheet's other labels changing leaves a draw the same). The recorded textures are kept alive until
// the next clear().
class FrameRecorder : public Renderer {
public:
    void drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount) override;
    // Starts a new frame: forgets every recorded draw.
    void clear(Color4B color) override;

    bool sameAs(const FrameRecorder& other) const;
    // The areas (design units) where this frame may look different from `shown`: the bounds of each
    // draw one of them has and the other has not, once the draws they share in the same order are
    // matched (a pixel that no such draw reaches sees the same draws in the same order in both). Empty
    // when they look the same; nullopt when anything may differ (another clear colour, or a frame that
    // does not start with a clear).
    std::optional<std::vector<Rect>> differencesFrom(const FrameRecorder& shown) const;
    // Draws the recorded frame (its clear first) into `target`.
    void replay(Renderer& target) const;
    // Draws, without the clear, the recorded draws whose bounds meet `area` (design units).
    void replayWithin(Renderer& target, const Rect& area) const;
    Color4B clearColor() const { return clearColor_; }
    int drawCount() const { return static_cast<int>(draws_.size()); }

private:
    struct Draw {
        const Texture* texture;
        uint64_t version;
        int firstVertex, vertexCount, firstIndex, indexCount;
        bool operator==(const Draw&) const = default;
    };

    bool sameDraw(size_t mine, const FrameRecorder& other, size_t theirs) const;

    bool cleared_ = false;
    Color4B clearColor_;
    std::vector<Draw> draws_;
    std::vector<Rect> bounds_;  // of each draw's vertices
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Ref<Texture>> textures_;
};

}  // namespace engine
