#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Texture.h"

#include <cstdint>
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
    // Draws the recorded frame (its clear first) into `target`.
    void replay(Renderer& target) const;
    int drawCount() const { return static_cast<int>(draws_.size()); }

private:
    struct Draw {
        const Texture* texture;
        uint64_t version;
        int firstVertex, vertexCount, firstIndex, indexCount;
        bool operator==(const Draw&) const = default;
    };

    bool cleared_ = false;
    Color4B clearColor_;
    std::vector<Draw> draws_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Ref<Texture>> textures_;
};

}  // namespace engine
