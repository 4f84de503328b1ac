#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Texture.h"

#include <cstdint>
#include <vector>

namespace engine {

// One texture holding many small pictures that change at run time (text labels), so that they draw
// from one texture and batch together. Pictures sit in slots on shelves; each slot has a transparent
// border of BORDER pixels so that no picture's pixels reach into a neighbour's. A changed picture is
// written into its slot (the texture records the slot as changed, so a backend uploads that part
// alone); a picture that no longer fits moves to another slot. The texture is made on first use.
class TextureSheet {
public:
    static constexpr int BORDER = 1;

    TextureSheet(int width, int height);
    TextureSheet(const TextureSheet&) = delete;
    TextureSheet& operator=(const TextureSheet&) = delete;

    // Puts a `width` x `height` RGBA picture (rows from the top, no padding) into `slot` (-1: none yet)
    // and returns the slot it is in now, or -1 when the sheet has no room (then `slot` is freed).
    int put(int slot, int width, int height, const uint8_t* rgba);
    void release(int slot);

    Texture* texture() const { return texture_.get(); }
    // The picture's pixels in the texture.
    Rect pictureRect(int slot) const;
    int slotsInUse() const;

private:
    struct Slot {
        int x, y, width, height;  // the whole slot, border included
        int pictureWidth = 0, pictureHeight = 0;
        bool used = false;
    };
    struct Shelf {
        int y, height, end;  // `end`: the first free column
    };

    int findFreeSlot(int width, int height);
    int newSlot(int width, int height);
    void write(Slot& slot, int width, int height, const uint8_t* rgba);

    int width_;
    int height_;
    Ref<Texture> texture_;
    std::vector<Slot> slots_;
    std::vector<Shelf> shelves_;
    std::vector<uint8_t> scratch_;
};

}  // namespace engine
